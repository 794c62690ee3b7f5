/*
 * Both answers close the box and enable the next button's taps; they differ in what is saved.
 */
#include "game/menus/rate_us.h"

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "game/frame/game_rules.h"
#include "game/menus/menu_helpers.h"

void RateUs::describe(eng::ClassBuilder<RateUs>& b) {
  b.field("rateUsBox", &RateUs::rateUsBox)
      .field("nextBtn", &RateUs::nextBtn)
      .message("BtnYes", &RateUs::BtnYes)
      .message("BtnNo", &RateUs::BtnNo);
}

// Only yes writes the rated key; no leaves it untouched and also activates the button object.
void RateUs::BtnYes() {
  eng::Prefs::get().setInt(game::keys::rated, 1);
  game::setTapButtonEnabled(*nextBtn, true);
  rateUsBox->setActive(false);
}

void RateUs::BtnNo() {
  rateUsBox->setActive(false);
  nextBtn->setActive(true);
  game::setTapButtonEnabled(*nextBtn, true);
}
