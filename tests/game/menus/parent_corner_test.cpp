// The parent corner of the main menu, on the real scene file: behind the
// parental gate, its switches, the consent answer, the privacy text and
// "start over". Taps on the corner go through the pointer router.
#include "game/menus/parent_corner.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/parental_gate/parental_gate.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/sound/sound_settings.h"
#include "tests/game/menus/menu_scene.h"

namespace {

class ParentCornerScene : public menus_test::MenuScene {
 protected:
  // A returning player: no first-run question covers the menu.
  void start() {
    // These two values must be saved before the scene loads, and the six seconds that follow let
    // the logo finish and the menu arrive, so the corner can be tapped.
    prefs.setInt("Privacy", 2);
    prefs.setInt("ConsentSet", 1);
    load("0_mainmenu.json");
    run(6.0);
  }
  eng::ParentalGate& gate() { return eng::ParentalGate::get(); }
  void passGate() {
    ASSERT_TRUE(gate().showing());
    // The right code is read from the gate itself and entered digit by digit. The frame afterwards
    // gives the game a chance to act on the passed gate.
    for (int d : gate().code()) gate().press(d);
    frame();
  }
  void openPanel() {
    pointerTap("parentCorner");
    passGate();
    // An ASSERT in a helper leaves only the helper, so a test that goes on after a failed
    // openPanel() runs without the panel.
    ASSERT_NE(eng::findObject("parentPanel"), nullptr);
  }
  // Needs the named object to be active, because the result of the lookup is used at once; call it
  // while the panel is open.
  std::string sprite(const char* name) { return eng::findObject(name)->getComponent<eng::SpriteRenderer>()->sprite; }
};

TEST_F(ParentCornerScene, TheCornerOpensThePanelOnlyBehindTheGate) {
  start();
  pointerTap("parentCorner");
  ASSERT_TRUE(gate().showing());
  EXPECT_EQ(eng::findObject("parentPanel"), nullptr);
  gate().close();
  run(0.4);  // the corner's own press ends once game time runs again
  EXPECT_EQ(eng::findObject("parentPanel"), nullptr) << "a closed gate opens nothing";
  openPanel();
  pressBack();
  EXPECT_FALSE(obj("exitBox").activeSelf()) << "no exit box behind the panel";
  EXPECT_EQ(eng::findObject("parentPanel"), nullptr) << "the back key closes the panel";
  // The corner was pressed only a moment ago, and a tap button rests before it takes the next
  // press.
  run(0.5);
  openPanel();
  pointerTap("parentClose");
  EXPECT_EQ(eng::findObject("parentPanel"), nullptr);
  // The same key closed the panel earlier in this test; now that the panel is already gone, it has
  // to open the exit box.
  pressBack();
  EXPECT_TRUE(obj("exitBox").activeSelf()) << "the back key reaches the menu again";
  EXPECT_NE(eng::findObject("Play"), nullptr) << "back on the menu";
}

TEST_F(ParentCornerScene, TheFirstRunQuestionsComeBeforeTheCorner) {
  // start() would save both answers first, so the scene is loaded directly and finds empty prefs.
  load("0_mainmenu.json");  // first run: the privacy notice is up
  run(6.0);
  tap("parentCorner");
  EXPECT_FALSE(gate().showing());
}

TEST_F(ParentCornerScene, SwitchesFlipTheSavedSoundSettingsAndShowThem) {
  start();
  openPanel();
  struct Case {
    const char* button;
    bool (*read)();
  };
  // Both settings start on with empty prefs. Each pass goes from on to off and back to on, reading
  // the setting through its own function, so the picture and the saved state are checked
  // separately.
  for (const Case c : {Case{"musicSwitch", game::musicOn}, Case{"effectsSwitch", game::effectsOn}}) {
    SCOPED_TRACE(c.button);
    EXPECT_TRUE(c.read());
    EXPECT_EQ(sprite(c.button), "parent/switch_on");
    pointerTap(c.button);
    EXPECT_FALSE(c.read());
    EXPECT_EQ(sprite(c.button), "parent/switch_off");
    run(1.0);  // a tap button rests a moment before its next press
    pointerTap(c.button);
    EXPECT_TRUE(c.read());
  }
}

TEST_F(ParentCornerScene, AChangedConsentIsSavedAndTheNextRequestsFollowIt) {
  start();
  // The network must already be running, since the test is about requests that follow a changed
  // answer and not about the first ones.
  ASSERT_TRUE(MobAdsNetwork::instance && MobAdsNetwork::instance->initialized);
  openPanel();
  EXPECT_EQ(eng::findObject("consentNow")->getComponent<eng::TextMesh>()->text, "Your answer now: yes");
  // The requests made during start() followed the saved "yes"; clearing them leaves only those
  // sent after the tap on "no".
  eng::ads::Sdk::get().clearRequests();
  pointerTap("consentNo");
  run(0.2);
  EXPECT_EQ(prefs.getInt("ConsentSet", -1), 0);
  EXPECT_FALSE(eng::ads::Sdk::get().mediationConsent());
  // The loop below would pass on an empty list, so at least one new request is demanded first.
  ASSERT_FALSE(eng::ads::Sdk::get().requests().empty());
  for (auto& r : eng::ads::Sdk::get().requests()) EXPECT_EQ(r.extras.count("npa"), 1u);
  EXPECT_EQ(eng::findObject("consentNow")->getComponent<eng::TextMesh>()->text, "Your answer now: no, general ads");
  pointerTap("consentYes");
  EXPECT_EQ(prefs.getInt("ConsentSet", -1), 1);
  EXPECT_TRUE(eng::ads::Sdk::get().mediationConsent());
}

TEST_F(ParentCornerScene, StartOverLocksTheProductsOnlyAfterTheSecondConfirmation) {
  prefs.setInt("LEVEL_2_LOCKED", 1);
  prefs.setInt("LEVEL_3_LOCKED", 1);
  prefs.setInt("LEVEL_4_LOCKED", 1);
  prefs.setInt("selection.celebrated3", 1);
  start();
  openPanel();
  pointerTap("startOver");
  run(0.2);
  EXPECT_EQ(prefs.getInt("LEVEL_3_LOCKED"), 1) << "one tap is not enough";
  pointerTap("startOverConfirm");
  // The keys themselves must be gone, not just set to 0. The list includes LEVEL_1_LOCKED, which
  // this test does not save beforehand.
  for (const char* key : {"LEVEL_1_LOCKED", "LEVEL_2_LOCKED", "LEVEL_3_LOCKED", "LEVEL_4_LOCKED"})
    EXPECT_FALSE(prefs.hasKey(key)) << key;
  EXPECT_FALSE(prefs.hasKey("selection.celebrated3")) << "an unlock earned again is cheered again";
  EXPECT_EQ(prefs.getInt("Privacy"), 2) << "the privacy answers stay";
  EXPECT_EQ(eng::findObject("startOverConfirm"), nullptr);
  EXPECT_NE(eng::findObject("startOverDone"), nullptr) << "done: a tick";
  run(0.5);
  EXPECT_NEAR(eng::findObject("startOverDone")->transform().localScale().x, 0.3f, 1e-3f);
  pointerTap("startOver");
  EXPECT_EQ(eng::findObject("startOverDone"), nullptr) << "asked again: the tick goes";
}

// Asking for a rating is the parent's: behind the gate, never in the shop.
TEST_F(ParentCornerScene, RateUsOpensTheRatePopupInPlaceOfThePanelWhateverItsCounters) {
  start();
  // With the popup's own conditions unmet, only the parent's tap can be the reason it shows.
  ASSERT_FALSE(eng::RatePopup::get().conditionsMet());
  openPanel();
  pointerTap("parentRate");
  run(0.2);
  EXPECT_EQ(eng::findObject("parentPanel"), nullptr);
  EXPECT_TRUE(eng::RatePopup::get().showing());
  // Answering closes the popup, so it is not left showing when the test ends.
  eng::RatePopup::get().answer(eng::RatePopup::Answer::Later);
  EXPECT_FALSE(eng::RatePopup::get().showing());
}

// The text is two pages: the arrow shows the second, the way back the
// first, and the card opens again on the first.
TEST_F(ParentCornerScene, ThePrivacyTextNamesTheFolderAndTheCornerPageByPage) {
  start();
  openPanel();
  // Both pages are shown by the same text object, so turning a page changes its text and this
  // reads whichever page is up.
  auto shown = [] { return eng::findObject("parentPrivacyLine1")->getComponent<eng::TextMesh>()->text; };
  // The pair is (back arrow there, next arrow there): (false, true) on the first page and (true,
  // false) on the second.
  auto arrows = [] {
    return std::pair{eng::findObject("parentPrivacyBack") != nullptr, eng::findObject("parentPrivacyNext") != nullptr};
  };
  // The first round turns forward, back and forward again, then closes on the second page. The
  // second round therefore shows that opening the card returns to the first page and does not
  // resume where it was left.
  for (int opened = 0; opened < 2; ++opened) {
    SCOPED_TRACE(opened);
    pointerTap("parentPrivacy");
    ASSERT_NE(eng::findObject("parentPrivacyText"), nullptr);
    const std::string first = shown();
    // Each page is known by a phrase of its own: "prefs.json" on the first and "grown-ups' corner"
    // on the second.
    EXPECT_NE(first.find("prefs.json"), std::string::npos) << first;
    EXPECT_EQ(first.find("grown-ups' corner"), std::string::npos) << first;
    EXPECT_EQ(arrows(), std::pair(false, true));
    pointerTap("parentPrivacyNext");
    const std::string second = shown();
    EXPECT_NE(second.find("grown-ups' corner"), std::string::npos) << second;
    EXPECT_EQ(second.find("device settings"), std::string::npos) << "a desktop has none";
    EXPECT_EQ(arrows(), std::pair(true, false));
    if (opened == 0) {
      pointerTap("parentPrivacyBack");
      EXPECT_EQ(shown(), first);
      EXPECT_EQ(arrows(), std::pair(false, true));
      pointerTap("parentPrivacyNext");
    }
    pointerTap("parentPrivacyOk");
    EXPECT_EQ(eng::findObject("parentPrivacyText"), nullptr);
  }
}

}  // namespace
