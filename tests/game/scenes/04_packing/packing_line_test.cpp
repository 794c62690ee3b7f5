/*
 * Plays the packing scene from start to leaving and checks the shared order, sprites, sounds and
 * saved settings after each step. A test starts the line for one product, waits until a pack
 * becomes draggable, drags it into the box, and then taps the box or leaves. The kitInBox counter
 * in the order says which pack is current, so much of the checking reads it before and after a
 * drop. Tests that cover several cases rebuild the fixture by hand for each one, because the order
 * and the scene keep state between steps.
 */
#include "game/scenes/04_packing/packing_line.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/tap_button.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "game/scenes/04_packing/packing_box_target.h"
#include "game/scenes/04_packing/packing_drag.h"
#include "tests/game/scenes/04_packing/line_scenes.h"

namespace {

using eng::GameObject;
using line_test::LineScenes;

// The place where a pack stops to be picked up. It is compared with a local position in one test
// and a world position in another, so both agree only while the pack's parent adds no offset.
constexpr glm::vec3 kPackOffered = {-4.28f, -1.37f, 0};

// The counter is 0 after the start, 1 once the first pack is on its way, and goes up by one for
// each accepted pack, so it reads 4 after the third.
int kitPack() { return game::Order::get().kitInBox; }
int unlockCount() { return game::Order::get().productsPacked; }

class Packing : public LineScenes {
 protected:
  // The ASSERT leaves this helper alone, not the calling test. If the pack never becomes draggable
  // the test is marked failed but still runs on, so later failures may follow from this one.
  void firstPackOffered(int product = game::kLipstick) {
    beginPacking(product);
    ASSERT_TRUE(runUntil([&] { return has<PackingDrag>("pack1"); }, 3));
  }
  // The component is used without a null check, so the name must belong to an object that has a
  // particle system.
  bool playing(const std::string& name) { return obj(name).getComponent<eng::ParticleSystem>()->isPlaying(); }
  // Counts starts, not what is sounding now, so a clip that was started twice gives 2.
  int started(const std::string& clip) { return audio->count(eng::RecordingAudio::Event::Start, clip); }
  // Read this after beginPacking: the start may replace the product, as when selBtn 0 or 4 becomes
  // product 1 and the name is then "box1".
  std::string boxOf() { return "box" + std::to_string(game::Order::get().product); }
  void giveChildren(const std::string& container, int n) {
    for (int i = 0; i < n; ++i) engine->createObject("picture", &obj(container));
  }
};

// The waits follow the order of the opening: the counter goes to 1 with the box in place and the
// line running, and later the line stops and the pack becomes draggable.
TEST_F(Packing, StartShowsTheProductsBoxSlidesItInAndOffersTheFirstPack) {
  struct Case {
    int selBtn, box;
  };
  const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {4, 1}};  // no product to pack: lipstick
  for (const Case& c : cases) {
    SCOPED_TRACE("selBtn " + std::to_string(c.selBtn));
    // The fixture is already set up when the test body begins, so each pass takes that world down
    // and builds a new one. The last pass is left standing for gtest's own TearDown.
    TearDown();
    SetUp();
    game::Order::get().kitInBox = 4;  // left over from an earlier visit
    beginPacking(c.selBtn);
    EXPECT_EQ(game::Order::get().product, c.box);
    EXPECT_FLOAT_EQ(eng::Camera::main()->aspect, 1.5f);
    // Counts to 4 although the cases expect just boxes 1 to 3, so a box for the product number 4
    // would be noticed too.
    for (int p = 1; p <= 4; ++p) {
      GameObject* box = eng::findObject("box" + std::to_string(p));
      EXPECT_EQ(box != nullptr, p == c.box) << p;
      if (box) {
        EXPECT_FALSE(box->getComponent<TapButton>()->enabled());
      }
    }
    // The leftover 4 must be gone at once. Had it stayed, the line would begin as if three packs
    // were already in.
    EXPECT_EQ(kitPack(), 0);
    ASSERT_TRUE(runUntil([&] { return kitPack() == 1; }, 1));
    EXPECT_EQ(obj(boxOf()).transform().localPosition(), glm::vec3(2.76f, -0.65f, 0));
    EXPECT_TRUE(obj("Lines").getComponent<eng::Animator>()->enabled());
    ASSERT_TRUE(runUntil([&] { return has<PackingDrag>("pack1"); }, 2));
    EXPECT_EQ(obj("pack1").transform().localPosition(), kPackOffered);
    EXPECT_TRUE(has<ScaleBtnEffect>("pack1"));
    EXPECT_FALSE(obj("Lines").getComponent<eng::Animator>()->enabled());
    EXPECT_FALSE(has<PackingDrag>("pack2"));
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

// A pack is accepted when its number matches the counter. Pack 2 is tried while the counter is 1,
// then pack 1 goes in, then pack 1 enters again when the counter is 2.
TEST_F(Packing, OnlyTheCurrentPackReactsAndIsAcceptedOnce) {
  firstPackOffered();
  // pack2 made draggable by mistake: the frame moves it, but it neither lifts
  // nor is taken, and it is not put back.
  GameObject& early = obj("pack2");
  early.transform().setPosition({0, 1.5f, 0});
  early.addComponent<PackingDrag>();
  frame();
  press({0, 1.5f});
  // 22 is pack 2's resting order. A pack that is really lifted goes to 60, as pack 1 does when it
  // is pressed.
  EXPECT_EQ(order("pack2"), 22);
  EXPECT_EQ(started("whistle"), 0);
  DropTarget& box = *obj("boxCol").getComponent<DropTarget>();
  // Cleared by hand so that finding it true again proves the box handled the entry, even though it
  // refused the pack.
  box.check = false;
  moveTo(kBox);
  frame();
  release();
  EXPECT_TRUE(box.check) << "the box noticed it: it re-arms at every entry";
  EXPECT_EQ(log.count("crack1*******"), 0u) << "bottling's box line is not packing's";
  EXPECT_EQ(alpha("boxPack2"), 0.0f);
  EXPECT_EQ(kitPack(), 1);
  EXPECT_NEAR(early.transform().position().x, kBox.x, 1e-4f);
  // Takes the refused pack out of the box so that the drop below concerns pack 1 alone.
  early.transform().setPosition({0, 2.5f, 0});
  frame();

  // The pointer is still down after this call. The checks up to the release show that the pack is
  // taken on entering the box, not on letting go.
  dragTo("pack1", kBox);
  EXPECT_FALSE(has<PackingDrag>("pack1"));
  GameObject& pack = *eng::findObject("pack1");
  EXPECT_EQ(pack.parent(), eng::findObject("kits"));
  EXPECT_EQ(alpha("pack1"), 0.0f);
  EXPECT_EQ(alpha("boxPack1"), 1.0f);
  EXPECT_EQ(alpha("pointer_1"), 0.0f);
  EXPECT_EQ(started("whistle"), 1);
  EXPECT_EQ(started("other"), 1);
  EXPECT_TRUE(playing("task"));
  // One of three effects may be the one that plays, so the test accepts any of them.
  EXPECT_TRUE(playing("hit1") || playing("hit2") || playing("hit3"));
  EXPECT_EQ(kitPack(), 2);
  release();
  EXPECT_EQ(pack.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(pack.getComponent<ScaleBtnEffect>(), nullptr);

  // The same pack entering again is not the current one any more.
  game::packingBoxCase(*obj("boxCol").getComponent<DropTarget>(), pack);
  // The handler is called directly because the pack has lost its collider and can no longer enter
  // by itself. An unchanged counter and a single "other" show that the second call did nothing.
  EXPECT_EQ(kitPack(), 2);
  EXPECT_EQ(started("other"), 1);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// Silent means that the whole list of started clips holds the lift's "whistle" and nothing for the
// return.
TEST_F(Packing, APackReleasedOutsideTheBoxGoesBackSilently) {
  firstPackOffered();
  press({kPackOffered.x, kPackOffered.y});
  EXPECT_EQ(order("pack1"), 60);
  EXPECT_EQ(alpha("pointer_1"), 1.0f);
  EXPECT_TRUE(obj("pack1").getComponent<eng::BoxCollider>()->isTrigger);
  moveTo({0, 2});
  release();
  EXPECT_EQ(obj("pack1").transform().position(), kPackOffered);
  EXPECT_EQ(order("pack1"), 21);
  EXPECT_FALSE(obj("pack1").getComponent<eng::BoxCollider>()->isTrigger);
  EXPECT_EQ(alpha("pointer_1"), 0.0f);
  EXPECT_EQ(audio->started(), std::vector<std::string>{"whistle"});
  // A second drag proves that the return left the pack usable: its drag and collider still work
  // and the counter moves from 1 to 2.
  dropPack(1);
  EXPECT_EQ(kitPack(), 2);
}

// There are two ways to open the box: the third accepted pack, or three children in the product's
// own container, which is checked every frame. Both must end with the button on and the second
// hint showing.
TEST_F(Packing, TheBoxOpensOnceAfterThreePacksOrThreeChildren) {
  for (bool byChildren : {false, true}) {
    SCOPED_TRACE(byChildren ? "three children" : "three packs");
    TearDown();
    SetUp();
    beginPacking(game::kEyeshadow);
    if (byChildren) {
      giveChildren("child2", 3);  // another product's container does not count
      frame();
      EXPECT_FALSE(tapEnabled("box3"));
      giveChildren("child3", 3);
      frame();
      EXPECT_TRUE(packing().check);
      EXPECT_EQ(kitPack(), 0);  // before any pack
    } else {
      for (int k = 1; k <= 3; ++k) dropPack(k);
      // The counter starts at 1 for the first pack, so three accepted packs leave 4.
      EXPECT_EQ(kitPack(), 4);
      EXPECT_TRUE(log.contains("scene completed"));
      GameObject& box = obj("boxCol");
      // With its target, collider and body removed, the box can take no further entries.
      EXPECT_EQ(box.getComponent<DropTarget>(), nullptr);
      EXPECT_EQ(box.getComponent<eng::BoxCollider>(), nullptr);
      EXPECT_EQ(box.getComponent<eng::Rigidbody>(), nullptr);
    }
    EXPECT_TRUE(tapEnabled("box3"));
    EXPECT_EQ(alpha("pointer_2"), 1.0f);
    if (byChildren) {  // the per-frame check fires once a visit
      // The button is switched off by hand while the three children are still there. A check that
      // fired again would switch it back on in the next frame.
      game::setTapButtonEnabled("box3", false);
      frame();
      EXPECT_FALSE(tapEnabled("box3"));
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

// Starts with molds in the order and a count of 1, so that emptying the list and the step to 2
// both show as changes.
TEST_F(Packing, TappingTheBoxClosesItAndCountsOneProduct) {
  beginPacking(game::kBlushOn);
  game::Order::get().molds = {3, 1, 6};
  game::Order::get().productsPacked = 1;
  for (int k = 1; k <= 3; ++k) dropPack(k);
  tap("box2");
  EXPECT_FALSE(tapEnabled("box2"));
  EXPECT_EQ(alpha("box2"), 0.0f);
  EXPECT_EQ(alpha("pointer_2"), 0.0f);
  EXPECT_EQ(sprite("boxfront"), "s2_MoldColors/Kits/Placing in Boxes/closedbox");
  EXPECT_EQ(unlockCount(), 2);
  EXPECT_TRUE(game::Order::get().molds.empty());
  EXPECT_EQ(started("cheer_great"), 1);
  EXPECT_TRUE(playing("endtask"));
  EXPECT_EQ(started("other"), 4);  // one per pack and the end effect's own
  ASSERT_TRUE(runUntil([&] { return has<LeftArrowEffect>("next"); }, 1));
  EXPECT_NEAR(obj("next").transform().localScale().x, 1.0f, 1e-4f);
}

// Opening by children lets the box be closed before any pack is in. The packs must still finish
// the scene, but without switching the button or its hint back on.
TEST_F(Packing, ABoxTappedEarlyIsNotOpenedOrCountedAgainByTheThirdPack) {
  beginPacking(game::kLipstick);
  giveChildren("child1", 3);
  frame();
  tap("box1");
  EXPECT_EQ(unlockCount(), 1);
  for (int k = 1; k <= 3; ++k) dropPack(k);
  EXPECT_TRUE(log.contains("scene completed"));
  EXPECT_FALSE(tapEnabled("box1"));
  EXPECT_EQ(alpha("pointer_2"), 0.0f);
  // Calls the operation past the disabled button, so it is the controller itself that must refuse
  // to count a second time.
  packing().tapBox();
  EXPECT_EQ(unlockCount(), 1);
}

// Leaving writes at most one key: a count of 1 gives level 3, counts of 2 and 3 give level 4, and
// 0 and 4 give none.
TEST_F(Packing, NextWritesTheUnlockKeyTheCountEarnsAndKeepsIt) {
  struct Case {
    int count;
    bool level3, level4;
  };
  const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, true}, {4, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.count));
    TearDown();
    SetUp();
    beginPacking(game::kLipstick);
    game::Order::get().productsPacked = c.count;
    packing().next();
    frame();
    EXPECT_EQ(loaded, std::vector<int>{game::kSceneSelection});
    // A second Prefs on the same folder sees what was written out, not what the running game
    // merely holds in memory.
    eng::Prefs stored(prefsDir.string());  // as the next run reads them
    EXPECT_EQ(stored.hasKey("LEVEL_3_LOCKED"), c.level3);
    EXPECT_EQ(stored.hasKey("LEVEL_4_LOCKED"), c.level4);
    // The sum is 1 when exactly one key was stored with the value 1. With neither key stored both
    // reads give 0.
    EXPECT_EQ(stored.getInt("LEVEL_3_LOCKED") + stored.getInt("LEVEL_4_LOCKED"), c.level3 || c.level4 ? 1 : 0);
    EXPECT_FALSE(stored.hasKey("LEVEL_1_LOCKED") || stored.hasKey("LEVEL_2_LOCKED"));
  }
}

}  // namespace

// The packs carry what the child made: pack k shows the k-th mold's shape in
// its colour, drawn with the pack while held, and the same picture appears in
// the box when the pack goes in. Without molds from the lab (the line started
// on its own) the packs still show three different molds.
TEST_F(Packing, EachPackShowsTheMoldMadeForItInItsColour) {
  // Colours go by position, not by mold number: mold 9 is first in the list and so takes the first
  // colour here.
  const std::vector<eng::Color> poured = {{1, 0.7f, 0.4f, 1}, {1, 0.1f, 0.1f, 1}, {0.2f, 0.3f, 0.9f, 1}};
  game::Order::get().molds = {9, 3, 6};
  game::Order::get().colours = poured;
  firstPackOffered(game::kEyeshadow);
  const int molds[3] = {9, 3, 6};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const std::string n = std::to_string(k);
    const std::string shape = "s1_Lipstick/Lipstick Mixing/color" + std::to_string(molds[k - 1]);
    EXPECT_EQ(sprite("packShape" + n), shape);
    EXPECT_EQ(game::spriteOf(obj("packShape" + n)).color, poured[k - 1]);
    EXPECT_EQ(sprite("boxShape" + n), shape);
    EXPECT_EQ(alpha("boxShape" + n), 0.0f) << "in the box only once its pack is";
    ASSERT_TRUE(runUntil([&] { return has<PackingDrag>("pack" + n); }, 3));
    press(glm::vec2(obj("pack" + n).transform().position()));
    EXPECT_EQ(order("packShape" + n), order("pack" + n)) << "the label is drawn with its pack";
    // Ends the press that was made just to read the drawing order, so that dropPack begins its own
    // drag with the pointer up.
    release();
    dropPack(k);
    EXPECT_EQ(game::spriteOf(obj("boxShape" + n)).color, poured[k - 1]);
    EXPECT_EQ(alpha("packShape" + n), 0.0f) << "the label went with its pack";
  }
  EXPECT_TRUE(errors().empty()) << errors().front();

  TearDown();
  SetUp();
  // Both lists are emptied before the start, because the shapes are read straight after
  // beginPacking with no wait in between.
  game::Order::get().molds.clear();
  game::Order::get().colours.clear();
  beginPacking(game::kLipstick);
  EXPECT_EQ((std::vector<std::string>{sprite("packShape1"), sprite("packShape2"), sprite("packShape3")}),
            (std::vector<std::string>{"s1_Lipstick/Lipstick Mixing/color1", "s1_Lipstick/Lipstick Mixing/color2",
                                      "s1_Lipstick/Lipstick Mixing/color3"}));
  EXPECT_TRUE(errors().empty()) << errors().front();
}
