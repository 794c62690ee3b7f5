#include "tests/app/fresh_state.h"

#include "game/frame/collision_script.h"
#include "game/frame/effects/slide_effect.h"
#include "game/frame/order.h"
#include "game/menus/exit_dialog.h"
#include "game/scenes/production/s1_lipstick.h"
#include "game/scenes/production/s2_mold_colors.h"

namespace app::test {

void freshProcessState() {
  game::Order::instance() = game::Order{};
  s1_Lipstick::itemCounter = 0;
  ExitDialog::exitcheck = false;
  SlideEffect::isSlideEffectDone = true;
}

}  // namespace app::test
