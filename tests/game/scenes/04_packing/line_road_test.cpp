// Products 1 to 3 from the fridge through packing back to the selection, as a
// child plays them, and what the unlock keys say afterwards.
#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "tests/game/scenes/04_packing/line_scenes.h"

namespace {

using line_test::LineScenes;

// Plays whole products on top of LineScenes, whose loader builds the packing line when the
// fridge's "next" asks for it.
class Road : public LineScenes {
 protected:
  // From the fridge's start to the selection screen's load.
  void finishProduct(int product, const std::vector<int>& molds) {
    // Emptied for each product, since the checks below compare the whole list of loads and a test
    // may play several products.
    loaded.clear();
    beginFridge(product, molds);
    freezeAll();
    // A fatal failure inside a helper returns only from that helper, so it has to be asked for
    // here to stop the run.
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> frozen;
    // Read before "next" is tapped, while the fridge's objects are the ones being looked up. With
    // molds {7, 2, 5}, "mold1" must show the picture ending in mold7.
    for (int m = 1; m <= 3; ++m) frozen.push_back(sprite("mold" + std::to_string(m)));
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(frozen[i], "s1_Lipstick/Lipstick Mixing/mold" + std::to_string(molds[i]));
    tap("next");
    frame();
    ASSERT_EQ(loaded, std::vector<int>{game::kScenePacking});
    frame();  // the packing line's start
    packAll();
    ASSERT_FALSE(HasFatalFailure());
    tap("next");
    frame();
    EXPECT_EQ(loaded, (std::vector<int>{game::kScenePacking, game::kSceneSelection}));
    EXPECT_TRUE(game::Order::get().molds.empty());
  }
  std::vector<bool> available() {
    std::vector<bool> out;
    // Index 0 of the result is product 1, so {true, true, true, false} means that only product 4
    // is still closed.
    for (int p = 1; p <= 4; ++p) out.push_back(game::productAvailable(p));
    return out;
  }
};

TEST_F(Road, EachProductRunsFromTheFridgeToTheSelectionAndOpensEyeshadow) {
  struct Case {
    int product;
    std::vector<int> molds;
  };
  const Case cases[] = {{game::kLipstick, {7, 2, 5}}, {game::kBlushOn, {1, 9, 3}}, {game::kEyeshadow, {6, 4, 8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("product " + std::to_string(c.product));
    // Each case starts from a fresh world, prefs folder and order; otherwise productsPacked would
    // read 2 at the second case instead of 1.
    TearDown();
    SetUp();
    finishProduct(c.product, c.molds);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(game::Order::get().productsPacked, 1);
    EXPECT_EQ(eng::Prefs(prefsDir.string()).getInt("LEVEL_3_LOCKED"), 1);  // also on the next run
    EXPECT_EQ(available(), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

TEST_F(Road, TheSecondProductOfAVisitOpensNailPolishAndTheThirdWritesItAgain) {
  finishProduct(game::kLipstick, {1, 2, 3});
  // One packed product is not enough to write this key; the second one is.
  EXPECT_FALSE(prefs->hasKey("LEVEL_4_LOCKED"));
  finishProduct(game::kEyeshadow, {4, 5, 6});
  EXPECT_EQ(available(), (std::vector<bool>{true, true, true, true}));
  prefs->deleteKey("LEVEL_4_LOCKED");  // to see the third product write it
  finishProduct(game::kBlushOn, {7, 8, 9});
  EXPECT_EQ(game::Order::get().productsPacked, 3);
  // A second Prefs on the same folder reads what was stored there, not what the running game holds
  // in memory.
  eng::Prefs stored(prefsDir.string());
  EXPECT_EQ(stored.getInt("LEVEL_4_LOCKED"), 1);
  EXPECT_EQ(stored.getInt("LEVEL_3_LOCKED"), 1);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
