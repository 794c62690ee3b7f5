/*
 * Enters the tap button, sound and effect types in the shared registry. It installs no sound cue
 * hooks, so after this call alone playEffect and cheerUp stay silent; registerFrame installs them
 * and registers these same types too.
 */
#include "game/frame/register_services.h"

#include "engine/core/registry.h"
#include "game/frame/effects/bg_scrollling.h"
#include "game/frame/effects/blink_effect.h"
#include "game/frame/effects/eye.h"
#include "game/frame/effects/image_fade.h"
#include "game/frame/effects/scroll_script.h"
#include "game/frame/effects/slide_effect.h"
#include "game/frame/effects/time_handler.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/sound/bg_sound_controller.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"

namespace game {

void registerFrameServices() {
  auto& r = eng::ComponentRegistry::get();
  // OffButtonAnswer, TweenHelper and the drag types are not in this list.
  r.add<TapButton>();
  r.add<SoundManager>();
  r.add<BgSoundController>();
  r.add<Arrow>();
  r.add<ArrowEffect>();
  r.add<ButtonEffect>();
  r.add<DownArrowEffect>();
  r.add<LeftArrowEffect>();
  r.add<LoopRotate>();
  r.add<Rotation>();
  r.add<ScaleBtnEffect>();
  r.add<Eye>();
  r.add<ScrollScript>();
  r.add<bgScrollling>();
  r.add<BlinkEffect>();
  r.add<ImageFadeInOut>();
  r.add<ImageFadeOut>();
  r.add<SlideEffect>();
  r.add<TimeHandler>();
}

}  // namespace game
