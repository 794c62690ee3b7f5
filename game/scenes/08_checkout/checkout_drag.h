#pragma once
// The checkout's drag variant, on "item" once its price is accepted. Held, the
// product draws above the counter, the bag "col" wakes up as a trigger and its
// hint shows; it is held one unit in front of the scene. Released anywhere but
// the bag, it goes back to the counter and the bag sleeps again. The bag case
// takes this component away when it accepts the product, so no release
// follows. The component gives its object a box collider if it has none.
#include <string_view>

#include "game/frame/drag.h"

class CheckoutDrag : public eng::Behaviour<CheckoutDrag, game::SceneDrag> {
 public:
  static constexpr std::string_view kTypeName = "s7_drag";
  static void describe(eng::ClassBuilder<CheckoutDrag>& b) { describeSceneDrag(b); }

  // The depth the product is held at.
  static constexpr float kHeldDepth = -1.0f;

  void awake() override { ensureBoxCollider(); }

 protected:
  void pickUpSteps() override;
  void dragSteps() override;
  void putBackSteps() override;

 private:
  bool isItem() const;
};
