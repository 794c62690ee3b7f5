/*
 * Makes the frame's component types known to the registry and connects the sound cues of the scene
 * helpers to the sound manager. A cue travels as a field name: the helper calls the installed
 * hook, which resolves the name among SoundManager's described fields and hands the clip stored
 * there to PlayEffect. Both hooks look the manager up at each cue, so they can be installed before
 * one exists.
 */
#include "game/frame/register_frame.h"

#include "engine/core/class_info.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "game/frame/drag.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/bg_scrolling.h"
#include "game/frame/effects/blink_effect.h"
#include "game/frame/effects/eye.h"
#include "game/frame/effects/image_fade.h"
#include "game/frame/effects/scroll_script.h"
#include "game/frame/effects/slide_effect.h"
#include "game/frame/effects/time_handler.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/off_button_answer.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/bg_sound_controller.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/frame/tween_helper.h"

#include <string>
#include <string_view>

namespace game {

namespace {
// The frame's cues name a sound manager field; this plays the clip it holds,
// found through the manager's own scene-file field table.
void playManagerField(std::string_view field) {
  // Without a manager the cue is dropped silently; a wrong name, in contrast, is logged.
  SoundManager* sm = SoundManager::instance.get();
  if (!sm) return;
  const eng::FieldInfo* f = eng::classInfoOf<SoundManager>().findField(field);
  // This type check is what makes the cast below valid, since the field's address carries no type
  // of its own.
  if (!f || f->type != eng::FieldType::String) {
    eng::logError("sound cue \"" + std::string(field) + "\" names no sound manager field");
    return;
  }
  sm->PlayEffect(*static_cast<const std::string*>(f->address(*sm)));
}
}  // namespace

void registerFrame() {
  // The call replaces the whole set, so both hooks are given together.
  setSoundCues({.playEffect = playManagerField, .playCheerUp = [] {
                  if (SoundManager* sm = SoundManager::instance.get()) sm->playCheerUp();
                }});
  auto& r = eng::ComponentRegistry::get();
  r.add<TapButton>();
  r.add<OffButtonAnswer>();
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
  r.add<BgScrolling>();
  r.add<BlinkEffect>();
  r.add<ImageFadeInOut>();
  r.add<ImageFadeOut>();
  r.add<SlideEffect>();
  r.add<TimeHandler>();
  r.add<TweenHelper>();
  r.add<Drag>();
  r.add<DropTarget>();
}

}  // namespace game
