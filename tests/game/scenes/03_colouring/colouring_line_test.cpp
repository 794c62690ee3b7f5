/*
 * Plays the colouring line for the four products and for unusual starts and taps. Tests call begin
 * with a product and molds, tap the colour buttons, and compare Order, sprites, log lines and the
 * recorded scene load with tables of expected values. Kit products go on through the machine and
 * the pack button, while nail polish runs straight to the next button. Tests that loop over cases
 * call TearDown and SetUp themselves, so each case gets its own world.
 */
#include "game/scenes/03_colouring/colouring_line.h"

#include <gtest/gtest.h>

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "tests/game/scenes/03_colouring/colour_scene.h"

namespace {

using colour_test::ColourScene;

// The colours of the six buttons.
const eng::Color kButton[7] = {{},
                               {1, 0.7f, 0.4f, 1},
                               {1, 0.3f, 0.7f, 1},
                               {1, 0.2f, 0.9f, 1},
                               {1, 0.1f, 0.1f, 1},
                               {0.2f, 0.3f, 0.9f, 1},
                               {0.9f, 0.9f, 0.3f, 1}};

// The step lines of the log, in order.
std::vector<std::string> steps(const testing_support::LogCapture& log) {
  static const std::vector<std::string> known = {"final mixture ready",
                                                 "mold pos",
                                                 "scene completed",
                                                 "end of nail polish filling",
                                                 "end of nail other filling",
                                                 "1",
                                                 "2",
                                                 "3",
                                                 "nail polish bottle filling done"};
  // A step counts only as the whole line or as its tail after a space, so a line may carry a
  // prefix. A line ending in " 1" gives "1", while one ending in "11" gives nothing. No known step
  // is such a tail of another, so a line adds at most one entry.
  std::vector<std::string> out;
  for (auto& line : log.lines)
    for (auto& k : known)
      if (line.size() >= k.size() && line.compare(line.size() - k.size(), k.size(), k) == 0 &&
          (line.size() == k.size() || line[line.size() - k.size() - 1] == ' '))
        out.push_back(k);
  return out;
}

TEST_F(ColourScene, EachProductRunsFromSceneStartToItsNextScene) {
  struct Case {
    int product;
    std::vector<int> molds;
    std::vector<std::string> steps;
    std::string nextScene;
  };
  // Three rounds, where the last set-down reports the finished scene in place of another "mold
  // pos".
  const std::vector<std::string> kit = {"final mixture ready", "mold pos",       "final mixture ready", "mold pos",
                                        "final mixture ready", "scene completed"};
  const Case cases[] = {
      {game::kLipstick, {4, 8, 1}, kit, "s5"},
      {game::kBlushOn, {9, 2, 6}, kit, "s5"},
      {game::kEyeshadow, {3, 5, 7}, kit, "s5"},
      {game::kNailPolish,
       {3, 1, 2},
       {"end of nail polish filling", "1", "end of nail other filling", "2", "end of nail other filling", "3",
        "nail polish bottle filling done"},
       "s6"},
  };
  const int chosen[3] = {2, 5, 6};
  for (const Case& c : cases) {
    SCOPED_TRACE("product " + std::to_string(c.product));
    // The fixture has already set up a world before the body runs, so even the first pass starts
    // by taking one down.
    TearDown();
    SetUp();
    game::Order::get().colours = {kButton[1], kButton[1]};  // left by the last product made
    begin(c.product, c.molds);
    for (int num : chosen) colourMold(num);
    ASSERT_FALSE(HasFatalFailure());
    // Nail polish has no packing step, so waiting for the pack button would run into the time
    // limit.
    if (c.product != game::kNailPolish) {
      ASSERT_TRUE(runUntil([&] { return tapEnabled("Btn"); }, 40)) << log.all();
      tap("Btn");
      EXPECT_FALSE(tapEnabled("Btn"));
      EXPECT_EQ(alpha("pointer"), 0.0f);
    }
    ASSERT_TRUE(runUntil([&] { return obj("next").transform().localScale().x > 0.999f; }, 10));
    run(0.6);
    EXPECT_EQ(steps(log), c.steps);
    // Exactly three entries in tap order: the two colours left in Order before begin must be gone.
    EXPECT_EQ(game::Order::get().colours,
              (std::vector<eng::Color>{kButton[chosen[0]], kButton[chosen[1]], kButton[chosen[2]]}));
    EXPECT_EQ(game::Order::get().lastColourButton, chosen[2]);
    EXPECT_EQ(game::Order::get().lastColour, kButton[chosen[2]]);
    EXPECT_EQ(log.count("in else"), 1u);  // the loading bar ran once, for the first mold
    EXPECT_TRUE(playing("endtask"));
    if (c.product != game::kNailPolish) {
      // Kits are numbered like their products, and only the chosen one may still be found.
      for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(eng::findObject("lipstickKit" + std::to_string(p)) != nullptr, p == c.product) << p;
      // Slot i joins the i-th tap with the i-th mold. For lipstick, slot 1 has the colour of
      // button 2 on the art of mold 4, and the empty shape under it is hidden.
      for (int i = 1; i <= 3; ++i) {
        const std::string slot = std::to_string(i);
        const std::string mold = std::to_string(c.molds[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(color("shape" + slot), kButton[chosen[i - 1]]) << slot;
        EXPECT_EQ(sprite("shape" + slot), "s1_Lipstick/Lipstick Mixing/color" + mold);
        EXPECT_EQ(alpha("moldShape" + slot), 0.0f);
        EXPECT_EQ(sprite("moldShape" + slot), "s2_MoldColors/Kits/Lipstick Kit/Moulds/shape" + mold);
      }
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
    tap("next");
    frame();
    EXPECT_EQ(loaded, c.nextScene);
    // The refused load leaves the controller alive, so its index can still be read here.
    EXPECT_EQ(colours().arrayIndexCount, 0);
  }
}

TEST_F(ColourScene, TheLoadingCoverComesOnlyWithTheFirstStartOfAVisit) {
  begin(game::kLipstick, {1, 2, 3});
  EXPECT_TRUE(obj("loadingCover").activeSelf());
  EXPECT_TRUE(colours().isOk);
  // Cleared by the first start; this is what keeps later starts from showing the cover.
  EXPECT_FALSE(colours().checkAd);
  ASSERT_TRUE(runUntil([&] { return !colours().isOk; }, 5));
  EXPECT_EQ(eng::findObject("loadingCover"), nullptr);

  colours().arrayIndexCount = 1;  // the start that follows the first mold's placing
  // Runs the start directly. It must not bring back the cover, raise isOk or log the loading bar a
  // second time.
  colours().reFillColor();
  run(1);
  EXPECT_EQ(eng::findObject("loadingCover"), nullptr);
  EXPECT_FALSE(colours().isOk);
  EXPECT_EQ(log.count("in else"), 1u);
}

TEST_F(ColourScene, TheColourFadesInOverThirtyFourStepsOfThree) {
  begin(game::kLipstick, {5, 6, 7});
  ASSERT_TRUE(runUntil([&] { return tapEnabled("Button4"); }, 3));
  tap("Button4");
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(tapEnabled("Button" + std::to_string(i))) << i;
  // The tap sets the colour at once but leaves alpha at 0; the fade then raises alpha alone, while
  // the particles have the full colour from the start.
  EXPECT_EQ(color("colorMold"), (eng::Color{1, 0.1f, 0.1f, 0}));
  auto& par = *obj("moldPar").getComponent<eng::ParticleSystem>();
  EXPECT_EQ(par.startColor, kButton[4]);
  EXPECT_EQ(par.sortingOrder, 8);
  EXPECT_TRUE(par.isPlaying());

  // Alpha is compared once per frame, so two steps in one frame would count as one; a count of 34
  // also shows that they came in separate frames.
  int changes = 0;
  int frames = 0;
  float last = alpha("colorMold");
  while (!log.contains("final mixture ready") && frames < 600) {
    frame();
    ++frames;
    if (alpha("colorMold") != last) ++changes;
    last = alpha("colorMold");
  }
  EXPECT_EQ(changes, 34);
  // The steps are 0.03 and stop once alpha is past 1: 33 of them give 0.99, the 34th gives 1.02.
  // The uncoloured mix loses the same amount and ends at 1 - 1.02 = -0.02.
  EXPECT_NEAR(alpha("colorMold"), 1.02f, 1e-4f);
  EXPECT_NEAR(alpha("moldMix"), -0.02f, 1e-4f);
  EXPECT_GE(frames / 60.0, 3.9 - 1e-6);
  EXPECT_FALSE(par.isPlaying());
}

TEST_F(ColourScene, NailPolishBottlesFillToTheirOwnHeights) {
  // One row per bottle: the drawn width, the height the colour has to pass, and the places of the
  // colour and of the uncoloured polish.
  struct Bottle {
    int mold;
    float width, limit;
    glm::vec3 fillAt;
    glm::vec3 polishAt;  // the bottle's first child while its colour is chosen
    float startHeight;
  };
  const Bottle bottles[] = {
      {3, 0.89f, 0.94f, {-0.014f, -0.566f, 0}, {0.09f, -0.56f, 0}, 0.1f},  // the tall bottle, first
      {2, 0.72f, 0.8f, {0.01f, -0.54f, 0}, {0, -0.56f, 0}, 0},
      {1, 0.72f, 0.8f, {0.01f, -0.54f, 0}, {0, -0.56f, 0}, 0},  // keeps the place the second gave it
  };
  begin(game::kNailPolish, {3, 2, 1});
  EXPECT_FALSE(tapEnabled("Button3"));  // not while the first bottle slides in
  for (const Bottle& b : bottles) {
    SCOPED_TRACE("mold " + std::to_string(b.mold));
    ASSERT_TRUE(runUntil([&] { return tapEnabled("Button3"); }, 10));
    eng::GameObject& bottle = obj("actualMold2");
    EXPECT_EQ(sprite("actualMold2"), "s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold" + std::to_string(b.mold));
    EXPECT_EQ(sprite("moldMix"), "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/fill" + std::to_string(b.mold));
    EXPECT_EQ(bottle.children().front()->transform().localPosition(), b.polishAt);
    EXPECT_EQ(alpha("moldMix"), 1.0f);
    EXPECT_FLOAT_EQ(drawn("colorMold").y, b.startHeight);
    tap("Button3");
    // Bottles draw the pour at order 4, where the lipstick mold has it at 8.
    EXPECT_EQ(obj("moldPar").getComponent<eng::ParticleSystem>()->sortingOrder, 4);
    ASSERT_TRUE(runUntil([&] { return !playing("moldPar"); }, 6));
    EXPECT_FLOAT_EQ(drawn("colorMold").x, b.width);
    // The height ends with the first step past the limit, so it overshoots by at most one step of
    // 0.03: a limit of 0.8 allows up to 0.83. The small extra term covers float rounding.
    EXPECT_GT(drawn("colorMold").y, b.limit);
    EXPECT_LE(drawn("colorMold").y, b.limit + 0.03f + 1e-4f);
    EXPECT_EQ(localPos("colorMold"), b.fillAt);
    EXPECT_EQ(color("colorMold"), kButton[3]);
  }
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(ColourScene, AButtonNumberOutsideTheSixIsReportedAndTheButtonsStay) {
  begin(game::kLipstick, {1, 2, 3});
  ASSERT_TRUE(runUntil([&] { return tapEnabled("Button1"); }, 3));
  // Neither 0 nor 7, so a rejected tap that still stored its number would show.
  game::Order::get().lastColourButton = 2;
  // The nearest numbers on either side of the valid range 1 to 6. Each must add one error and
  // leave the buttons and the hint as they were.
  for (int bad : {0, 7}) {
    colours().tapBtn(bad);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(tapEnabled("Button" + std::to_string(i))) << bad << " " << i;
    EXPECT_EQ(alpha("pointer_1"), 1.0f);
  }
  EXPECT_EQ(game::Order::get().lastColourButton, 2);
  EXPECT_TRUE(game::Order::get().colours.empty());
  EXPECT_FALSE(playing("moldPar"));
  EXPECT_EQ(errors().size(), 2u);
  colourMold(1);  // a real colour still pours
}

TEST_F(ColourScene, ASceneStartedWithoutTheLabRunsLipstickWithThreeMolds) {
  struct Case {
    std::vector<int> given, used;
  };
  // Molds already given keep their place and the list is filled up to three with the lowest
  // numbers not yet in it: {2} gets 1, skips 2 and gets 3.
  const Case cases[] = {{{}, {1, 2, 3}}, {{2}, {2, 1, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.given.size()) + " molds");
    TearDown();
    SetUp();
    begin(game::kProductNone, c.given);
    EXPECT_EQ(game::Order::get().product, game::kLipstick);
    EXPECT_EQ(game::Order::get().molds, c.used);
    EXPECT_NE(eng::findObject("lipstickKit1"), nullptr);
    EXPECT_EQ(sprite("actualMold1"), "s1_Lipstick/Lipstick Mixing/mold" + std::to_string(c.used[0]));
    // One report for the whole start, whether one mold or none was given.
    EXPECT_EQ(errors().size(), 1u);
  }
}

}  // namespace
