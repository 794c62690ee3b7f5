#pragma once
// Blinks its sprite: hidden for a random 0..1 s, shown for a random 0..1 s,
// for as long as it lives.
#include "engine/core/component.h"

class BlinkEffect : public eng::Behaviour<BlinkEffect> {
 public:
  static constexpr std::string_view kTypeName = "BlinkEffect";
  static void describe(eng::ClassBuilder<BlinkEffect>& b) { b.field("time", &BlinkEffect::time); }

  float time = 0.0f;  // the last random wait

  void start() override;
  eng::Sequence blinkEffect();
};
