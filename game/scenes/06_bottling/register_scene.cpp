#include "game/scenes/06_bottling/register_scene.h"

#include "engine/core/registry.h"
#include "game/frame/collision_script.h"
#include "game/scenes/06_bottling/bottling_drag.h"
#include "game/scenes/06_bottling/bottling_line.h"

namespace game::bottling {

void registerScene() {
  CollisionScript::setEntryCase(4, &BottlingLine::cappingCase);
  CollisionScript::setEntryCase(5, &BottlingLine::boxingCase);
  auto& r = eng::ComponentRegistry::get();
  r.add<BottlingLine>();
  r.add<BottlingDrag>();
}

}  // namespace game::bottling
