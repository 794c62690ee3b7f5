#pragma once
// The fridge's drag variant, on the mold "actualMold" (tag "actualmold") while
// it is on offer. Held, the mold and its two children draw above everything
// and its collider is a trigger, so the current slot's drop target notices
// it; the slot takes this component away when it accepts the mold, so no
// release follows. Released anywhere else, the mold goes back where it was
// offered with a random sound.
#include <string_view>
#include <vector>

#include "game/frame/drag.h"

class FridgeDrag : public eng::Behaviour<FridgeDrag, game::SceneDrag> {
 public:
  static constexpr std::string_view kTypeName = "s4_drag";
  static void describe(eng::ClassBuilder<FridgeDrag>& b) {
    describeSceneDrag(b);
    b.field("childOrder", &FridgeDrag::childOrder);
  }

  // Two zeros; kept for the scene files, nothing reads it.
  std::vector<int> childOrder = std::vector<int>(2, 0);

 protected:
  void pickUpSteps() override;
  void putBackSteps() override;

 private:
  bool isMold() const;
  void setChildOrders(int first, int second);
};
