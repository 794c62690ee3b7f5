/*
 * Installs the bag handler as CollisionScript's entry case 7 and adds the checkout's three
 * component types, ReceiptLines among them, to the component registry.
 */
#include "game/scenes/shop/register_checkout.h"

#include "engine/core/registry.h"
#include "game/frame/collision_script.h"
#include "game/scenes/shop/receipt_lines.h"
#include "game/scenes/shop/s7_bag_case.h"
#include "game/scenes/shop/s7_drag.h"
#include "game/scenes/shop/s7_final.h"

namespace game {

void registerCheckout() {
  CollisionScript::setEntryCase(7, &checkoutBagCase);
  auto& r = eng::ComponentRegistry::get();
  r.add<s7_Final>();
  r.add<s7_drag>();
  r.add<ReceiptLines>();
}

}  // namespace game
