/*
 * Connects the fridge's drop handling and its two component types to the shared registries.
 */
#include "game/scenes/05_fridge/register_scene.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/frame/drop_target.h"
#include "game/frame/order.h"
#include "game/scenes/05_fridge/fridge_drag.h"
#include "game/scenes/05_fridge/fridge_shelf.h"
#include "game/scenes/05_fridge/fridge_slot_target.h"

namespace game::fridge {

// The host test reads fridgeSlot when it is run, so its answer moves with the offers: at 2 it
// accepts "col2" and refuses "col1" and "col3".
void registerScene() {
  // Only the slot of the mold on offer listens.
  DropTarget::addUse(
      {.name = "fridge slot",
       .controller = "s4_Fridge",
       .host = [](const eng::GameObject& o) { return o.name() == "col" + std::to_string(Order::get().fridgeSlot); },
       .enter = [](DropTarget& self, eng::GameObject& entering) { fridgeSlotCase(self, entering); }});
  auto& r = eng::ComponentRegistry::get();
  r.add<FridgeShelf>();
  r.add<FridgeDrag>();
}

}  // namespace game::fridge
