/*
 * Handles picking up and putting back the fridge mold: objects without the actualmold tag are
 * ignored, and a pick-up shows the hint of the current slot, which a put-back hides again.
 */
#include "game/scenes/production/s4_drag.h"

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/frame/game_manager.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"

namespace {

constexpr int kPutBackOrder = 11;

std::string slotHint() { return "pointer_" + std::to_string(game::Order::instance().fridgeSlot); }

}  // namespace

bool s4_drag::isMold() const { return gameObject().compareTag("actualmold"); }

// Covers up to two children; a missing child or one without a sprite renderer is skipped.
void s4_drag::setChildOrders(int first, int second) {
  eng::GameObject& self = gameObject();
  const int orders[2] = {first, second};
  for (std::size_t i = 0; i < 2 && i < self.childCount(); ++i)
    if (auto* s = self.child(i).getComponent<eng::SpriteRenderer>()) s->sortingOrder = orders[i];
}

void s4_drag::pickUpSteps() {
  if (!isMold()) return;
  pauseTweens();
  game::showHint(slotHint());
  // The children get 61 and 62 so they stay in front of the mold at 60.
  setSortingOrder(60);
  setChildOrders(61, 62);
  setTrigger(true);
}

void s4_drag::putBackSteps() {
  if (!isMold()) return;
  resumeTweens();
  setSortingOrder(kPutBackOrder);
  setChildOrders(sort_ord, sort_ord);
  SoundManager::current().playRandomSound();
  goHome();
  setTrigger(false);
  game::hideHint(slotHint());
}
