#include "game/scenes/04_packing/register_scene.h"

#include "engine/core/registry.h"
#include "game/frame/collision_script.h"
#include "game/scenes/04_packing/packing_box_target.h"
#include "game/scenes/04_packing/packing_drag.h"
#include "game/scenes/04_packing/packing_line.h"

namespace game::packing {

void registerScene() {
  CollisionScript::setEntryCase(2, &packingBoxCase);
  auto& r = eng::ComponentRegistry::get();
  r.add<PackingLine>();
  r.add<PackingDrag>();
}

}  // namespace game::packing
