#include "game/frame/sound/bg_sound_controller.h"

#include "engine/core/engine.h"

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
