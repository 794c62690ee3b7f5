#include "game/scenes/04_packing/packing_drag.h"

#include <string>

#include "engine/core/object.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"

namespace {
constexpr const char* kBoxHint = "pointer_1";
}

bool PackingDrag::isCurrentPack() const {
  return gameObject().name() == "pack" + std::to_string(game::Order::get().kitInBox);
}

void PackingDrag::pickUpSteps() {
  if (isCurrentPack()) usualPickUp(kBoxHint);
}

void PackingDrag::putBackSteps() {
  if (isCurrentPack()) usualPutBack(kBoxHint);
}
