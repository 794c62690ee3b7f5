/*
 * Passes pick-up and put-back on to the usual drag steps while the kit is the one in turn: with
 * kitInBox at 2, pack2 reacts and pack1 does not.
 */
#include "game/scenes/production/s3_drag.h"

#include <string>

#include "engine/core/object.h"
#include "game/frame/game_manager.h"
#include "game/frame/order.h"

namespace {
constexpr const char* kBoxHint = "pointer_1";
}

bool s3_drag::isCurrentPack() const {
  return gameObject().name() == "pack" + std::to_string(game::Order::instance().kitInBox);
}

void s3_drag::pickUpSteps() {
  if (isCurrentPack()) usualPickUp(kBoxHint);
}

void s3_drag::putBackSteps() {
  if (isCurrentPack()) usualPutBack(kBoxHint);
}
