/*
 * Gives objects tagged "actualmold" their pick-up and put-back steps; others ignore both. A held
 * mold has its tweens paused and its collider made a trigger, and putting it back reverses this
 * and sends it home.
 */
#include "game/scenes/05_fridge/fridge_drag.h"

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"

namespace {

constexpr int kPutBackOrder = 11;

// The slot is read at each call, so put-back hides the hint that pick-up showed only if fridgeSlot
// has not changed between.
std::string slotHint() { return "pointer_" + std::to_string(game::Order::get().fridgeSlot); }

}  // namespace

bool FridgeDrag::isMold() const { return gameObject().compareTag("actualmold"); }

void FridgeDrag::setChildOrders(int first, int second) {
  eng::GameObject& self = gameObject();
  const int orders[2] = {first, second};
  // Stops at two children, the length of orders, or sooner if the mold has fewer.
  for (std::size_t i = 0; i < 2 && i < self.childCount(); ++i) {
    eng::GameObject& child = self.child(i);
    if (auto* s = child.getComponent<eng::SpriteRenderer>()) s->sortingOrder = orders[i];
    // The colour over the fill is drawn with the fill, in front of it.
    for (std::size_t j = 0; j < child.childCount(); ++j)
      if (auto* s = child.child(j).getComponent<eng::SpriteRenderer>()) s->sortingOrder = orders[i];
  }
}

void FridgeDrag::pickUpSteps() {
  if (!isMold()) return;
  pauseTweens();
  game::showHint(slotHint());
  setSortingOrder(60);
  // One step above the mold's own 60 for each child, so the second draws over the first.
  setChildOrders(61, 62);
  setTrigger(true);
}

void FridgeDrag::putBackSteps() {
  if (!isMold()) return;
  resumeTweens();
  setSortingOrder(kPutBackOrder);
  setChildOrders(sort_ord, sort_ord);
  SoundManager::current().playRandomSound();
  goHome();
  setTrigger(false);
  game::hideHint(slotHint());
}
