#include "game/frame/effects/slide_effect.h"

#include "engine/core/engine.h"
#include "engine/tween/hash_tween.h"

bool SlideEffect::isSlideEffectDone = true;

void SlideEffect::describe(eng::ClassBuilder<SlideEffect>& b) {
  b.field("angle", &SlideEffect::angle)
      .field("time", &SlideEffect::time)
      .field("speed", &SlideEffect::speed)
      .field("axis", &SlideEffect::axis)
      .message("rotateDone", &SlideEffect::rotateDoneMessage);
}

SlideEffect::SlideEffect(float angle, float time, float speed, std::string axis)
    : angle(angle), time(time), speed(speed), axis(std::move(axis)) {}

eng::Sequence SlideEffect::slideEffect() {
  isSlideEffectDone = false;
  co_await eng::wait(0.5);
  eng::hashed::Args args{.time = time, .onComplete = "rotateDone"};
  if (speed > 0) args.speed = speed;
  // Another axis name turns nothing; the tween still runs its time and completes.
  if (axis == "x") args.x = angle;
  if (axis == "y") args.y = angle;
  if (axis == "z") args.z = angle;
  eng::hashed::rotateTo(gameObject(), args);
  co_await eng::wait(time);
  // Tweens advance after sequences in a frame: a rotation ending in this very
  // frame reports to this component only if it is still here.
  if (!isSlideEffectDone) co_await eng::nextFrame();
  eng::destroy(*this);
}
