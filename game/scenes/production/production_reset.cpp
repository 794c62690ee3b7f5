/*
 * Returns the progress that production keeps in GameManager and in class-level fields to zero or
 * empty. Those values outlive a scene, so a new round would otherwise start with the last round's
 * picks.
 */
#include "game/scenes/production/production_reset.h"

#include "game/frame/game_manager.h"
#include "game/menus/sel.h"
#include "game/scenes/production/s1_lipstick.h"
#include "game/scenes/production/s5_nailpolish.h"
#include "game/scenes/shop/s6_shop.h"

namespace game {

void productionReset(ResetVersion version) {
  auto& gm = GameManager::Instance();
  gm.kitPack = 0;
  gm.selBtn = 0;
  gm.moldInFridge = 0;
  gm.selUnlockCount = 0;
  s1_Lipstick::moldNumber.clear();
  s6_Shop::itemNmbr.clear();
  if (version == ResetVersion::MainMenu) {
    s5_Nailpolish::bottleCheck = 0;
    Sel::selUnlockCount = 0;
  }
}

}  // namespace game
