/*
 * Lets the shared drag steps run only for the pack whose number equals Order::kitInBox, and keeps
 * its label on the same sorting order. The usual step has to come first, since labelFollows copies
 * the order the pack has at that moment.
 */
#include "game/scenes/04_packing/packing_drag.h"

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"

namespace {
constexpr const char* kBoxHint = "pointer_1";
}

bool PackingDrag::isCurrentPack() const {
  return gameObject().name() == "pack" + std::to_string(game::Order::get().kitInBox);
}

// The mold on the pack's label is drawn with the pack, in front of it.
void PackingDrag::labelFollows() {
  const int order = game::spriteOf(gameObject()).sortingOrder;
  // Only direct children are reached; one without a sprite renderer is passed over.
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    if (auto* s = gameObject().child(i).getComponent<eng::SpriteRenderer>()) s->sortingOrder = order;
}

void PackingDrag::pickUpSteps() {
  if (!isCurrentPack()) return;
  usualPickUp(kBoxHint);
  labelFollows();
}

void PackingDrag::putBackSteps() {
  if (!isCurrentPack()) return;
  usualPutBack(kBoxHint);
  labelFollows();
}
