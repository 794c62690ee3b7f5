// The selection screen as the game runs it: locks from the saved keys, the
// loading cover that holds the back key and the cards, and the product tap.
#include "game/menus/selection.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/tap_button.h"
#include "game/scenes/06_bottling/bottling_line.h"
#include "tests/game/menus/menu_scene.h"
#include "tests/support/log_capture.h"

namespace {

class SelectionScene : public menus_test::MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    std::string error;
    ASSERT_TRUE(eng::installScenes(*engine, std::string(CW_SOURCE_DIR) + "/assets/scenes", error)) << error;
    // The ad manager comes from scene 0 and outlives it.
    auto& ads = engine->createObject("AdManager").addComponent<MobAdsNetwork>();
    ads.InterstitialIds = {"A"};
  }
  void start() {
    ASSERT_TRUE(engine->scenes().loadNow(game::kSceneSelection));
    indexScene();
    frame();
  }
  bool open(const std::string& lock, const std::string& card) {
    const bool clear = obj(lock).getComponent<eng::SpriteRenderer>()->color.a == 0.0f;
    const bool enabled = obj(card).getComponent<TapButton>()->enabled();
    EXPECT_EQ(clear, enabled) << lock << " and " << card << " disagree";
    return clear && enabled;
  }
  glm::vec2 screenOf(const std::string& name) {
    const glm::vec3 s = eng::Camera::main()->worldToScreenPoint(obj(name).transform().position());
    return {s.x, s.y};
  }
  testing_support::LogCapture log;
};

TEST_F(SelectionScene, LocksFollowTheSavedKeys) {
  struct Case {
    const char* what;
    int level2, level3, level4;  // -1: never written
    bool blush, eyeshadow, nailPolish;
  };
  for (const Case& c :
       {Case{"first run", -1, -1, -1, true, false, false}, Case{"eyeshadow earned", -1, 1, 0, true, true, false},
        Case{"all earned", 0, 1, 1, true, true, true}, Case{"blush-on key set", 1, 0, 0, false, false, false}}) {
    SCOPED_TRACE(c.what);
    prefs = eng::Prefs();
    if (c.level2 >= 0) prefs.setInt("LEVEL_2_LOCKED", c.level2);
    if (c.level3 >= 0) prefs.setInt("LEVEL_3_LOCKED", c.level3);
    if (c.level4 >= 0) prefs.setInt("LEVEL_4_LOCKED", c.level4);
    log.lines.clear();
    start();
    EXPECT_EQ(open("lock2", "Blushon"), c.blush);
    EXPECT_EQ(open("lock3", "Eyeshadows"), c.eyeshadow);
    EXPECT_EQ(open("lock4", "NailPolish"), c.nailPolish);
    EXPECT_TRUE(log.contains("selection1 unlocked"));
    EXPECT_EQ(log.contains("selection3 unlocked"), c.eyeshadow);
    EXPECT_EQ(game::Order::get().product, game::kLipstick);
  }
}

TEST_F(SelectionScene, BackKeyWaitsForTheLoadingBar) {
  game::Order::get().bottle = 3;
  start();
  EXPECT_EQ(game::Order::get().bottle, 0);
  EXPECT_TRUE(obj("loadingCover").activeSelf());
  pressBack();
  run(1.0);
  EXPECT_EQ(engine->scenes().current(), game::kSceneSelection) << "the back key is ignored while the bar fills";
  for (int i = 0; i < 300 && obj("loadingCover").activeSelf(); ++i) frame();
  EXPECT_FALSE(obj("loadingCover").activeSelf());
  EXPECT_TRUE(log.contains("in else"));
  for (const char* p : {"par2", "par3", "par4"}) EXPECT_TRUE(obj(p).getComponent<eng::ParticleSystem>()->isPlaying());
  const float full = obj("bar").getComponent<eng::SpriteRenderer>()->size.x;
  EXPECT_GT(full, 1.8f);
  EXPECT_LT(full, 1.8f + 0.5f / 60 + 1e-4f);
  pressBack();
  EXPECT_EQ(engine->scenes().current(), game::kSceneMainMenu);
}

TEST_F(SelectionScene, TappingAProductRecordsItHidesTheBannerAndLoadsTheMixingLab) {
  start();
  run(4.0);
  tap("Blushon");  // not lipstick: the start already set 1
  EXPECT_EQ(game::Order::get().product, game::kBlushOn);
  EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Hide);
  EXPECT_EQ(engine->scenes().current(), game::kSceneSelection) << "the load waits for the end of the frame";
  frame();
  EXPECT_EQ(engine->scenes().current(), game::kSceneMixingLab);
  EXPECT_FALSE(log.contains("not loaded"));
}

// Started on its own (--scene 1) there is no ad manager: the game runs on
// without ads instead of stopping at the banner.
TEST_F(SelectionScene, WithoutAnAdManagerATapStillLoadsTheMixingLab) {
  eng::destroy(*eng::find("AdManager"));
  frame();
  ASSERT_EQ(MobAdsNetwork::instance, nullptr);
  start();
  run(4.0);
  tap("Blushon");
  frame();
  EXPECT_EQ(engine->scenes().current(), game::kSceneMixingLab);
  EXPECT_FALSE(log.contains("error: no ad manager"));
}

// A locked card answers a tap: its lock shakes and comes back to rest, the
// soft "locked" sounds, and the screen stays. An open card does not shake.
TEST_F(SelectionScene, ALockedCardAnswersWithAShakeAndTheLockedSound) {
  start();
  run(4.0);
  ASSERT_FALSE(obj("loadingCover").activeSelf());
  audio->clearEvents();
  eng::Input::get().pointerButton(true, screenOf("Eyeshadows"));
  frame();
  eng::Input::get().pointerButton(false, screenOf("Eyeshadows"));
  run(0.1);
  EXPECT_NE(obj("lock3").transform().localEulerAngles().z, 0.0f) << "the lock shakes";
  EXPECT_EQ(obj("lock4").transform().localEulerAngles().z, 0.0f) << "only the tapped card's";
  run(0.6);
  EXPECT_EQ(obj("lock3").transform().localEulerAngles(), glm::vec3(0.0f)) << "and comes back to rest";
  EXPECT_EQ(audio->started(), (std::vector<std::string>{"locked"}));
  EXPECT_EQ(engine->scenes().current(), game::kSceneSelection);

  audio->clearEvents();
  pointerTap("Blushon");  // open on a first run: no lock answer, the lab opens
  EXPECT_EQ(audio->started(), (std::vector<std::string>{"click"}));
  EXPECT_EQ(engine->scenes().current(), game::kSceneMixingLab) << "the selection's objects are gone with it";
  EXPECT_EQ(game::Order::get().product, game::kBlushOn);
}

}  // namespace
