#pragma once
// The bottling scene's drag variant, on the current cap (tag "caps") and, once
// capped, the current bottle (tag "packs"). Every press whistles. A held cap
// shows its place ("cap1a" for "cap1") at half opacity; a held bottle shows
// "pointer_1" and switches on the box's drop target. A release puts the
// object back home; an accepted drop removes this component first, so no
// release follows it. Adding it gives the object a box collider if it has
// none.
#include "game/frame/drag.h"

class BottlingDrag : public eng::Behaviour<BottlingDrag, game::SceneDrag> {
 public:
  static constexpr std::string_view kTypeName = "s5_drag";
  static void describe(eng::ClassBuilder<BottlingDrag>& b) { describeSceneDrag(b); }

  void awake() override;

 protected:
  void pickUpSteps() override;
  void putBackSteps() override;

 private:
  bool isCap() const;
  bool isBottle() const;
};
