#include "game/frame/sound/bg_sound_controller.h"

#include "engine/core/engine.h"

BgSoundController* BgSoundController::instance = nullptr;

BgSoundController::~BgSoundController() {
  if (instance == this) instance = nullptr;
}

void BgSoundController::awake() {
  if (instance && instance != this) {
    // Deactivated first so the copy's own sources go quiet in this frame, not
    // only when it is removed at the end of it.
    gameObject().setActive(false);
    eng::destroy(gameObject());
    return;
  }
  instance = this;
  gameObject().setSurviveLoads(true);
}
