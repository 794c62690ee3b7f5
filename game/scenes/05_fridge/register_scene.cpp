#include "game/scenes/05_fridge/register_scene.h"

#include "engine/core/registry.h"
#include "game/frame/collision_script.h"
#include "game/scenes/05_fridge/fridge_drag.h"
#include "game/scenes/05_fridge/fridge_shelf.h"
#include "game/scenes/05_fridge/fridge_slot_target.h"

namespace game::fridge {

void registerScene() {
  CollisionScript::setEntryCase(3, &fridgeSlotCase);
  auto& r = eng::ComponentRegistry::get();
  r.add<FridgeShelf>();
  r.add<FridgeDrag>();
}

}  // namespace game::fridge
