#include "game/frame/sound/bg_sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "game/frame/sound/sound_settings.h"

eng::Ref<BgSoundController> BgSoundController::instance;

BgSoundController::~BgSoundController() {
  if (instance.id() == id()) instance = {};
}

void BgSoundController::awake() {
  if (instance && instance.id() != id()) {
    // Deactivated first so the copy's own sources go quiet in this frame, not
    // only when it is removed at the end of it.
    gameObject().setActive(false);
    eng::destroy(gameObject());
    return;
  }
  instance = this;
  gameObject().setSurviveLoads(true);
}

void BgSoundController::update() {
  const bool quiet = !game::musicOn();
  for (eng::AudioSource* s : gameObject().getComponents<eng::AudioSource>()) {
    if (quiet && s->isPlaying()) s->stop();
    if (!quiet && holding_ && !s->isPlaying()) s->play();
  }
  if (quiet && !holding_) eng::logInfo("background music held: music is off");
  holding_ = quiet;
}
