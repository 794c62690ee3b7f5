#pragma once
// One slide rotation of its object about a named axis, after which the
// component removes itself. Nothing starts it on its own: code that wants the
// slide starts slideEffect() as a sequence of this component.
#include <string>

#include "engine/core/component.h"

class SlideEffect : public eng::Behaviour<SlideEffect> {
 public:
  static constexpr std::string_view kTypeName = "SlideEffect";
  static void describe(eng::ClassBuilder<SlideEffect>& b);

  static bool isSlideEffectDone;  // true until a slide starts; true again when its rotation ends

  float angle = 0.0f;
  float time = 0.0f;
  float speed = 0.0f;
  std::string axis;  // "x", "y" or "z"

  SlideEffect() = default;
  SlideEffect(float angle, float time, float speed, std::string axis);

  static void rotateDone() { isSlideEffectDone = true; }
  eng::Sequence slideEffect();

 private:
  void rotateDoneMessage() { rotateDone(); }
};
