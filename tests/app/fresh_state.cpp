/*
 * Overwrites static game state in place; playRoad calls it before loading each script.
 */
#include "tests/app/fresh_state.h"

#include "game/frame/drop_target.h"
#include "game/frame/effects/slide_effect.h"
#include "game/frame/order.h"
#include "game/menus/exit_dialog.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "game/scenes/03_colouring/colouring_line.h"

namespace app::test {

void freshProcessState() {
  // Assigning a whole default Order also covers fields added to it later.
  game::Order::get() = game::Order{};
  MixingLab::itemCounter = 0;
  ExitDialog::exitcheck = false;
  SlideEffect::isSlideEffectDone = true;
}

}  // namespace app::test
