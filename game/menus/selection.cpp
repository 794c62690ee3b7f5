/*
 * Runs the product selection screen. start resets the order, begins the loading bar and opens the
 * products whose saved keys allow it; update steps the bar and permits the back key once it is
 * done. A tap stores the product in the shared Order before the mixing lab loads.
 */
#include "game/menus/selection.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/particles.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/game_rules.h"
#include "game/frame/loading_bar.h"
#include "game/frame/order.h"
#include "game/menus/menu_helpers.h"

namespace {
void playEffect(std::string_view name) { eng::require<eng::ParticleSystem>(name).play(); }

// Both halves are needed: hiding the lock changes only its look, and the button takes taps only
// once enabled.
void unlock(std::string_view lock, std::string_view button) {
  game::makeTransparent(lock);
  game::setTapButtonEnabled(button, true);
}
}  // namespace

void ProductSelection::describe(eng::ClassBuilder<ProductSelection>& b) {
  b.field("F1Counter", &ProductSelection::F1Counter)
      .field("F2Counter", &ProductSelection::F2Counter)
      .field("isOk", &ProductSelection::isOk)
      .field("Obj", &ProductSelection::Obj)
      .field("backCheck", &ProductSelection::backCheck)
      .field("adCalled", &ProductSelection::adCalled)
      .message("tapSel", &ProductSelection::tapSel)
      .message("openShelf", &ProductSelection::openShelf);
}

void ProductSelection::start() {
  F1Counter = 0;
  F2Counter = 0;
  game::setMainCameraAspect();
  game::Order::get().bottle = 0;
  backCheck = false;
  game::LoadingBar::begin(isOk, Obj);
  game::Order::get().product = game::kLipstick;

  // The locks are rebuilt from the saved keys at every start. Blush-on is open
  // while its key is 0 (never written); eyeshadow and nail polish once theirs is 1.
  auto& prefs = eng::Prefs::get();
  // Only logged: the first product has no lock to remove here.
  if (prefs.getInt(game::AppConstants::CHECK_LEVEL_1_LOCKED) == 0) eng::logInfo("selection1 unlocked");
  if (prefs.getInt(game::AppConstants::CHECK_LEVEL_2_LOCKED) == 0) {
    eng::logInfo("selection2 unlocked");
    unlock("lock2", "Blushon");
  }
  if (prefs.getInt(game::AppConstants::CHECK_LEVEL_3_LOCKED) == 1) {
    eng::logInfo("selection3 unlocked");
    unlock("lock3", "Eyeshadows");
  }
  if (prefs.getInt(game::AppConstants::CHECK_LEVEL_4_LOCKED) == 1) {
    eng::logInfo("selection4 unlocked");
    unlock("lock4", "NailPolish");
  }
}

void ProductSelection::update() {
  // The callback ends the overlay: it plays the effects, allows the back key, hides the cover and
  // clears isOk, the flag that marks the bar as running.
  game::LoadingBar::step(isOk, adCalled, false, [this] {
    playEffect("par2");
    playEffect("par3");
    playEffect("par4");
    backCheck = true;
    Obj->setActive(false);
    isOk = false;
  });
  if (backCheck && eng::Input::get().keyDown(eng::Key::Back)) eng::loadScene(game::kSceneMainMenu);
}

void ProductSelection::tapSel(int num) {
  game::Order::get().product = num;
  // The banner is hidden before the scene changes; without an ad manager this step is skipped.
  if (auto* ads = game::adManager()) ads->HideBanner();
  eng::loadScene(game::kSceneMixingLab);
}

void ProductSelection::openShelf() {
  if (auto* ads = game::adManager()) ads->HideBanner();
  eng::loadScene(game::kSceneShelf);
}
