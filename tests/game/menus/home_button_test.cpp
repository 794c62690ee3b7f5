// The home button on a small fixture (tests/fixtures/home): index 2 stands in
// for a production scene, where home asks "leave?" first; index 1 for the
// selection screen, where it goes straight to the menu. Taps go through the
// pointer router, as a child's do.
#include "game/menus/home_button.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/tap_button.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "tests/game/menus/menu_scene.h"
#include "tests/support/log_capture.h"

namespace {

class HomeFixture : public menus_test::MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    std::string error;
    ASSERT_TRUE(eng::installScenes(*engine, std::string(CW_SOURCE_DIR) + "/tests/fixtures/home/scenes", error))
        << error;
  }
  void start(int scene) {
    ASSERT_TRUE(engine->scenes().loadNow(scene));
    indexScene();
    frame();
  }
  int scene() const { return engine->scenes().current(); }
  bool questionUp() const { return eng::findObject("leaveQuestion") != nullptr; }
  // Drawn and pressable, or neither: the two never disagree.
  bool homeShown() {
    eng::GameObject& h = obj("homeButton");
    const bool drawn = h.getComponent<eng::SpriteRenderer>()->enabled();
    const bool pressable = h.getComponent<TapButton>()->enabled() && h.getComponent<eng::BoxCollider>()->enabled();
    EXPECT_EQ(drawn, pressable);
    return drawn && pressable;
  }
  testing_support::LogCapture log;
};

TEST_F(HomeFixture, InAProductionSceneTheQuestionComesFirstNoGoesBackToPlay) {
  start(game::kSceneMixingLab);
  game::Order::get().molds = {3, 5, 7};
  ASSERT_TRUE(homeShown());
  pointerTap("homeButton");
  EXPECT_EQ(scene(), game::kSceneMixingLab);
  ASSERT_TRUE(questionUp());
  EXPECT_FALSE(homeShown()) << "the button hides while its question is up";
  for (const char* part : {"leaveYes", "leaveNo", "leavePicture"}) EXPECT_NE(eng::findObject(part), nullptr) << part;

  pointerTap("bench");  // the cover takes a tap past the question
  EXPECT_TRUE(questionUp());

  pointerTap("leaveNo");
  EXPECT_FALSE(questionUp());
  EXPECT_TRUE(homeShown());
  run(0.5);
  EXPECT_EQ(scene(), game::kSceneMixingLab);
  EXPECT_EQ(game::Order::get().molds, (std::vector<int>{3, 5, 7})) << "no: nothing of the production is lost";
}

// The reset is the menu's start (main menu tests); until then the scene being
// left keeps its molds and product, for whatever it still runs in its last frame.
TEST_F(HomeFixture, YesLeavesForTheMenuAndLeavesTheResetToIt) {
  start(game::kSceneMixingLab);
  game::Order::get().molds = {3, 5, 7};
  game::Order::get().product = game::kBlushOn;
  pointerTap("homeButton");
  pointerTap("leaveNo");
  pointerTap("homeButton");  // asked again after a no
  ASSERT_TRUE(questionUp());
  pointerTap("leaveYes");
  frame();
  EXPECT_EQ(scene(), game::kSceneMainMenu);
  EXPECT_EQ(game::Order::get().molds, (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(game::Order::get().product, game::kBlushOn);
}

TEST_F(HomeFixture, BeforeTheProductionHomeGoesStraightToTheMenu) {
  start(game::kSceneSelection);
  game::Order::get().molds = {2};
  pointerTap("homeButton");
  frame();
  EXPECT_EQ(scene(), game::kSceneMainMenu);
  EXPECT_FALSE(log.contains("leave question shown"));
}

TEST_F(HomeFixture, HiddenAndDeafWhileAnAdOrADialogCoversTheScene) {
  start(game::kSceneMixingLab);
  eng::GameObject& dialog = obj("sceneDialog");
  dialog.setActive(true);
  frame();
  EXPECT_FALSE(homeShown());
  pointerTap("homeButton");
  EXPECT_FALSE(questionUp());
  dialog.setActive(false);
  frame();
  EXPECT_TRUE(homeShown());

  auto ad = eng::ads::InterstitialAd::create("unit-i");
  ad->load(eng::ads::AdRequest::Builder().build());
  run(1.0);
  ad->show();
  ASSERT_TRUE(eng::ads::Sdk::get().fullScreenShowing());
  frame();
  EXPECT_FALSE(homeShown());
  eng::ads::Sdk::get().closeFullScreen();
  run(0.2);
  EXPECT_TRUE(homeShown());
}

// Where the scene brings a way home of its own (the receipt's), the button
// stands aside for good: no second house, no press; the back key still asks.
TEST_F(HomeFixture, StandingAsideItStaysHiddenAndTheBackKeyStillAsks) {
  start(game::kSceneMixingLab);
  eng::sendMessage(obj("homeButton"), "standAside");
  frame();
  EXPECT_FALSE(homeShown());
  pointerTap("homeButton");
  EXPECT_FALSE(questionUp());
  pressBack();
  ASSERT_TRUE(questionUp());
  pointerTap("leaveNo");
  run(0.2);
  EXPECT_FALSE(questionUp());
  EXPECT_FALSE(homeShown()) << "a no brings back the scene, not the second house";
  EXPECT_EQ(scene(), game::kSceneMixingLab);
}

}  // namespace
