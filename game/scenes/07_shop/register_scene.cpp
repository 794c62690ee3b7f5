#include "game/scenes/07_shop/register_scene.h"

#include "engine/core/registry.h"
#include "game/frame/collision_script.h"
#include "game/scenes/07_shop/cart_target.h"
#include "game/scenes/07_shop/shop_drag.h"
#include "game/scenes/07_shop/shop_floor.h"

namespace game::shop {

void registerScene() {
  CollisionScript::setEntryCase(6, &shopCartCase);
  auto& r = eng::ComponentRegistry::get();
  r.add<ShopFloor>();
  r.add<ShopDrag>();
}

}  // namespace game::shop
