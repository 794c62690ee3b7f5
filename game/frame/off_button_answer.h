#pragma once
// A tap on a button that is off (a locked product, a step the child reached
// too early) still answers: something shakes briefly and a soft sound plays,
// so the child learns the button is not broken, only not open yet. Sits
// beside the TapButton; while that is enabled the button answers and this
// stays quiet. On a thing the child drags it answers while the thing has no
// enabled drag (an ingredient before its turn), and never while a tween moves
// it (its own step is running). The shake runs on real time, so it answers
// behind a pause too. Every answer also starts the drag hint's trip again,
// so the child sees what to do first.
//
// Scene data: {"type": "OffButtonAnswer", "wiggle": "@lock2"} ("wiggle": what
// shakes, the object itself when empty; "sound": the clip, "locked").
#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class OffButtonAnswer : public eng::Behaviour<OffButtonAnswer> {
 public:
  static constexpr std::string_view kTypeName = "OffButtonAnswer";
  static void describe(eng::ClassBuilder<OffButtonAnswer>& b);

  eng::ObjectRef wiggle;
  std::string sound = "locked";
  float angle = 14.0f;  // degrees of the first swing
  float time = 0.45f;   // seconds of the whole shake

  void awake() override;
  void onPointerDown(const eng::PointerEvent& ev) override;
  // The shake and the sound, whatever the buttons say (a wrong drop).
  void answer();

 private:
  eng::Sequence shake(eng::ObjectRef target);
  bool shaking_ = false;
};
