/*
 * Registers the shop's cart as a drop-target use, for the object "col" under the controller
 * "s6_Shop", and makes the component types ShopFloor and ShopDrag known to the registry.
 */
#include "game/scenes/07_shop/register_scene.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/frame/drop_target.h"
#include "game/frame/order.h"
#include "game/scenes/07_shop/cart_target.h"
#include "game/scenes/07_shop/shop_drag.h"
#include "game/scenes/07_shop/shop_floor.h"

namespace game::shop {

void registerScene() {
  // The cart logs every entry and re-arms check.
  DropTarget::addUse({.name = "cart",
                      .controller = "s6_Shop",
                      .host = [](const eng::GameObject& o) { return o.name() == "col"; },
                      .enter =
                          [](DropTarget& self, eng::GameObject& entering) {
                            eng::Log::get().info("rack items*******");
                            // shopCartCase plays its feedback only while check is set and then
                            // clears it, so every accepted product gets its own.
                            self.check = true;
                            shopCartCase(self, entering);
                          }});
  auto& r = eng::ComponentRegistry::get();
  r.add<ShopFloor>();
  r.add<ShopDrag>();
}

}  // namespace game::shop
