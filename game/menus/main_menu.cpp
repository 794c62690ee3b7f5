/*
 * Runs the main menu: its opening animation, the privacy notice, the exit box and the way into the
 * game. start() resets the order and begins a chain of tweens, each starting the next when it
 * completes: the logo drops in, the logo grows, "Play" grows, "Play" pulses. IsPrivacyOpen is
 * shared by the notice and the back key, which opens the exit box only while it is false. The
 * buttons reach the other methods by the names given in describe().
 */
#include "game/menus/main_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/app_services.h"
#include "engine/platform/prefs.h"
#include "engine/render/particles.h"
#include "engine/tween/fluent_tween.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/menus/menu_helpers.h"

void MainMenu::describe(eng::ClassBuilder<MainMenu>& b) {
  b.field("privacyBtnCheck", &MainMenu::privacyBtnCheck)
      .field("okBtnCheck", &MainMenu::okBtnCheck)
      .field("col", &MainMenu::col)
      .field("exitBox", &MainMenu::exitBox)
      .field("IsPrivacyOpen", &MainMenu::IsPrivacyOpen)
      .message("Play", &MainMenu::Play)
      .message("BtnYes", &MainMenu::BtnYes)
      .message("BtnNo", &MainMenu::BtnNo)
      .message("itemsEffect", &MainMenu::itemsEffect)
      .message("Btns", &MainMenu::Btns)
      .message("BtnsEffect", &MainMenu::BtnsEffect)
      .message("okBtn", &MainMenu::okBtn)
      .message("privacyBtn", &MainMenu::privacyBtn);
}

void MainMenu::start() {
  game::setMainCameraAspect();
  IsPrivacyOpen = false;

  auto& music = eng::require<eng::AudioSource>("BgSound");
  // Music that is already playing is left alone, so it does not begin again from the top.
  if (!music.isPlaying()) music.play();

  // The notice stays up on every start until its OK sets "Privacy" to 2.
  auto& prefs = eng::Prefs::get();
  // Turning 0 into 1 lets the next check serve both a first start and one where the notice was
  // left without an OK.
  if (prefs.getInt(game::keys::Privacy) == 0) prefs.setInt(game::keys::Privacy, 1);
  if (prefs.getInt(game::keys::Privacy) == 1) {
    IsPrivacyOpen = true;
    privacyBtnCheck->setActive(true);
    col->setActive(true);
  } else {
    IsPrivacyOpen = false;
  }

  eng::Input::get().setMultiTouchEnabled(false);
  // LeaveQuestion::leaveYes() relies on this reset: it only loads this scene and clears nothing
  // itself.
  game::Order::get().reset(game::Order::From::MainMenu);

  eng::fluent::localMove(*eng::find("logo"), {-1.5f, 0.88f, 1.0f}, 1.0f)
      .ease(eng::Ease::OutBounce)
      .onComplete(this, &MainMenu::itemsEffect);

  // Only a stored 1 starts the ads here; a missing answer and a declined one (0) both pass by.
  if (prefs.getInt(game::keys::ConsentSet) == 1) {
    eng::logInfo("aya");
    game::startAdsOnceNoticeConfirmed();
  }
}

void MainMenu::update() {
  game::forceLandscapeLeft();
  if (eng::Input::get().keyDown(eng::Key::Back) && !IsPrivacyOpen) exitBox->setActive(true);
}

void MainMenu::Play() { eng::loadScene(game::kSceneSelection); }

void MainMenu::BtnYes() { eng::AppServices::get().quit(); }

void MainMenu::BtnNo() {
  game::setTapButtonEnabled("Play", true);
  game::setTapButtonEnabled("privacybtn", true);
  IsPrivacyOpen = false;
  exitBox->setActive(false);
}

void MainMenu::itemsEffect() {
  eng::require<eng::ParticleSystem>("shine").play();
  eng::fluent::scale(*eng::find("logo"), {1.1f, 1.1f, 1.0f}, 1.0f)
      .delay(0.1f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &MainMenu::Btns);
}

void MainMenu::Btns() {
  eng::fluent::scale(*eng::find("Play"), {1.1f, 1.1f, 1.0f}, 1.0f)
      .delay(0.1f)
      .ease(eng::Ease::OutSine)
      .onComplete(this, &MainMenu::BtnsEffect);
}

void MainMenu::BtnsEffect() {
  eng::fluent::scale(*eng::find("Play"), {0.9f, 0.9f, 1.0f}, 0.5f)
      .delay(0.1f)
      .ease(eng::Ease::Linear)
      .loops(-1, eng::LoopKind::Restart);
}

void MainMenu::okBtn() {
  auto& prefs = eng::Prefs::get();
  // A consent answer already on record (a declined one too) is kept: reading
  // the notice again must not turn personalised ads back on.
  if (!prefs.hasKey(game::keys::ConsentSet)) prefs.setInt(game::keys::ConsentSet, 1);
  prefs.setInt(game::keys::Privacy, 2);
  col->setActive(false);
  // Both settings are written before this call, so anything that reads them from here on finds the
  // new values. Without an ad manager the notice still closes.
  if (auto* ads = game::adManager()) ads->InitializeAds();
  if (auto* ads = game::adManager()) ads->showBanner();
  privacyBtnCheck->setActive(false);
  IsPrivacyOpen = false;
  game::setTapButtonEnabled("privacybtn", true);
  game::setTapButtonEnabled("Play", true);
}

// Reopens the notice without touching the stored "Privacy" value, so leaving the game from here
// does not bring the notice back at the next start. okBtn() undoes the steps below: it hides the
// panel and the collider object, shows the banner and enables both buttons.
void MainMenu::privacyBtn() {
  privacyBtnCheck->setActive(true);
  col->setActive(true);
  if (auto* ads = game::adManager()) ads->HideBanner();
  IsPrivacyOpen = true;
  game::setTapButtonEnabled("privacybtn", false);
  game::setTapButtonEnabled("Play", false);
}
