/*
 * Adds ColouringLine to the engine's component registry, the one registration this scene makes.
 */
#include "game/scenes/03_colouring/register_scene.h"

#include "engine/core/registry.h"
#include "game/scenes/03_colouring/colouring_line.h"

namespace game::colouring {

void registerScene() {
  auto& r = eng::ComponentRegistry::get();
  r.add<ColouringLine>();
}

}  // namespace game::colouring
