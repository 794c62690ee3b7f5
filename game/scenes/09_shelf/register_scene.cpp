/*
 * Puts the shelf's two components, the screen and its touch handler, into the engine's component
 * registry.
 */
#include "game/scenes/09_shelf/register_scene.h"

#include "engine/core/registry.h"
#include "game/scenes/09_shelf/shelf_screen.h"
#include "game/scenes/09_shelf/shelf_touch.h"

namespace game::shelf {

void registerScene() {
  auto& r = eng::ComponentRegistry::get();
  r.add<ShelfScreen>();
  r.add<ShelfTouch>();
}

}  // namespace game::shelf
