#include "game/frame/register_services.h"

#include "engine/core/registry.h"
#include "game/frame/sound/bg_sound_controller.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"

namespace game {

void registerFrameServices() {
  auto& r = eng::ComponentRegistry::get();
  r.add<TapButton>();
  r.add<SoundManager>();
  r.add<BgSoundController>();
}

}  // namespace game
