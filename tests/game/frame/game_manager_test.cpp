/*
 * Checks the rule that opens further products as they are packed, the scene that follows mold
 * colouring, and what a production reset clears. The counters live in the GameManager singleton
 * and in static members of scene classes, while opened products are recorded as keys in the
 * current Prefs. The UnlockRule fixture therefore installs empty prefs and does a main menu reset
 * before each test, so that no count carries over.
 */
#include "game/frame/game_manager.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "game/menus/sel.h"
#include "game/scenes/production/production_reset.h"
#include "game/scenes/production/s1_lipstick.h"
#include "game/scenes/production/s5_nailpolish.h"
#include "game/scenes/shop/s6_shop.h"

namespace {

using game::GameManager;

class UnlockRule : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::setCurrent(&prefs);
    game::productionReset(game::ResetVersion::MainMenu);
  }
  // The prefs object dies with the fixture, so the global pointer to it must be cleared first.
  void TearDown() override { eng::Prefs::setCurrent(nullptr); }

  // One product packed: the box tap counts it, then "next".
  void packOneProduct() {
    // The count has to go up before the call, which picks the key to write from it: 1 opens
    // product 3 and 2 opens product 4.
    GameManager::Instance().selUnlockCount += 1;
    game::packingNextUnlockAndLoad();
    engine.frame(1.0 / 60);
  }
  std::vector<bool> available() {
    std::vector<bool> out;
    for (int p = 1; p <= 4; ++p) out.push_back(game::productAvailable(p));
    return out;
  }

  eng::Prefs prefs;  // in memory
  eng::Engine engine;
};

TEST_F(UnlockRule, FirstRunOpensLipstickAndBlushOnOnly) {
  // A missing key reads as 0, so this also holds for keys that were never written. The first two
  // products are available all the same.
  for (auto key : {"LEVEL_1_LOCKED", "LEVEL_2_LOCKED", "LEVEL_3_LOCKED", "LEVEL_4_LOCKED"})
    EXPECT_EQ(prefs.getInt(key), 0) << key;
  EXPECT_EQ(available(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(UnlockRule, FirstPackedProductOpensEyeshadowSecondOpensNailPolish) {
  packOneProduct();
  EXPECT_EQ(prefs.getInt("LEVEL_3_LOCKED"), 1);
  // Uses hasKey because getInt cannot tell a key that was never written from one stored as 0.
  EXPECT_FALSE(prefs.hasKey("LEVEL_4_LOCKED"));
  EXPECT_EQ(available(), (std::vector<bool>{true, true, true, false}));
  packOneProduct();  // without passing the main menu
  EXPECT_EQ(prefs.getInt("LEVEL_4_LOCKED"), 1);
  EXPECT_EQ(available(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(UnlockRule, TheMainMenuRestartsTheCount) {
  packOneProduct();
  game::productionReset(game::ResetVersion::MainMenu);
  packOneProduct();
  EXPECT_FALSE(prefs.hasKey("LEVEL_4_LOCKED")) << "the count restarted, so only eyeshadow's key is written again";
  EXPECT_EQ(available(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(UnlockRule, EachCountWritesItsKeyOrNothing) {
  const std::pair<int, const char*> cases[] = {
      {0, nullptr}, {1, "LEVEL_3_LOCKED"}, {2, "LEVEL_4_LOCKED"}, {3, "LEVEL_4_LOCKED"}, {4, nullptr}};
  for (auto [count, key] : cases) {
    // Assigns into the same object, so the pointer installed in SetUp stays valid while the stored
    // keys are emptied for each count.
    prefs = eng::Prefs();
    GameManager::Instance().selUnlockCount = count;
    game::packingNextUnlockAndLoad();
    // Counting the stored values also catches an extra key written beside the expected one.
    EXPECT_EQ(prefs.values().size(), key ? 1u : 0u) << count;
    if (key) {
      EXPECT_EQ(prefs.getInt(key), 1) << count;
    }
  }
}

TEST(SceneFlow, MoldColoringLeadsToBottlingOnlyForNailPolish) {
  const std::pair<int, int> cases[] = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 6}};
  for (auto [product, scene] : cases) EXPECT_EQ(game::sceneAfterMoldColoring(product), scene) << product;
}

TEST(ProductionReset, BothVersionsClearTheProductAndOnlyTheMenuClearsTheBottle) {
  // The singleton and the statics keep their values between passes, so each pass fills them all
  // again before resetting.
  for (auto version : {game::ResetVersion::MainMenu, game::ResetVersion::Checkout}) {
    auto& gm = GameManager::Instance();
    gm.currentaddnumber = 0;
    gm.kitPack = 2;
    gm.selBtn = 4;
    gm.moldInFridge = 3;
    gm.selUnlockCount = 2;
    gm.currentaddnumber = 5;
    s1_Lipstick::moldNumber = {1, 2, 3};
    s6_Shop::itemNmbr = {4, 5};
    s5_Nailpolish::bottleCheck = 3;
    Sel::selUnlockCount = 1;
    game::productionReset(version);
    EXPECT_EQ(gm.kitPack + gm.selBtn + gm.moldInFridge + gm.selUnlockCount, 0);
    EXPECT_EQ(gm.currentaddnumber, 5) << "not part of the reset";
    EXPECT_TRUE(s1_Lipstick::moldNumber.empty());
    EXPECT_TRUE(s6_Shop::itemNmbr.empty());
    const bool menu = version == game::ResetVersion::MainMenu;
    // The bottle check and Sel's own count survive a checkout with the values set above, 3 and 1.
    EXPECT_EQ(s5_Nailpolish::bottleCheck, menu ? 0 : 3);
    EXPECT_EQ(Sel::selUnlockCount, menu ? 0 : 1);
  }
}

}  // namespace
