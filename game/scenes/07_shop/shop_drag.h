#pragma once
// The shop's drag variant, on every product on the shelves once the walk
// buttons are in. Held, a product (tag "items") draws above the shelves, its
// collider is a trigger and the cart's drop target "col" listens, so dropping
// it into the cart puts it there (the cart takes this component away, so no
// release follows). Released anywhere else it goes back to its place and
// sorting order and the cart stops listening. Nothing is paused that the
// pulse needs: the pulse is a fluent tween and keeps running while held.
#include <string_view>

#include "game/frame/drag.h"

class ShopDrag : public eng::Behaviour<ShopDrag, game::SceneDrag> {
 public:
  static constexpr std::string_view kTypeName = "s6_drag";
  static void describe(eng::ClassBuilder<ShopDrag>& b) { describeSceneDrag(b); }

  void awake() override { ensureBoxCollider(); }

 protected:
  void pickUpSteps() override;
  void putBackSteps() override;

 private:
  bool isProduct() const;
  static void cartListening(bool on);
};
