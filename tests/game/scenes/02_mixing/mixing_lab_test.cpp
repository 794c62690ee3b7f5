/*
 * Runs the mixing lab from scene start to the "next" button and checks what a visit sets up, logs
 * and leaves behind. A visit begins with a product, pours its ingredients as their drags become
 * available, then mixes, heats and fills three molds. The tests with a loop restart the fixture by
 * hand for each product, so that every pass gets a fresh scene. Progress is judged mainly by the
 * log: steps reduces it to known phrases whose order can be compared as a whole. The remaining
 * tests stop at single pours to check limits, sinking sprites and the dropper.
 */
#include "game/scenes/02_mixing/mixing_lab.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/scenes/02_mixing/mixing_drag.h"
#include "tests/game/scenes/02_mixing/lab_scene.h"

namespace {

using lab_test::LabScene;

// The step lines of the log, in order.
std::vector<std::string> steps(const testing_support::LogCapture& log) {
  // No phrase here is the tail of another after a space, so a log line adds at most one step.
  static const std::vector<std::string> known = {
      "water poured",        "green chem poured",     "oil poured",     "transparent chem poured",  "end",
      "final mixture ready", "starts mini game here", "mini game done", "mold filled with mixture", "scene completed"};
  std::vector<std::string> out;
  for (auto& line : log.lines)
    for (auto& k : known)
      if (line.size() >= k.size() && line.compare(line.size() - k.size(), k.size(), k) == 0 &&
          (line.size() == k.size() || line[line.size() - k.size() - 1] == ' '))
        out.push_back(k);
  return out;
}

bool playing(const std::string& name) {
  return eng::findObject(name)->getComponent<eng::ParticleSystem>()->isPlaying();
}

TEST_F(LabScene, SceneStartShowsTheChosenSetAndStartsCountingFromZero) {
  for (int product = 1; product <= 4; ++product) {
    SCOPED_TRACE("product " + std::to_string(product));
    // Called by hand to restart the scene within one test. The pair keeps the framework's own
    // SetUp and TearDown balanced.
    TearDown();
    SetUp();
    // The counter is static and outlives a scene, so it is set after the restart and before begin,
    // which has to bring it back to 0.
    MixingLab::itemCounter = 2;  // left over from a visit that ended mid-way
    begin(product);
    EXPECT_EQ(MixingLab::itemCounter, 0);
    for (int n = 1; n <= 4; ++n) {
      const std::string num = std::to_string(n);
      for (const std::string& set : {"items_selection" + num, "items" + num + "_particles", "bowl" + num})
        EXPECT_EQ(eng::findObject(set) != nullptr, n == product) << set;
    }
    // Nail polish uses the second rack and filled mold; the other three products share the first.
    const bool bottles = product == game::kNailPolish;
    EXPECT_EQ(eng::findObject("rack1") != nullptr, !bottles);
    EXPECT_EQ(eng::findObject("actualMold1") != nullptr, !bottles);
    EXPECT_EQ(eng::findObject("rack2") != nullptr, bottles);
    EXPECT_EQ(eng::findObject("actualMold2") != nullptr, bottles);
    EXPECT_EQ(game::spriteOf(obj("bg")).sprite, "backgrounds/bg" + std::to_string(product));
    for (const char* b : {"Start", "valve1", "valve2", "valve3", "valve4"}) EXPECT_FALSE(tapEnabled(b)) << b;

    // The counter goes from 0 to 1 when the first ingredient is offered, not when the scene
    // starts.
    ASSERT_TRUE(runUntil([&] { return hasDrag("item1"); }, 2));
    EXPECT_EQ(MixingLab::itemCounter, 1);
    EXPECT_NEAR(obj("item3").transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(playing("p1"));
    EXPECT_FALSE(hasDrag("item2"));
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

TEST_F(LabScene, ALabEnteredWithoutAProductRunsLipstick) {
  begin(game::kProductNone);  // started on its own, past the selection screen
  // The fallback is written into the order itself, so whatever reads the product later finds
  // lipstick too.
  EXPECT_EQ(game::Order::get().product, game::kLipstick);
  EXPECT_NE(eng::findObject("items_selection1"), nullptr);
  EXPECT_EQ(game::spriteOf(obj("bg")).sprite, "backgrounds/bg1");
  pour(1);
  ASSERT_TRUE(runUntil([&] { return log.contains("water poured"); }, 6));
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(LabScene, EachProductRunsFromTheFirstIngredientToNext) {
  struct Case {
    int product;
    std::vector<std::string> steps;
  };
  const std::vector<std::string> molds(3, "mold filled with mixture");
  // Takes the list by value, because the three mold lines and the closing line are appended to it.
  auto with = [&](std::vector<std::string> head) {
    head.insert(head.end(), molds.begin(), molds.end());
    head.push_back("scene completed");
    return head;
  };
  // The rows differ where the products do: lipstick pours no oil, blush has the repair game in
  // place of "final mixture ready", and nail polish has no "end" because its dropper finishes the
  // stage.
  const Case cases[] = {
      {game::kLipstick, with({"water poured", "green chem poured", "end", "final mixture ready"})},
      {game::kBlushOn,
       with({"water poured", "green chem poured", "oil poured", "end", "starts mini game here", "mini game done"})},
      {game::kEyeshadow, with({"water poured", "green chem poured", "oil poured", "end", "final mixture ready"})},
      {game::kNailPolish,
       with({"water poured", "green chem poured", "transparent chem poured", "final mixture ready"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("product " + std::to_string(c.product));
    TearDown();
    SetUp();
    begin(c.product);
    pourAll();
    // A failed ASSERT inside a helper returns only from that helper, so the test has to look for
    // it and stop here itself.
    ASSERT_FALSE(HasFatalFailure());
    // The other products count on to 4 once their pours are over; nail polish stays at its third
    // ingredient.
    EXPECT_EQ(MixingLab::itemCounter, c.product == game::kNailPolish ? 3 : 4);
    EXPECT_EQ(alpha("pointer1"), 1.0f);
    mixAndHeat();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NEAR(obj("Main Camera").transform().position().x, 4.8f, 1e-4f);
    EXPECT_GT(height("Lipstick mix"), 0.79f);
    // The numbers are out of order on purpose of the check below: the order must keep the molds as
    // chosen, not sorted.
    chooseMolds({4, 8, 1});
    for (int m = 0; m < 3; ++m) fillOne();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(runUntil([&] { return log.contains("scene completed"); }, 10));
    // Comparing whole lists also catches a step that is repeated, extra or out of place.
    EXPECT_EQ(steps(log), c.steps);
    EXPECT_EQ(game::Order::get().molds, (std::vector<int>{4, 8, 1}));

    run(1);  // "next" has scaled in; its arrow bobs
    EXPECT_NEAR(obj("next").transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(playing("endtask"));
    tap("next");
    // The tap only queues the scene change, so the lab is still loaded while this is checked.
    EXPECT_TRUE(engine->scenes().hasPending());
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

TEST_F(LabScene, AFillRowAlreadyAboveItsLimitEndsAtOnceWithItsWholeEnding) {
  begin(game::kLipstick);
  // 0.3 is already past the limit before the pour begins, so the fill has nothing to add but must
  // still go through its ending.
  game::setDrawnSize(obj("cheminbowl"), {1.28f, 0.3f});  // limit 0.25
  ASSERT_TRUE(runUntil([&] { return hasDrag("item1"); }, 2));
  dragTo("item1", kBowl);
  release();
  // Stops between tilt and ending, so that the pouring state can be seen before the next wait
  // finishes it.
  ASSERT_TRUE(runUntil([&] { return playing("par1"); }, 2)) << log.all();  // tilted, pouring
  EXPECT_EQ(loopClip(), "dripping");
  EXPECT_TRUE(obj("obj1pic").activeSelf());
  audio->clearEvents();

  ASSERT_TRUE(runUntil([&] { return log.contains("water poured"); }, 1));
  EXPECT_FLOAT_EQ(height("cheminbowl"), 0.3f);  // not a frame of growth
  EXPECT_FALSE(playing("par1"));
  EXPECT_EQ(loopClip(), "");
  EXPECT_TRUE(playing("task"));
  EXPECT_EQ(audio->count(eng::RecordingAudio::Event::Start, "cheer_great"), 1);
  EXPECT_TRUE(obj("item1pic").activeSelf());
  EXPECT_EQ(eng::findObject("obj1pic"), nullptr);

  // It turns back, jumps away and the next ingredient is offered.
  ASSERT_TRUE(runUntil([&] { return hasDrag("item2"); }, 3));
  EXPECT_NEAR(obj("item1").transform().eulerAngles().z, 0.0f, 1e-3f);
  EXPECT_NEAR(obj("item1").transform().localPosition().x, -12.0f, 1e-4f);
}

TEST_F(LabScene, FrontSpritesSinkWithTheirPourButNotBelowNothing) {
  begin(game::kNailPolish);
  // The front is only 0.05 high while the water rises to 0.41, so it runs out long before the pour
  // ends and has to stay at 0.
  game::setDrawnSize(obj("item1front"), {0.34f, 0.05f});  // the water takes about 4 s at 0.1 per s
  pour(1);
  ASSERT_TRUE(runUntil([&] { return log.contains("water poured"); }, 8));
  EXPECT_GT(height("cheminbowl"), 0.41f);
  // One frame at 60 per second adds 0.1 / 60, about 0.0017, so the layer may end between 0.41 and
  // roughly 0.4118.
  EXPECT_LT(height("cheminbowl"), 0.41f + 0.1f / 60 + 1e-4f);
  EXPECT_EQ(height("item1front"), 0.0f);
  EXPECT_FLOAT_EQ(game::drawnSize(obj("item1front")).x, 0.34f);
}

TEST_F(LabScene, TheNailPolishDropperPoursAndEndsTheStageWithoutEnd) {
  begin(game::kNailPolish);
  pour(1);
  pour(2);
  ASSERT_FALSE(HasFatalFailure());
  // For the third ingredient the dropper inside the bottle gets the drag, not the bottle item3.
  ASSERT_TRUE(runUntil([&] { return hasDrag("item3front"); }, 10));
  EXPECT_TRUE(log.contains("item 3 drag changes"));
  EXPECT_EQ(alpha("pointer_dropper"), 1.0f);
  EXPECT_FALSE(playing("p3"));

  // A first try that misses: back home, its liquid back at order 10.
  const glm::vec3 home = obj("item3front").transform().position();
  // x = 0 lies well to the right of the bowl, so this drop does not count.
  dragTo("item3front", {0, 1});
  EXPECT_EQ(alpha("pointer"), 1.0f);
  EXPECT_EQ(alpha("pointer_dropper"), 0.0f);
  EXPECT_EQ(order("item3front"), 60);
  release();
  EXPECT_EQ(obj("item3front").transform().position(), home);
  EXPECT_EQ(order("dropperLiquid"), 10);  // 9 in the scene
  EXPECT_EQ(alpha("pointer_dropper"), 1.0f);

  dragTo("item3front", kBowl);
  // The dropper is taken on reaching the bowl, with the finger still down: drag and collider are
  // already gone before the release.
  EXPECT_FALSE(hasDrag("item3front"));
  EXPECT_EQ(obj("item3front").getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(order("item3front"), 16);
  EXPECT_EQ(loopClip(), "dripping");
  // Letting go now must not send the dropper home; the pour carries on until Start can be tapped.
  release();
  ASSERT_TRUE(runUntil([&] { return tapEnabled("Start"); }, 10));
  EXPECT_TRUE(log.contains("transparent chem poured"));
  EXPECT_GT(height("oilinbowl"), 0.15f);
  EXPECT_EQ(alpha("pointer1"), 1.0f);
  EXPECT_EQ(MixingLab::itemCounter, 3);
  const auto lines = steps(log);
  // steps accepts "end" only as the last word of a line, so longer words containing it do not
  // disturb the zero.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "end"), 0);
  // The whole bottle leaves, although only its dropper was dragged.
  EXPECT_NEAR(obj("item3").transform().localPosition().x, -12.0f, 1e-4f);
}

}  // namespace
