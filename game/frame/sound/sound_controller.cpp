#include "game/frame/sound/sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

SoundController* SoundController::inst = nullptr;

SoundController& SoundController::Inst() {
  static SoundController one;
  if (!inst) inst = &one;
  return *inst;
}

namespace {

eng::AudioSource& sourceOf(const std::string& name) {
  eng::GameObject& obj = *eng::find(name);  // a missing object is reported by the error boundary
  auto* s = obj.getComponent<eng::AudioSource>();
  if (!s) throw eng::MissingObject("object \"" + name + "\" has no audio source");
  return *s;
}

}  // namespace

void SoundController::SoundPlaying(const std::string& SName) {
  eng::AudioSource& s = sourceOf(SName);
  if (!s.isPlaying()) s.play();
}

void SoundController::SoundStop(const std::string& SName) {
  eng::AudioSource& s = sourceOf(SName);
  if (s.isPlaying()) s.stop();
}
