/*
 * Installs the cart handler as CollisionScript's entry case 6 and adds the shop controller and its
 * drag to the component registry.
 */
#include "game/scenes/shop/register_shop.h"

#include "engine/core/registry.h"
#include "game/frame/collision_script.h"
#include "game/scenes/shop/s6_cart_case.h"
#include "game/scenes/shop/s6_drag.h"
#include "game/scenes/shop/s6_shop.h"

namespace game {

void registerShop() {
  CollisionScript::setEntryCase(6, &shopCartCase);
  auto& r = eng::ComponentRegistry::get();
  r.add<s6_Shop>();
  r.add<s6_drag>();
}

}  // namespace game
