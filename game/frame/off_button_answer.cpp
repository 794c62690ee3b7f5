#include "game/frame/off_button_answer.h"

#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "game/frame/drag.h"
#include "game/frame/sound/sound_settings.h"
#include "game/frame/tap_button.h"
#include "game/frame/travel_hint.h"

void OffButtonAnswer::describe(eng::ClassBuilder<OffButtonAnswer>& b) {
  b.field("wiggle", &OffButtonAnswer::wiggle)
      .field("sound", &OffButtonAnswer::sound)
      .field("angle", &OffButtonAnswer::angle)
      .field("time", &OffButtonAnswer::time);
}

void OffButtonAnswer::awake() {
  if (!gameObject().getComponent<eng::AudioSource>()) gameObject().addComponent<eng::AudioSource>().playOnAwake = false;
}

void OffButtonAnswer::onPointerDown(const eng::PointerEvent&) {
  const TapButton* button = gameObject().getComponent<TapButton>();
  if (button && button->enabled()) return;  // open: the button answers
  const game::DragFrame* drag = gameObject().getComponent<game::DragFrame>();
  if (drag && drag->enabled()) return;            // its turn: it is dragged
  if (eng::tweenCount(gameObject()) > 0) return;  // busy with its own step
  answer();
}

void OffButtonAnswer::answer() {
  if (shaking_) return;  // one shake at a time, not a buzz
  eng::logInfo("not open yet: " + gameObject().name());
  if (auto* source = gameObject().getComponent<eng::AudioSource>(); source && !sound.empty() && game::effectsOn())
    source->playOneShot(sound);
  startSequence(shake(wiggle ? wiggle : gameObject().ref()));
  game::replayTravelHint();  // and the way to what opens it, from the start
}

// A swing about z that dies away: three back-and-forths in `time` seconds.
eng::Sequence OffButtonAnswer::shake(eng::ObjectRef target) {
  shaking_ = true;
  if (!target) {
    shaking_ = false;
    co_return;
  }
  // Taken before the first swing and written back at the end, so repeated shakes do not add up to
  // a tilt.
  const glm::vec3 rest = target->transform().localEulerAngles();
  const double begin = eng::time().realtime;
  for (;;) {
    // A time of 0 or less gives t = 1 at once: no division by zero and no swing.
    const double t = time > 0 ? (eng::time().realtime - begin) / time : 1.0;
    if (t >= 1.0 || !target) break;
    // With angle 14, t = 1/12 gives sin = 1 and a fade of 11/12, so the first peak is about 12.8
    // degrees.
    const float swing = angle * static_cast<float>(std::sin(t * 6.0 * std::numbers::pi) * (1.0 - t));
    target->transform().setLocalEulerAngles(rest + glm::vec3(0.0f, 0.0f, swing));
    co_await eng::nextFrame();
  }
  if (target) target->transform().setLocalEulerAngles(rest);
  shaking_ = false;
}
