#pragma once
// Hash-style tweens: started with a set of named parameters, finished with an
// operation called by name (a message) on a receiving object. Pause, resume
// and stop act on all hash-style tweens of one object together.
//
//   eng::hashed::scaleTo(obj, {.x = 1.1f, .y = 1.1f, .time = 0.5f,
//                              .easing = eng::Ease::OutElastic,
//                              .loop = eng::hashed::LoopType::PingPong});
//
// A hash-style tween holds while its object is inactive in the hierarchy, and
// ends with its object. Looping tweens never complete.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/tween/easing.h"

namespace eng {

class GameObject;

namespace hashed {

enum class LoopType : unsigned char {
  None,
  Loop,      // each cycle starts again from the start value
  PingPong,  // to the target and back, repeating
};
// "none", "loop", "pingPong" / "ping-pong" (any case).
std::optional<LoopType> parseLoop(std::string_view name);

struct Args {
  // Target axes; an axis not given keeps its value.
  // Every member has an initializer so designated initialisers stay quiet.
  std::optional<float> x{}, y{}, z{};
  float time = 1.0f;
  // Instead of time: duration = distance to the target / speed (units, or
  // degrees for rotations). Wins over time when both are given.
  std::optional<float> speed{};
  float delay = 0.0f;
  Ease easing = Ease::OutExpo;
  LoopType loop = LoopType::None;
  // Move and rotate act on the local values instead of the world ones.
  bool local = false;
  // Operation called on completion; empty: nothing.
  std::string onComplete{};
  // The object that receives it; not given: the tweened object itself.
  std::optional<ObjectRef> onCompleteTarget{};
};

void moveTo(GameObject& obj, const Args& args);
void scaleTo(GameObject& obj, const Args& args);
// Euler angles in degrees, the full angle from the current value.
void rotateTo(GameObject& obj, const Args& args);
// The same with all three axes of the target given.
void moveTo(GameObject& obj, const glm::vec3& target, Args args);
void scaleTo(GameObject& obj, const glm::vec3& target, Args args);
void rotateTo(GameObject& obj, const glm::vec3& target, Args args);

// Act on every hash-style tween of obj (not of its children).
void pause(GameObject& obj);
void resume(GameObject& obj);  // continues from where it was paused
void stop(GameObject& obj);    // removed without completing

}  // namespace hashed
}  // namespace eng
