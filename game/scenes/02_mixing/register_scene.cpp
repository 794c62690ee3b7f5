/*
 * Registers the scene's drop targets and then its two components, MixingLab and MixingDrag, with
 * the engine's component registry.
 */
#include "game/scenes/02_mixing/register_scene.h"

#include "engine/core/registry.h"
#include "game/scenes/02_mixing/belt_and_cracks.h"
#include "game/scenes/02_mixing/mixing_drag.h"
#include "game/scenes/02_mixing/mixing_lab.h"

namespace game::mixing {

void registerScene() {
  registerDropTargets();
  auto& r = eng::ComponentRegistry::get();
  r.add<MixingLab>();
  r.add<MixingDrag>();
}

}  // namespace game::mixing
