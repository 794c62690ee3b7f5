/*
 * Adds the "bag" case to the shared drop targets and the checkout's three components to the
 * component registry. The case applies to an object named "col" with "s7_Final" as its controller,
 * and hands each entering object to checkoutBagCase.
 */
#include "game/scenes/08_checkout/register_scene.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/frame/drop_target.h"
#include "game/frame/order.h"
#include "game/scenes/08_checkout/bag_target.h"
#include "game/scenes/08_checkout/checkout_counter.h"
#include "game/scenes/08_checkout/checkout_drag.h"
#include "game/scenes/08_checkout/receipt_lines.h"

namespace game::checkout {

void registerScene() {
  // The bag re-arms check at every entry.
  DropTarget::addUse({.name = "bag",
                      .controller = "s7_Final",
                      .host = [](const eng::GameObject& o) { return o.name() == "col"; },
                      .enter =
                          [](DropTarget& self, eng::GameObject& entering) {
                            // Set before the call, so checkoutBagCase starts with check true
                            // whatever an earlier entry left in it.
                            self.check = true;
                            checkoutBagCase(self, entering);
                          }});
  auto& r = eng::ComponentRegistry::get();
  r.add<CheckoutCounter>();
  r.add<CheckoutDrag>();
  r.add<ReceiptLines>();
}

}  // namespace game::checkout
