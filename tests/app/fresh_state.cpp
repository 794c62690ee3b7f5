/*
 * Runs the game's own main-menu reset first, then assigns the remaining statics one by one, so the
 * values written here win over whatever that reset leaves in them.
 */
#include "tests/app/fresh_state.h"

#include "game/frame/collision_script.h"
#include "game/frame/effects/slide_effect.h"
#include "game/menus/exit_dialog.h"
#include "game/scenes/production/production_reset.h"
#include "game/scenes/production/s1_lipstick.h"
#include "game/scenes/production/s2_mold_colors.h"

namespace app::test {

void freshProcessState() {
  game::productionReset(game::ResetVersion::MainMenu);
  s1_Lipstick::itemCounter = 0;
  s2_MoldColors::colorSel.clear();
  s2_MoldColors::btnSelected = 0;
  s2_MoldColors::bottleColor = eng::Color{0, 0, 0, 0};
  ExitDialog::exitcheck = false;
  // Set to true, not cleared like exitcheck.
  SlideEffect::isSlideEffectDone = true;
  CollisionScript::number.clear();
}

}  // namespace app::test
