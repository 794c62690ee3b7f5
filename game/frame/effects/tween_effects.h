#pragma once
// Looping guidance and decoration: each starts one hash-style tween of its own
// object when the component starts (so one enabled late starts from wherever
// the object is then) and leaves it running for the life of the object.
// Removing the component does not stop the tween; whoever removes one stops
// the object's hash-style tweens as well.
#include "engine/core/component.h"

// Pulses down to 0.85 and back.
class Arrow : public eng::Behaviour<Arrow> {
 public:
  static constexpr std::string_view kTypeName = "Arrow";
  void start() override;
};

// Breathes in x only, down to 0.98.
class ArrowEffect : public eng::Behaviour<ArrowEffect> {
 public:
  static constexpr std::string_view kTypeName = "ArrowEffect";
  void start() override;
};

// Wobbles between +5 and -5 degrees.
class ButtonEffect : public eng::Behaviour<ButtonEffect> {
 public:
  static constexpr std::string_view kTypeName = "ButtonEffect";
  void start() override;
};

// Bobs 0.2 units down and back.
class DownArrowEffect : public eng::Behaviour<DownArrowEffect> {
 public:
  static constexpr std::string_view kTypeName = "DownArrowEffect";
  void start() override;
};

// Bobs 0.2 units right and back (the "next" arrow of the production scenes).
class LeftArrowEffect : public eng::Behaviour<LeftArrowEffect> {
 public:
  static constexpr std::string_view kTypeName = "LeftArrowEffect";
  void start() override;
};

// Spins clockwise three turns, again and again.
class LoopRotate : public eng::Behaviour<LoopRotate> {
 public:
  static constexpr std::string_view kTypeName = "LoopRotate";
  void start() override;
};

// Turns slowly clockwise for a very long time (about 12.5 minutes).
class Rotation : public eng::Behaviour<Rotation> {
 public:
  static constexpr std::string_view kTypeName = "Rotation";
  void start() override;
};

// Pulses up to 1.1 with a springy ease: "drag me next".
class ScaleBtnEffect : public eng::Behaviour<ScaleBtnEffect> {
 public:
  static constexpr std::string_view kTypeName = "ScaleBtnEffect";
  void start() override;
};
