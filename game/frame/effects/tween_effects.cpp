/*
 * Starts one tween per component on its own object and then leaves it to the tween system. The
 * loop type decides whether it swings back, repeats or ends. Targets based on a position are
 * worked out once, at start.
 */
#include "game/frame/effects/tween_effects.h"

#include "engine/core/object.h"
#include "engine/tween/hash_tween.h"

namespace {

using eng::Ease;
using eng::hashed::LoopType;

// Turns the object about its own z axis.
void turnZ(eng::Transform& t, float degrees) {
  glm::vec3 e = t.localEulerAngles();
  e.z += degrees;
  t.setLocalEulerAngles(e);
}

}  // namespace

void Arrow::start() {
  eng::hashed::scaleTo(gameObject(),
                       {.x = 0.85f, .y = 0.85f, .time = 0.2f, .easing = Ease::Linear, .loop = LoopType::PingPong});
}

void ArrowEffect::start() {
  eng::hashed::scaleTo(gameObject(), {.x = 0.98f, .speed = 0.1f, .easing = Ease::Linear, .loop = LoopType::PingPong});
}

void ButtonEffect::start() {
  // The swing runs between the pose at start and the target, so an object resting at 0 is first
  // turned to 5; without this it would swing only between 0 and -5.
  turnZ(transform(), 5.0f);
  eng::hashed::rotateTo(gameObject(), {.z = -5.0f, .speed = 45.0f, .easing = Ease::Linear, .loop = LoopType::PingPong});
}

void DownArrowEffect::start() {
  const glm::vec3 p = transform().position();
  // An object starting at y 1 swings between 1 and 0.8.
  eng::hashed::moveTo(gameObject(), {p.x, p.y - 0.2f, 0.0f},
                      {.time = 0.5f, .easing = Ease::OutSine, .loop = LoopType::PingPong});
}

void LeftArrowEffect::start() {
  const glm::vec3 p = transform().position();
  eng::hashed::moveTo(gameObject(), {p.x + 0.2f, p.y, 0.0f},
                      {.time = 0.5f, .easing = Ease::OutSine, .loop = LoopType::PingPong});
}

void LoopRotate::start() {
  // Given a speed instead of a time, the duration follows from the angle: 1080 degrees at 45 per
  // second is 24 seconds a round.
  eng::hashed::rotateTo(gameObject(), {.z = -1080.0f, .speed = 45.0f, .easing = Ease::Linear, .loop = LoopType::Loop});
}

void Rotation::start() {
  turnZ(transform(), 5.0f);
  // No loop is set, so the turning ends when the target is reached.
  eng::hashed::rotateTo(gameObject(), {.z = -15000.0f, .speed = 20.0f, .easing = Ease::Linear});
}

void ScaleBtnEffect::start() {
  eng::hashed::scaleTo(gameObject(),
                       {.x = 1.1f, .y = 1.1f, .time = 0.5f, .easing = Ease::OutElastic, .loop = LoopType::PingPong});
}
