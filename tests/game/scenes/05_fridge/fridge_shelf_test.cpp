/*
 * Plays the fridge scene from opening the lid to leaving for the packing scene. Tapping the lid
 * starts a cycle in which one mold slides in, is dragged into the slot whose number matches the
 * order's fridgeSlot, and is then put back at the start of the line to stand for the next mold.
 * After the third the lid is tapped again, the ice builds up and the arrow to the next scene
 * appears. The mold numbers and colours come from the shared order, so tests set them before the
 * scene starts.
 */
#include "game/scenes/05_fridge/fridge_shelf.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/scenes/05_fridge/fridge_drag.h"
#include "tests/game/scenes/04_packing/line_scenes.h"

namespace {

using eng::GameObject;
using line_test::LineScenes;

// Where the mold stops on the belt. Tests compare it with local and world positions alike, so the
// mold's parent must add no offset.
constexpr glm::vec3 kOffered = {-0.09f, -1.9f, 0};

// The number of the slot now being filled: 0 before the first mold comes, 1 to 3 during play, and
// 4 when all three are in.
int moldInFridge() { return game::Order::get().fridgeSlot; }

class Fridge : public LineScenes {
 protected:
  // The lid tapped, the first mold ready to drag.
  void openWithFirstMold(std::vector<int> molds = {4, 8, 2}) {
    // The mold list must go in with the start of the scene; the lid is tapped next, as no mold
    // comes before that.
    beginFridge(game::kLipstick, std::move(molds));
    tap("lid");
    ASSERT_TRUE(runUntil([&] { return has<FridgeDrag>("actualMold"); }, 3));
  }
  bool playing(const std::string& name) { return obj(name).getComponent<eng::ParticleSystem>()->isPlaying(); }
  int started(const std::string& clip) { return audio->count(eng::RecordingAudio::Event::Start, clip); }
  // A missing collider and a disabled one both give false, so this cannot tell a slot that is not
  // yet live from one already used up.
  bool colliderOn(const std::string& name) {
    auto* box = obj(name).getComponent<eng::BoxCollider>();
    return box && box->enabled();
  }
};

// The scene asks for the popup at every start, and the popup decides by itself. The test therefore
// varies the stored numbers and not the way the scene is entered.
TEST_F(Fridge, SceneStartSetsUpAndAsksTheRatePopupWhichDecidesByItsOwnConditions) {
  struct Case {
    int events, runs;
    bool shown;
  };
  // The limits are set to 3 events and 2 runs. Exactly 3 and 2 is enough, while 3 with 1 run or 2
  // with 5 runs fails on one side.
  const Case cases[] = {{0, 1, false}, {3, 2, true}, {3, 1, false}, {2, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("events " + std::to_string(c.events) + " runs " + std::to_string(c.runs));
    TearDown();
    SetUp();
    // Conditions and stored numbers must be in place before beginFridge, because the question is
    // asked during the start.
    eng::RatePopup::get().setConditions({.minEvents = 3, .minRuns = 2});
    prefs->setInt("ratePopup.events", c.events);
    prefs->setInt("ratePopup.runs", c.runs);
    game::Order::get().fridgeSlot = 4;  // left over from an earlier visit
    beginFridge(game::kEyeshadow);
    EXPECT_EQ(moldInFridge(), 0);
    EXPECT_EQ(alpha("pointer1"), 1.0f);
    EXPECT_FLOAT_EQ(eng::Camera::main()->aspect, 1.5f);
    EXPECT_NE(eng::findObject("molds"), nullptr);
    EXPECT_EQ(eng::findObject("actualMoldB"), nullptr);
    EXPECT_EQ(eng::findObject("molds2"), nullptr);
    for (int m = 1; m <= 3; ++m) EXPECT_FALSE(colliderOn("col" + std::to_string(m))) << m;
    // It asks a grown-up first: the parental gate is what comes up.
    EXPECT_EQ(eng::findObject("parentalGate") != nullptr, c.shown);
    EXPECT_EQ(prefs->getInt("ratePopup.events"), c.events);  // asking counts nothing
  }
}

TEST_F(Fridge, TheLidOpensAndEachMoldMatchesItsSlot) {
  beginFridge(game::kLipstick, {4, 8, 2});
  tap("lid");
  EXPECT_FALSE(tapEnabled("lid"));
  EXPECT_EQ(alpha("pointer1"), 0.0f);
  // By the time the counter reaches 1 the lid has finished rolling up to 0.3 and the first mold is
  // already on its way.
  ASSERT_TRUE(runUntil([&] { return moldInFridge() == 1; }, 1));
  EXPECT_NEAR(obj("lid").transform().localScale().y, 0.3f, 1e-4f);
  EXPECT_TRUE(obj("Lines").getComponent<eng::Animator>()->enabled());
  EXPECT_EQ(sound().loopSource->clip, "belt");
  EXPECT_EQ(sprite("actualMold"), "s1_Lipstick/Lipstick Mixing/mold4");
  EXPECT_EQ(sprite("moldMix"), "s1_Lipstick/Lipstick Mixing/fill4");
  EXPECT_EQ(sprite("mold1"), "s1_Lipstick/Lipstick Mixing/mold4");
  EXPECT_EQ(sprite("moldMix1"), "s1_Lipstick/Lipstick Mixing/fill4");
  // Counts molds taken from the list, so it is 1 as soon as the first one is offered, before
  // anything has been dropped.
  EXPECT_EQ(fridge().arrayIndexCount, 1);
  EXPECT_FALSE(has<FridgeDrag>("actualMold"));  // not while it slides in

  ASSERT_TRUE(runUntil([&] { return has<FridgeDrag>("actualMold"); }, 2));
  EXPECT_EQ(obj("actualMold").transform().localPosition(), kOffered);
  EXPECT_TRUE(has<ScaleBtnEffect>("actualMold"));
  EXPECT_FALSE(obj("Lines").getComponent<eng::Animator>()->enabled());
  EXPECT_FALSE(sound().loopSource->isPlaying());
  // Compared as one list so that a failure shows the state of all three slots together.
  EXPECT_EQ((std::vector<bool>{colliderOn("col1"), colliderOn("col2"), colliderOn("col3")}),
            (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// Which slot takes the mold is decided by the slot's name and the counter, not by which collider
// happens to be on.
TEST_F(Fridge, OnlyTheCurrentSlotAcceptsTheMoldEvenWhenAnotherIsLive) {
  openWithFirstMold();
  // Slot 2's collider on by mistake: its name does not match the current slot.
  obj("col2").getComponent<eng::BoxCollider>()->setEnabled(true);
  dragTo("actualMold", slot(2));
  EXPECT_TRUE(has<FridgeDrag>("actualMold"));
  // The slot's check is still set, so the refused entry did not use up its one feedback.
  EXPECT_TRUE(obj("col2").getComponent<DropTarget>()->check);  // no feedback either
  EXPECT_EQ(started("cheer_great"), 0);
  EXPECT_FALSE(log.contains("crack2*******"));
  // The mold is still held here: a refusal does not end the drag, and the same movement can go on
  // to the right slot.
  moveTo(slot(1));
  frame();
  EXPECT_FALSE(has<FridgeDrag>("actualMold"));
  EXPECT_EQ(log.count("crack2*******"), 1u);
  EXPECT_EQ(moldInFridge(), 2);
  release();
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// One dragged object serves all three molds. Accepting it shows the slot's own mold, retires the
// slot, and sends the dragged one back to the start with the next picture.
TEST_F(Fridge, AnAcceptedMoldGoesIntoTheFridgeAndTheNextIsOffered) {
  openWithFirstMold();
  dragTo("actualMold", slot(1));
  release();
  GameObject& slotMold = *eng::findObject("mold1");
  EXPECT_EQ(slotMold.parent(), eng::findObject("fridge"));
  // The slot's object itself stays in the scene; it loses just the three components that let it
  // receive something.
  GameObject& col = obj("col1");
  EXPECT_EQ(col.getComponent<DropTarget>(), nullptr);
  EXPECT_EQ(col.getComponent<eng::Rigidbody>(), nullptr);
  EXPECT_EQ(col.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(alpha("pointer_1"), 0.0f);
  EXPECT_EQ(started("cheer_great"), 1);
  EXPECT_EQ(started("other"), 1);
  EXPECT_TRUE(playing("task"));
  // Put back at the start of the line, visible, and on its way again.
  EXPECT_EQ(alpha("actualMold"), 1.0f);
  EXPECT_EQ(alpha("moldMix"), 1.0f);
  EXPECT_LT(obj("actualMold").transform().localPosition().x, -10.0f);
  // The list is 4, 8, 2, so the second offer shows mold 8.
  EXPECT_EQ(sprite("actualMold"), "s1_Lipstick/Lipstick Mixing/mold8");
  // Without collider and pulse the mold cannot be picked up while it slides in; both come back
  // with the next offer.
  EXPECT_FALSE(has<eng::BoxCollider>("actualMold"));
  EXPECT_FALSE(has<ScaleBtnEffect>("actualMold"));
  // Gives the slot's mold time to finish popping in. That its final scale is 0.6 as well is a
  // coincidence of numbers.
  run(0.6);
  EXPECT_NEAR(slotMold.transform().localScale().x, 0.6f, 1e-3f);

  // The second offer gives the mold its collider and one pulse back.
  ASSERT_TRUE(runUntil([&] { return has<FridgeDrag>("actualMold"); }, 2));
  EXPECT_EQ(obj("actualMold").getComponent<eng::BoxCollider>()->size, glm::vec3(0.8f, 0.8f, 0.2f));
  // The pulse is added anew at each offer, so the count shows that the old one was really removed
  // and they do not pile up.
  EXPECT_EQ(obj("actualMold").getComponents<ScaleBtnEffect>().size(), 1u);
  EXPECT_TRUE(colliderOn("col2"));
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Fridge, AMoldDroppedShortReturnsWithASoundAndItsHintHidden) {
  openWithFirstMold();
  press({-0.09f, -1.9f});
  EXPECT_EQ(alpha("pointer_1"), 1.0f);
  // While held, the mold is at 60, its fill and colour one above it and the shine two above, so
  // the parts keep their layering over the rest of the scene.
  EXPECT_EQ((std::vector<int>{order("actualMold"), order("moldMix"), order("moldColour"), order("moldShine")}),
            (std::vector<int>{60, 61, 61, 62}))
      << "the colour is drawn with its fill";
  EXPECT_TRUE(obj("actualMold").getComponent<eng::BoxCollider>()->isTrigger);
  moveTo({-2, -0.2f});  // short of slot 1
  frame();
  release();
  EXPECT_EQ(obj("actualMold").transform().position(), kOffered);
  EXPECT_EQ(started("pop"), 1);
  EXPECT_EQ(alpha("pointer_1"), 0.0f);
  // Back on the belt all four share order 11, so their depth has to decide which is drawn in
  // front.
  EXPECT_EQ((std::vector<int>{order("actualMold"), order("moldMix"), order("moldColour"), order("moldShine")}),
            (std::vector<int>{11, 11, 11, 11}));
  EXPECT_FALSE(obj("actualMold").getComponent<eng::BoxCollider>()->isTrigger);
  // A mold put back leaves the counter alone, so slot 1 is still the one to fill.
  EXPECT_EQ(moldInFridge(), 1);
  // And it can be dragged again.
  dropMoldInto(1);
  EXPECT_EQ(moldInFridge(), 2);
}

// A slot gives its feedback once, to whatever enters first, but accepts nothing except the mold.
// With a crumb first, the cheer comes early and the mold goes in without a second one, so both
// passes end with the same counts.
TEST_F(Fridge, TheFirstEntryOfAnyTagIntoTheCurrentSlotTakesItsFeedback) {
  for (bool crumbFirst : {false, true}) {
    SCOPED_TRACE(crumbFirst ? "a crumb first" : "the mold first");
    TearDown();
    SetUp();
    openWithFirstMold();
    // The helper's ASSERT returns from the helper only, so the test has to ask for itself whether
    // it failed before going on.
    ASSERT_FALSE(HasFatalFailure());
    if (crumbFirst) {
      GameObject& crumb = engine->createObject("crumb");
      crumb.transform().setPosition({slot(1).x, slot(1).y, 0});
      crumb.addComponent<eng::BoxCollider>().isTrigger = true;
      // The entry is noticed during a frame, so one must pass before the cheer can be counted.
      frame();
      EXPECT_EQ(started("cheer_great"), 1);
      EXPECT_EQ(moldInFridge(), 1);  // not accepted
    }
    dragTo("actualMold", slot(1));
    release();
    EXPECT_EQ(moldInFridge(), 2);
    EXPECT_EQ(started("cheer_great"), 1);
    EXPECT_EQ(started("other"), 1);
  }
}

TEST_F(Fridge, AfterTheThirdMoldTheLidsNextTapClosesIt) {
  beginFridge(game::kBlushOn);
  tap("lid");
  for (int m = 1; m <= 3; ++m) dropMoldInto(m);
  // Three accepted molds take the counter from 1 to 4, while arrayIndexCount stops at 3 because no
  // fourth mold is taken from the list.
  EXPECT_EQ(moldInFridge(), 4);
  EXPECT_EQ(fridge().arrayIndexCount, 3);
  EXPECT_TRUE(log.contains("close the lid"));
  EXPECT_TRUE(tapEnabled("lid"));
  EXPECT_EQ(alpha("pointer2"), 1.0f);
  // The same button is used again with another operation: the first tap ran tapLid, and the next
  // will run tapClose.
  EXPECT_EQ(obj("lid").getComponent<TapButton>()->TouchUp, "tapClose");
  const glm::vec3 parked = obj("actualMold").transform().localPosition();
  // Earlier tests allow a mold this long to arrive, so one that has not moved by now is not
  // coming.
  run(2);
  EXPECT_EQ(obj("actualMold").transform().localPosition(), parked);  // no fourth mold comes

  tap("lid");
  EXPECT_FALSE(tapEnabled("lid"));
  EXPECT_EQ(alpha("pointer2"), 0.0f);
  run(0.75);
  EXPECT_EQ(obj("lid").transform().localScale(), glm::vec3(1, 1, 1));
  EXPECT_TRUE(playing("snow"));
  EXPECT_EQ(moldInFridge(), 4);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// Starts the freezing directly, without lid or molds, to watch nothing but the ice and what
// follows it.
TEST_F(Fridge, TheIceReachesFullAfter201AdditionsOneAFrame) {
  beginFridge(game::kLipstick);
  fridge().startFreezing();
  std::vector<float> steps;
  float last = alpha("Ice");
  ASSERT_TRUE(runUntil(
      [&] {
        // Stores a value only when it differs from the last one, so frames in which the ice stays
        // the same add no step.
        if (alpha("Ice") != last) steps.push_back(last = alpha("Ice"));
        return log.contains("mold freeezed");
      },
      6));
  ASSERT_EQ(steps.size(), 201u);
  // Index 199 is the 200th addition and still short of full; index 200, the 201st, reaches it and
  // ends the freezing.
  EXPECT_LT(steps[199], 1.0f);
  EXPECT_GE(steps[200], 1.0f);
  EXPECT_FALSE(playing("snow"));
  EXPECT_TRUE(playing("endtask"));
  EXPECT_EQ(started("other"), 1);  // the end effect's own sound
  ASSERT_TRUE(runUntil([&] { return has<LeftArrowEffect>("next"); }, 1));
  EXPECT_NEAR(obj("next").transform().localScale().x, 1.0f, 1e-4f);
}

// The second entry is 0 and the third is missing. Both fall back to the slot's own number, giving
// molds 5, 2 and 3, and each fallback logs one error, hence two.
TEST_F(Fridge, AMoldListWithoutANumberOffersTheSlotsOwnMold) {
  beginFridge(game::kLipstick, {5, 0});  // one number, then no mold at all
  tap("lid");
  std::vector<std::string> offered;
  for (int m = 1; m <= 3; ++m) {
    ASSERT_TRUE(runUntil([&] { return has<FridgeDrag>("actualMold"); }));
    // Read while the mold is still on offer: the slot's picture is set along with the dragged one,
    // before the drop.
    offered.push_back(sprite("mold" + std::to_string(m)));
    dropMoldInto(m);
  }
  EXPECT_EQ(offered, (std::vector<std::string>{"s1_Lipstick/Lipstick Mixing/mold5", "s1_Lipstick/Lipstick Mixing/mold2",
                                               "s1_Lipstick/Lipstick Mixing/mold3"}));
  EXPECT_EQ(errors().size(), 2u);
  EXPECT_EQ(moldInFridge(), 4);
}

TEST_F(Fridge, LeavingCountsOneRatePopupEventAndLoadsPacking) {
  beginFridge(game::kLipstick);
  // Set after the scene has started, so the step from 1 to 2 can come from leaving alone.
  prefs->setInt("ratePopup.events", 1);
  // Set by hand to a finished count so that the reset to 0 is visible.
  fridge().arrayIndexCount = 3;
  fridge().next();
  EXPECT_EQ(fridge().arrayIndexCount, 0);
  EXPECT_EQ(prefs->getInt("ratePopup.events"), 2);
  // The scene change is asked for in next() and seen after one more frame.
  frame();
  EXPECT_EQ(loaded, std::vector<int>{game::kScenePacking});
}

}  // namespace

// What the child made follows them: each mold on offer and in its slot shows
// its own shape in the colour poured for it, and leaves with the mold.
TEST_F(Fridge, EachMoldShowsItsShapeInTheColourPouredForIt) {
  const std::vector<eng::Color> poured = {{1, 0.1f, 0.1f, 1}, {0.2f, 0.3f, 0.9f, 1}, {0.9f, 0.9f, 0.3f, 1}};
  // Must come before the helper, which starts the scene and offers the first mold with its colour.
  game::Order::get().colours = poured;
  openWithFirstMold({4, 8, 2});
  const int molds[3] = {4, 8, 2};
  for (int m = 1; m <= 3; ++m) {
    SCOPED_TRACE(m);
    const std::string shape = "s1_Lipstick/Lipstick Mixing/color" + std::to_string(molds[m - 1]);
    const std::string slot = "moldColour" + std::to_string(m);
    EXPECT_EQ(sprite("moldColour"), shape);
    EXPECT_EQ(game::spriteOf(obj("moldColour")).color, poured[m - 1]);
    EXPECT_EQ(sprite(slot), shape);
    EXPECT_EQ(game::spriteOf(obj(slot)).color, poured[m - 1]);
    dropMoldInto(m);
    // Waits for the next mold except after the third, since no fourth follows and the wait would
    // fail.
    if (m < 3) {
      ASSERT_TRUE(runUntil([&] { return has<FridgeDrag>("actualMold"); }, 3));
    }
  }
  // After the third drop the dragged mold is not shown again, so its colour must be invisible
  // while the copy in slot 3 stays.
  EXPECT_EQ(alpha("moldColour"), 0.0f) << "the dragged mold's colour went with it";
  EXPECT_EQ(game::spriteOf(obj("moldColour3")).color, poured[2]) << "the fridge keeps the colours";
  EXPECT_TRUE(errors().empty()) << errors().front();
}
