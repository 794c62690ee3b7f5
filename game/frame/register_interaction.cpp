/*
 * Enters two component types in the shared registry; registerFrame enters the same two itself.
 */
#include "game/frame/register_interaction.h"

#include "engine/core/registry.h"
#include "game/frame/collision_script.h"
#include "game/frame/drag.h"

namespace game {

void registerFrameInteraction() {
  auto& r = eng::ComponentRegistry::get();
  r.add<Drag>();
  r.add<CollisionScript>();
}

}  // namespace game
