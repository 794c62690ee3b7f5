/*
 * Ties the dialog's position to the menu's buttons: sliding in disables "Play" and "privacybtn",
 * and "no" enables the same two again, so the two lists must stay equal.
 */
#include "game/menus/exit_dialog.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/app_services.h"
#include "engine/tween/hash_tween.h"
#include "game/menus/menu_helpers.h"

namespace {
void slideTo(eng::GameObject& dialog, float x) {
  eng::hashed::moveTo(dialog, {x, 0.0f, 0.0f}, {.time = 0.3f, .easing = eng::Ease::OutQuad, .onComplete = ""});
}
}  // namespace

void ExitDialog::describe(eng::ClassBuilder<ExitDialog>& b) {
  b.message("BtnYes", &ExitDialog::BtnYes).message("BtnNo", &ExitDialog::BtnNo);
}

void ExitDialog::update() {
  if (!eng::Input::get().keyHeld(eng::Key::Back) || !exitcheck) return;
  // keyHeld stays true through a hold, so these steps repeat each frame with the same target and
  // states.
  slideTo(gameObject(), 0.0f);
  game::setTapButtonEnabled("Play", false);
  game::setTapButtonEnabled("privacybtn", false);
}

void ExitDialog::BtnYes() { eng::AppServices::get().quit(); }

void ExitDialog::BtnNo() {
  slideTo(gameObject(), 10.0f);
  game::setTapButtonEnabled("Play", true);
  game::setTapButtonEnabled("privacybtn", true);
  exitcheck = true;
}
