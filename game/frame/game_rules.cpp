/*
 * Ties progress to the product offer through the persisted keys: leaving the packing scene writes
 * them, and productAvailable() reads them back.
 */
#include "game/frame/game_rules.h"

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "game/frame/order.h"

namespace game {

int sceneAfterMoldColoring(int selBtn) { return selBtn == kNailPolish ? kSceneNailPolish : kSceneFridge; }

void packingNextUnlockAndLoad() {
  const int count = game::Order::get().productsPacked;
  auto& prefs = eng::Prefs::get();
  if (count == 1) prefs.setInt(AppConstants::CHECK_LEVEL_3_LOCKED, 1);
  // A count of 0, or of 4 and more, writes neither key and leaves earlier unlocks as they were.
  if (count == 2 || count == 3) prefs.setInt(AppConstants::CHECK_LEVEL_4_LOCKED, 1);
  eng::loadScene(kSceneSelection);
}

bool productAvailable(int product) {
  auto& prefs = eng::Prefs::get();
  switch (product) {
    case kLipstick:
      return true;
    case kBlushOn:
      // Reversed test: a nonzero value closes this product, while the two below need exactly 1.
      return prefs.getInt(AppConstants::CHECK_LEVEL_2_LOCKED) == 0;
    case kEyeshadow:
      return prefs.getInt(AppConstants::CHECK_LEVEL_3_LOCKED) == 1;
    case kNailPolish:
      return prefs.getInt(AppConstants::CHECK_LEVEL_4_LOCKED) == 1;
    default:
      return false;
  }
}

}  // namespace game
