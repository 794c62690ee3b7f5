/*
 * Checks which products are open, which key a packed product writes, which scene follows the mold
 * colouring and what a reset of the order clears. The order is one shared object and the current
 * prefs are a shared pointer, so the fixture resets the first and points the second at its own
 * store before each of its tests. Packing raises the count in the order, the unlock rule turns
 * that count into a key, and the test then asks which products are available.
 */
#include "game/frame/game_rules.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "game/frame/order.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "game/scenes/06_bottling/bottling_line.h"
#include "game/scenes/07_shop/shop_floor.h"

namespace {

class UnlockRule : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::setCurrent(&prefs);
    game::Order::get().reset(game::Order::From::MainMenu);
  }
  // The store is a member of the fixture, so the shared pointer is cleared before the store is
  // destroyed.
  void TearDown() override { eng::Prefs::setCurrent(nullptr); }

  // One product packed: the box tap counts it, then "next".
  void packOneProduct() {
    // The count has to rise before the call, because the rule picks its key from it: 1 writes
    // LEVEL_3_LOCKED, 2 writes LEVEL_4_LOCKED.
    game::Order::get().productsPacked += 1;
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
  // Despite the names, 1 in a key means open. Products 1 and 2 are available even while their keys
  // read 0.
  for (auto key : {"LEVEL_1_LOCKED", "LEVEL_2_LOCKED", "LEVEL_3_LOCKED", "LEVEL_4_LOCKED"})
    EXPECT_EQ(prefs.getInt(key), 0) << key;
  EXPECT_EQ(available(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(UnlockRule, FirstPackedProductOpensEyeshadowSecondOpensNailPolish) {
  packOneProduct();
  EXPECT_EQ(prefs.getInt("LEVEL_3_LOCKED"), 1);
  EXPECT_FALSE(prefs.hasKey("LEVEL_4_LOCKED"));
  EXPECT_EQ(available(), (std::vector<bool>{true, true, true, false}));
  packOneProduct();  // without passing the main menu
  EXPECT_EQ(prefs.getInt("LEVEL_4_LOCKED"), 1);
  EXPECT_EQ(available(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(UnlockRule, TheMainMenuRestartsTheCount) {
  packOneProduct();
  game::Order::get().reset(game::Order::From::MainMenu);
  packOneProduct();
  EXPECT_FALSE(prefs.hasKey("LEVEL_4_LOCKED")) << "the count restarted, so only eyeshadow's key is written again";
  EXPECT_EQ(available(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(UnlockRule, EachCountWritesItsKeyOrNothing) {
  const std::pair<int, const char*> cases[] = {
      {0, nullptr}, {1, "LEVEL_3_LOCKED"}, {2, "LEVEL_4_LOCKED"}, {3, "LEVEL_4_LOCKED"}, {4, nullptr}};
  for (auto [count, key] : cases) {
    // Assigning in place empties the store but keeps its address, so the pointer set in SetUp
    // stays valid and the size below counts this round's key alone.
    prefs = eng::Prefs();
    game::Order::get().productsPacked = count;
    game::packingNextUnlockAndLoad();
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

TEST(OrderReset, BothVersionsClearTheProductAndOnlyTheMenuClearsTheBottle) {
  for (auto version : {game::Order::From::MainMenu, game::Order::From::Checkout}) {
    // The same object that Order::get() returns below, so both spellings fill and check one order.
    auto& gm = game::Order::get();
    gm.rateOffers = 0;
    gm.kitInBox = 2;
    gm.product = 4;
    gm.fridgeSlot = 3;
    gm.productsPacked = 2;
    gm.rateOffers = 5;
    game::Order::get().molds = {1, 2, 3};
    game::Order::get().cart = {4, 5};
    game::Order::get().bottle = 3;
    game::Order::get().colours = {eng::Color{1, 0, 0, 1}};
    game::Order::get().reset(version);
    EXPECT_EQ(gm.kitInBox + gm.product + gm.fridgeSlot + gm.productsPacked, 0);
    EXPECT_EQ(gm.rateOffers, 5) << "not part of the reset";
    EXPECT_EQ(gm.colours.size(), 1u) << "not part of the reset";
    EXPECT_TRUE(game::Order::get().molds.empty());
    EXPECT_TRUE(game::Order::get().cart.empty());
    const bool menu = version == game::Order::From::MainMenu;
    EXPECT_EQ(game::Order::get().bottle, menu ? 0 : 3);
  }
}

}  // namespace
