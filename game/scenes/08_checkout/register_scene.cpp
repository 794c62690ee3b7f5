#include "game/scenes/08_checkout/register_scene.h"

#include "engine/core/registry.h"
#include "game/frame/collision_script.h"
#include "game/scenes/08_checkout/bag_target.h"
#include "game/scenes/08_checkout/checkout_counter.h"
#include "game/scenes/08_checkout/checkout_drag.h"
#include "game/scenes/08_checkout/receipt_lines.h"

namespace game::checkout {

void registerScene() {
  CollisionScript::setEntryCase(7, &checkoutBagCase);
  auto& r = eng::ComponentRegistry::get();
  r.add<CheckoutCounter>();
  r.add<CheckoutDrag>();
  r.add<ReceiptLines>();
}

}  // namespace game::checkout
