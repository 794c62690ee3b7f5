#pragma once
// The packing line's drag variant, on the pack whose turn it is. Only the
// pack named "pack" + Order::kitInBox reacts: held, it whistles, draws
// above everything and its collider is a trigger, so the box's drop target
// notices it; the box takes this component away when it accepts the pack, so
// no release follows. Released anywhere else, it goes back where it was
// offered, silently.
#include <string_view>

#include "game/frame/drag.h"

class PackingDrag : public eng::Behaviour<PackingDrag, game::SceneDrag> {
 public:
  static constexpr std::string_view kTypeName = "s3_drag";
  static void describe(eng::ClassBuilder<PackingDrag>& b) { describeSceneDrag(b); }

 protected:
  void pickUpSteps() override;
  void putBackSteps() override;

 private:
  bool isCurrentPack() const;
  void labelFollows();
};
