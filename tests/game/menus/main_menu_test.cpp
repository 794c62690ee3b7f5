// The main menu scene as the game runs it: the privacy notice and consent
// question, the exit box and dialog on the back key, the logo and title
// chains and the production reset.
#include "game/menus/main_menu.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/app_services.h"
#include "engine/render/camera.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/tap_button.h"
#include "game/menus/ads_test_panel_switch.h"
#include "game/menus/selection.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "game/scenes/06_bottling/bottling_line.h"
#include "game/scenes/07_shop/shop_floor.h"
#include "tests/game/menus/menu_scene.h"
#include "tests/support/log_capture.h"

namespace {

using eng::ads::Sdk;

// Every test loads the scene through start() and then reads it by object name, together with the
// saved prefs and the requests the ads SDK has recorded. The prefs belong to the fixture and not
// to the scene, so a second start() in one test stands for a later run of the game with the
// earlier answers still saved.
class MainMenuScene : public menus_test::MenuScene {
 protected:
  void start() {
    // Loading also rebuilds the name index, so obj() finds the objects of the new scene; a
    // reference taken from obj() before a second start() must be looked up again.
    load("0_mainmenu.json");
    frame();
  }
  bool active(const std::string& name) { return obj(name).activeInHierarchy(); }
  // Lets the logo finish so the menu (and what rides on it) is in place.
  void menuArrives() { run(6.0); }
  // Every ad request so far carries the non-personalised extra.
  bool allNonPersonalised() const {
    // One request without the extra, or with a value other than "1", is enough to fail the whole
    // list.
    for (auto& r : Sdk::get().requests())
      if (r.extras.count("npa") == 0 || r.extras.at("npa") != "1") return false;
    // An empty list counts as false here and in the helper below, so neither can pass merely
    // because no ad was requested.
    return !Sdk::get().requests().empty();
  }
  bool noneNonPersonalised() const {
    // Only the presence of the key matters here: an "npa" of "0" would fail as well.
    for (auto& r : Sdk::get().requests())
      if (r.extras.count("npa")) return false;
    return !Sdk::get().requests().empty();
  }
  testing_support::LogCapture log;
};

// "Privacy" holds 1 from the first start until OK is tapped and 2 afterwards. The test walks
// through both states: two starts with 1 saved show the notice, and the start after OK shows
// neither the notice nor the consent question.
TEST_F(MainMenuScene, PrivacyNoticeOnEveryStartUntilConfirmed) {
  start();
  EXPECT_EQ(prefs.getInt("Privacy"), 1);
  EXPECT_TRUE(obj("privacyNotice").activeSelf());
  EXPECT_TRUE(obj("privacyCover").activeSelf());
  // With the logo chain over and the menu in place, the exit box staying hidden can be put down to
  // the open notice.
  menuArrives();
  pressBack();
  EXPECT_FALSE(obj("exitBox").activeSelf()) << "the back key is ignored while the notice is open";
  EXPECT_TRUE(Sdk::get().requests().empty()) << "no ads before the notice is confirmed";

  start();  // scene 0 entered again before the notice was confirmed
  EXPECT_EQ(prefs.getInt("Privacy"), 1);
  EXPECT_TRUE(obj("privacyNotice").activeSelf());

  // The consent panel lies over the notice, so it is answered first, as a player has to do it.
  tap("consentAccept");
  tap("privacyOk");
  EXPECT_EQ(prefs.getInt("Privacy"), 2);
  EXPECT_EQ(prefs.getInt("ConsentSet"), 1);
  EXPECT_FALSE(obj("privacyNotice").activeSelf());
  EXPECT_FALSE(obj("privacyCover").activeSelf());
  run(1.0);
  EXPECT_TRUE(noneNonPersonalised());
  EXPECT_TRUE(Sdk::get().mediationConsent());
  pressBack();
  EXPECT_TRUE(obj("exitBox").activeSelf()) << "after OK the back key shows the exit box";

  start();
  EXPECT_FALSE(obj("privacyNotice").activeSelf());
  EXPECT_FALSE(obj("consentPanel").activeSelf());
  // The test of a declined answer expects this same text to be absent after its second start, so
  // it tells the two saved answers apart.
  EXPECT_TRUE(log.contains("aya"));
}

TEST_F(MainMenuScene, DeclinedConsentIsAnAnswerAndTheNoticeKeepsIt) {
  start();
  EXPECT_TRUE(obj("consentPanel").activeSelf());
  tap("consentDecline");
  // The default of -1 keeps "no answer saved" apart from a decline, which is saved as 0; with a
  // default of 0 a missing key would pass too.
  EXPECT_EQ(prefs.getInt("ConsentSet", -1), 0);
  EXPECT_FALSE(obj("consentPanel").activeSelf());
  tap("privacyOk");
  EXPECT_EQ(prefs.getInt("ConsentSet", -1), 0) << "confirming the notice must not overwrite the decline";
  run(1.0);
  EXPECT_TRUE(allNonPersonalised());
  EXPECT_FALSE(Sdk::get().mediationConsent());

  start();  // a later start: the question does not come back, ads stay general
  EXPECT_FALSE(obj("consentPanel").activeSelf());
  EXPECT_FALSE(log.contains("aya"));
  run(1.0);
  EXPECT_TRUE(allNonPersonalised());

  // Reopening and confirming the notice keeps the decline too.
  tap("privacybtn");
  EXPECT_TRUE(obj("privacyNotice").activeSelf());
  // Opening the notice from the menu button hides the banner as well, though the ads were already
  // running.
  EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Hide);
  tap("privacyOk");
  EXPECT_EQ(prefs.getInt("ConsentSet", -1), 0);
}

// The consent question sits over the notice; answering it must not start the
// ads (banner over the notice, requests) before the notice is confirmed, on a
// first run nor at a later start with the answer saved and "Privacy" still 1.
class AdsAfterNotice : public MainMenuScene, public ::testing::WithParamInterface<const char*> {};

// The parameter is the name of the consent button to tap. The first start leaves that answer saved
// while "Privacy" stays 1, so the second start meets the case of a known answer with an
// unconfirmed notice; only the tap on OK may then initialise the network.
TEST_P(AdsAfterNotice, AnswerAloneStartsNoAds) {
  start();
  tap(GetParam());
  run(1.0);
  EXPECT_FALSE(MobAdsNetwork::instance->initialized) << "first run, notice still open";
  EXPECT_TRUE(Sdk::get().requests().empty());

  start();
  run(1.0);
  EXPECT_EQ(prefs.getInt("Privacy"), 1);
  EXPECT_TRUE(obj("privacyNotice").activeSelf());
  EXPECT_FALSE(MobAdsNetwork::instance->initialized) << "later start, notice still open";
  EXPECT_TRUE(Sdk::get().requests().empty());

  tap("privacyOk");
  run(1.0);
  EXPECT_TRUE(MobAdsNetwork::instance->initialized);
  EXPECT_FALSE(Sdk::get().requests().empty());
}

// Accept and decline run as two separate tests: the answer decides what kind of ads are requested,
// never when they begin.
INSTANTIATE_TEST_SUITE_P(EitherAnswer, AdsAfterNotice, ::testing::Values("consentAccept", "consentDecline"));

TEST_F(MainMenuScene, PrivacyButtonBlocksTheMenuUntilOk) {
  // 2 and 1 are the values a confirmed notice and an accepted consent leave behind, so the scene
  // opens straight on the menu.
  prefs.setInt("Privacy", 2);
  prefs.setInt("ConsentSet", 1);
  start();
  menuArrives();
  tap("privacybtn");
  EXPECT_TRUE(obj("privacyNotice").activeSelf());
  // The buttons stay visible in the scene, so it is the enabled flag of each TapButton that tells
  // whether the menu underneath can be pressed.
  EXPECT_FALSE(obj("Play").getComponent<TapButton>()->enabled());
  EXPECT_FALSE(obj("privacybtn").getComponent<TapButton>()->enabled());
  pressBack();
  EXPECT_FALSE(obj("exitBox").activeSelf());
  tap("privacyOk");
  EXPECT_TRUE(obj("Play").getComponent<TapButton>()->enabled());
  EXPECT_TRUE(obj("privacybtn").getComponent<TapButton>()->enabled());
}

TEST_F(MainMenuScene, BackKeyShowsTheExitQuestionAndNoPutsItAway) {
  prefs.setInt("Privacy", 2);
  prefs.setInt("ConsentSet", 1);
  start();
  menuArrives();
  // The second round shows that a "no" restores everything the back key changed: the box, the
  // dialog's place off screen and both menu buttons.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    pressBack();
    // The dialog slides between x = 10, where it waits, and x = 0, the centre; 0.4 seconds are
    // enough for the slide to end in either direction.
    run(0.4);
    EXPECT_TRUE(obj("exitBox").activeSelf());
    EXPECT_NEAR(obj("exitDialog").transform().position().x, 0.0f, 1e-4);
    EXPECT_FALSE(obj("Play").getComponent<TapButton>()->enabled());
    tap("exitNo");
    run(0.4);
    EXPECT_FALSE(obj("exitBox").activeSelf());
    EXPECT_NEAR(obj("exitDialog").transform().position().x, 10.0f, 1e-4);
    EXPECT_TRUE(obj("Play").getComponent<TapButton>()->enabled());
    EXPECT_TRUE(obj("privacybtn").getComponent<TapButton>()->enabled());
  }
  EXPECT_FALSE(eng::AppServices::get().quitRequested());
  // Held for several frames, the dialog still ends at the centre.
  eng::Input::get().key(eng::Key::Back, true);
  run(0.5);
  eng::Input::get().key(eng::Key::Back, false);
  run(0.4);
  EXPECT_NEAR(obj("exitDialog").transform().position().x, 0.0f, 1e-4);
  tap("exitYes");
  // Leaving is only a request recorded by AppServices, so the test can read it and carry on. The
  // two earlier rounds of "no" must not have set it.
  EXPECT_TRUE(eng::AppServices::get().quitRequested());
}

TEST_F(MainMenuScene, LogoThenMenuThenPulsingPlay) {
  start();
  EXPECT_EQ(obj("Wimble").transform().localScale().x, 0.0f);
  // At 0.6 seconds the first word has reached full size while the last has not begun, which pins
  // down the order of the chain and not just its end.
  run(0.6);
  EXPECT_NEAR(obj("Wimble").transform().localScale().x, 1.0f, 1e-4);
  EXPECT_EQ(obj("Tamsel").transform().localScale().x, 0.0f) << "the words spring one after the other";
  menuArrives();
  for (const char* word : {"Zorp", "Tamsel"}) EXPECT_NEAR(obj(word).transform().localScale().y, 1.0f, 1e-4);
  EXPECT_NEAR(obj("MainMenu").transform().position().x, 0.0f, 1e-4);
  EXPECT_NEAR(obj("logo").transform().localPosition().y, 0.88f, 1e-4);
  // Both start values lie outside the range of the pulse, so the first frame replaces them.
  float lo = 10, hi = 0;
  // The scale is read after each single frame, because one longer run would show only its last
  // value. The limits of 0.95 and 1.05 lie inside the pulse's 0.9 to 1.1, so no frame has to hit
  // an extreme exactly.
  for (int i = 0; i < 180; ++i) {
    frame();
    const float s = obj("Play").transform().localScale().x;
    lo = std::min(lo, s);
    hi = std::max(hi, s);
  }
  EXPECT_LT(lo, 0.95f) << "Play pulses down towards 0.9";
  EXPECT_GT(hi, 1.05f) << "and jumps back to 1.1";
}

TEST_F(MainMenuScene, StartResetsTheProduction) {
  auto& gm = game::Order::get();
  // Each field gets a value other than its reset value first; otherwise the zeros and empty lists
  // after the start would prove nothing.
  gm.product = 3;
  gm.kitInBox = 2;
  gm.fridgeSlot = 1;
  gm.productsPacked = 2;
  gm.molds = {1, 4, 7};
  gm.cart = {2, 3};
  gm.bottle = 2;
  start();
  EXPECT_EQ(gm.product, 0);
  EXPECT_EQ(gm.kitInBox, 0);
  EXPECT_EQ(gm.fridgeSlot, 0);
  EXPECT_EQ(gm.productsPacked, 0);
  EXPECT_TRUE(gm.molds.empty());
  EXPECT_TRUE(gm.cart.empty());
  EXPECT_EQ(gm.bottle, 0);
  EXPECT_FALSE(eng::Input::get().multiTouchEnabled());
}

TEST_F(MainMenuScene, MusicStartsWithTheMenuAndIsNotRestartedOnReturn) {
  prefs.setInt("Privacy", 2);
  prefs.setInt("ConsentSet", 1);
  start();
  EXPECT_EQ(audio->sounding(), std::vector<std::string>{"music_menu"});
  load("1_selection.json");
  run(0.5);
  start();  // back from the selection screen
  run(0.5);
  // The counts cover the whole test, so one start and no stop mean the same music played on
  // through the selection screen and back.
  EXPECT_EQ(audio->count(eng::RecordingAudio::Event::Start, "music_menu"), 1) << "never restarted";
  EXPECT_EQ(audio->count(eng::RecordingAudio::Event::Stop, "music_menu"), 0);
  EXPECT_EQ(audio->sounding(), std::vector<std::string>{"music_menu"});
}

// With the main menu's controller off, the logo alone still sets the camera and
// keeps the device in landscape-left.
TEST_F(MainMenuScene, LogoSetsTheCameraAspectAndOrientation) {
  // load() is used without start() because start() runs a frame, and in that frame the menu's
  // controller would still be on.
  load("0_mainmenu.json");
  obj("exitDialog").getComponent<MainMenu>()->setEnabled(false);
  auto* cam = eng::Camera::main();
  ASSERT_NE(cam, nullptr);
  // A wrong aspect and a wrong orientation are set beforehand, so the values read after the frame
  // must have been written during it.
  cam->aspect = 1.0f;
  eng::AppServices::get().setOrientation(eng::ScreenOrientation::Portrait);
  frame();
  EXPECT_FLOAT_EQ(cam->aspect, 1.5f);
  EXPECT_EQ(eng::AppServices::get().orientation(), eng::ScreenOrientation::LandscapeLeft);
  eng::AppServices::get().setOrientation(eng::ScreenOrientation::Portrait);
  frame();
  EXPECT_EQ(eng::AppServices::get().orientation(), eng::ScreenOrientation::LandscapeLeft) << "every frame";
}

TEST_F(MainMenuScene, AdsTestPanelOnlyWhenAskedFor) {
  for (bool wanted : {false, true}) {
    // The flag is static and outlives the scene, so it is set before each start and put back to
    // false at the end; otherwise later tests in the same process would get the panel.
    AdsTestPanelSwitch::panelWanted = wanted;
    start();
    EXPECT_EQ(obj("AdsTestPanel").activeSelf(), wanted);
  }
  AdsTestPanelSwitch::panelWanted = false;
}

}  // namespace
