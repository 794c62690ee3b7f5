/*
 * Looks up the named object's audio source afresh on each call, and checks the effects switch only
 * when starting it.
 */
#include "game/frame/sound/sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "game/frame/sound/sound_settings.h"

SoundController* SoundController::inst = nullptr;

SoundController& SoundController::get() {
  static SoundController one;
  // An inst assigned before the first call is kept.
  if (!inst) inst = &one;
  return *inst;
}

namespace {

// A missing object or source is reported by the error boundary.
eng::AudioSource& sourceOf(const std::string& name) { return eng::require<eng::AudioSource>(name); }

}  // namespace

void SoundController::SoundPlaying(const std::string& SName) {
  eng::AudioSource& s = sourceOf(SName);
  if (!s.isPlaying() && game::effectsOn()) s.play();
}

void SoundController::SoundStop(const std::string& SName) {
  eng::AudioSource& s = sourceOf(SName);
  // Works with effects off too, so a sound already running can be ended.
  if (s.isPlaying()) s.stop();
}
