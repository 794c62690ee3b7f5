// The bottling scene on the small scene of nail_scene.h, played with the
// pointer as a child would.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/06_bottling/bottling_drag.h"
#include "tests/game/scenes/06_bottling/nail_scene.h"

namespace nail_test {
namespace {

using eng::GameObject;

// The three differ clearly from one another, so a bottle filled from the wrong entry of the list
// fails the colour comparison.
const eng::Color kRed{1, 0.1f, 0.1f, 1}, kBlue{0.2f, 0.3f, 0.9f, 1}, kYellow{0.9f, 0.9f, 0.3f, 1};

// Compares axis by axis, not by distance: x, y and z must each differ by less than 0.001. Places
// reached by movement are compared with this rather than with exact equality.
bool near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-3f))); }

TEST_F(NailScene, ThreeBottlesNumberedFromOneCappedBoxedThenNextLoadsTheShop) {
  // No shape number equals its bottle's number, so a sprite chosen by bottle number instead of by
  // list entry is caught: bottle 1 must show mold5, bottle 2 mold3 and bottle 3 mold8.
  const std::vector<int> shapes = {5, 3, 8};
  const std::vector<eng::Color> colours = {kRed, kBlue, kYellow};
  begin(shapes, colours);
  EXPECT_EQ(game::Order::get().bottle, 1);
  GameObject& cover = obj("loadingCover");
  EXPECT_TRUE(cover.activeSelf());

  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("bottle " + std::to_string(k));
    const std::string n = std::to_string(k);
    // The cap becomes draggable only after the bottle has ridden in, so this wait has to come
    // before the place is compared below.
    waitForCap(k);
    EXPECT_EQ(game::Order::get().bottle, k);
    EXPECT_EQ(nail().arrayIndexCount, k);
    EXPECT_EQ(sprite("pack" + n), "mold" + std::to_string(shapes[k - 1]));
    EXPECT_EQ(sprite("colorMold" + n), "color" + std::to_string(shapes[k - 1]));
    EXPECT_EQ(game::spriteOf(obj("colorMold" + n)).color, colours[k - 1]);
    // The place is local to the conveyor, which stands at x 3, so the bottle is at x -2.16 in the
    // world.
    EXPECT_TRUE(near(obj("pack" + n).transform().localPosition(), {-5.16f, 0.25f, 0}));
    // Not before its cap is on: no drag, and its collider still off.
    EXPECT_FALSE(hasDrag("pack" + n));
    EXPECT_FALSE(obj("pack" + n).getComponent<eng::BoxCollider>()->enabled());
    capAndBox(k);
    EXPECT_EQ(obj("pack" + n).parent(), &obj("Packs"));
  }
  // For the last bottle capAndBox returns as soon as the "end" line is logged, while the lid and
  // the next button may still be moving. The extra two seconds let them reach the places checked
  // below.
  run(2);
  EXPECT_FALSE(cover.activeSelf());
  EXPECT_EQ(lines("end"), 1u);
  EXPECT_EQ(log.count("crack2*******"), 3u);
  // The number stays at 3 after the last bottle, which is why capAndBox cannot wait for a 4 and
  // looks for the "end" line instead.
  EXPECT_EQ(game::Order::get().bottle, 3);  // no fourth set-up
  EXPECT_EQ(nail().arrayIndexCount, 3);
  EXPECT_TRUE(near(obj("cover").transform().localPosition(), {2.75f, -1.14f, 0}));
  EXPECT_TRUE(near(obj("next").transform().localScale(), {1, 1, 1}));
  EXPECT_NE(obj("next").getComponent<LeftArrowEffect>(), nullptr);
  EXPECT_TRUE(near(obj("pack1").transform().localPosition(), {0.66f, 0.29f, 0}));
  EXPECT_TRUE(near(obj("pack3").transform().localPosition(), {-0.66f, 0.29f, 0}));
  EXPECT_EQ(order("pack2"), 8);
  EXPECT_EQ(order("front3"), 10);

  nail().nextBottle();  // a stray completion starts nothing
  run(1.5);
  EXPECT_EQ(game::Order::get().bottle, 3);
  EXPECT_EQ(lines("end"), 1u);

  // Sends by name the same message that the next button carries in TouchUp, without needing a
  // press on the button.
  eng::sendMessage(obj("s5_Nailpolish"), "next");
  frame();
  // The fixture's loader records the path before it refuses the load, so the request can be
  // checked although no scene is loaded.
  EXPECT_EQ(loaded, "s7");
  EXPECT_EQ(game::Order::get().bottle, 0);
  EXPECT_EQ(nail().arrayIndexCount, 0);
  // The stray nextBottle, and the refused load of the shop that is not built yet.
  EXPECT_EQ(errors().size(), 2u) << log.all();
  EXPECT_TRUE(log.contains("scene 7 not loaded")) << log.all();
}

// Which fills sit at the tall bottle's place after each of the three set-ups.
TEST_F(NailScene, TheShape3FillIsPlacedOnEveryBottleAtEverySetUp) {
  struct Case {
    std::vector<int> shapes;
    std::vector<std::string> sceneSprites;
    // Read as tall[set-up - 1][bottle - 1]; true means that the fill is at the tall place, false
    // that it is at kFillHome.
    std::vector<std::vector<bool>> tall;  // per set-up, per bottle
  };
  // A bottle gets its shape only at its own set-up. With shapes 1, 2, 3 the third bottle is
  // therefore tall in the last row only, while with 3, 1, 2 the first is tall from the first row
  // on.
  const Case cases[] = {
      {{3, 1, 2}, {}, {{true, false, false}, {true, false, false}, {true, false, false}}},
      {{1, 2, 3}, {}, {{false, false, false}, {false, false, false}, {false, false, true}}},
      // The scene drew bottle 2 tall; once it is shape 2 its fill goes back.
      {{1, 2, 4},
       {"a/mold1", "a/mold3", "a/mold1"},
       {{false, true, false}, {false, false, false}, {false, false, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.shapes));
    // The framework has already run SetUp once for this test, so each case first ends the running
    // world and then starts a fresh one. The last case's world is ended by the framework.
    TearDown();
    SetUp();
    begin(c.shapes, {kRed, kBlue, kYellow}, c.sceneSprites);
    for (int setUp = 1; setUp <= 3; ++setUp) {
      for (int i = 1; i <= 3; ++i) {
        const glm::vec3 fill = obj("colorMold" + std::to_string(i)).transform().localPosition();
        const glm::vec3 want = c.tall[setUp - 1][i - 1] ? glm::vec3{-0.008f, -0.568f, 0} : kFillHome;
        EXPECT_TRUE(near(fill, want)) << "set-up " << setUp << ", bottle " << i << ": " << fill.x << ", " << fill.y;
      }
      // begin has done set-up 1, and boxing bottles 1 and 2 brings on set-ups 2 and 3. Boxing the
      // third would start no further set-up, so it is left on the line.
      if (setUp < 3) capAndBox(setUp);
    }
  }
}

TEST_F(NailScene, ACapHeldShowsItsPlaceAndIsTakenOnlyThere) {
  begin({1, 2, 3}, {kRed, kBlue, kYellow});
  waitForCap(1);
  const glm::vec2 home = at("cap1");
  const int ownOrder = order("cap1");

  // Drops the sounds played while the bottle rode in, so the list compared below holds only what
  // the drag started.
  audio->clearEvents();
  dragTo("cap1", at("cap2a"));  // another bottle's place
  EXPECT_EQ(audio->started(), std::vector<std::string>{"whistle"});
  // The place has three states: half visible while its cap is held, hidden again after a miss, and
  // fully visible once capped.
  EXPECT_FLOAT_EQ(alpha("cap1a"), 0.5f);
  EXPECT_EQ(order("cap1"), 60);
  EXPECT_EQ(order("capPicture1"), 59);
  EXPECT_GE(log.count("crack1*******"), 1u);  // the handler ran and ignored it
  release();
  EXPECT_FLOAT_EQ(alpha("cap1a"), 0);
  EXPECT_EQ(at("cap1"), home);
  EXPECT_EQ(order("cap1"), ownOrder);
  EXPECT_EQ(order("capPicture1"), 19);
  EXPECT_TRUE(hasDrag("cap1"));
  EXPECT_FALSE(obj("cap1").getComponent<eng::BoxCollider>()->isTrigger);
  // A wrongly accepted cap would make the bottle draggable only after a delay. This waits as long
  // as the accepted cap is given further down, so a late start would show.
  run(1);
  EXPECT_FALSE(hasDrag("pack1"));

  dragTo("cap1", at("cap1a"));
  release();
  EXPECT_FLOAT_EQ(alpha("cap1a"), 1);
  EXPECT_FLOAT_EQ(alpha("cap1"), 0);
  EXPECT_FLOAT_EQ(alpha("capPicture1"), 0);
  EXPECT_EQ(order("cap1a"), 20);
  EXPECT_EQ(order("capPicture1"), 5);
  // Retired: the cap is no target and no longer draggable, its place no longer met.
  GameObject& cap = obj("cap1");
  EXPECT_EQ(cap.getComponent<BottlingDrag>(), nullptr);
  EXPECT_EQ(cap.getComponent<DropTarget>(), nullptr);
  EXPECT_EQ(cap.getComponent<eng::Rigidbody>(), nullptr);
  EXPECT_EQ(cap.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(obj("cap1a").getComponent<eng::BoxCollider>(), nullptr);
  // The bottle can become draggable before its cap has settled, so a further 0.3 seconds pass
  // before the cap is compared with its final height of 0.56.
  ASSERT_TRUE(runUntil([&] { return hasDrag("pack1"); }, 1));
  run(0.3);
  EXPECT_TRUE(near(obj("cap1a").transform().localPosition(), {0, 0.56f, 0}));
  EXPECT_TRUE(obj("pack1").getComponent<eng::BoxCollider>()->enabled());
  EXPECT_TRUE(obj("boxCol").getComponent<eng::BoxCollider>()->enabled());
  EXPECT_TRUE(errors().empty()) << log.all();
}

// Each case entered twice before its removals take effect (the end of the
// frame): the feedback plays once, and the next stage starts once.
TEST_F(NailScene, ACaseEnteredTwiceAcceptsOnce) {
  begin({1, 2, 3}, {kRed, kBlue, kYellow});
  waitForCap(1);
  audio->clearEvents();
  auto& capHandler = *obj("cap1").getComponent<DropTarget>();
  // The case is called directly, twice with no frame between, because a real drop could not be
  // relied on to enter it twice.
  BottlingLine::cappingCase(capHandler, obj("cap1a"));
  BottlingLine::cappingCase(capHandler, obj("cap1a"));
  ASSERT_TRUE(runUntil([&] { return hasDrag("pack1"); }, 1));
  run(1);
  // Counts the components instead of asking for one, since a second start would add a second drag
  // that a plain lookup would not reveal.
  EXPECT_EQ(obj("pack1").getComponents<BottlingDrag>().size(), 1u);
  EXPECT_EQ(audio->count(eng::RecordingAudio::Event::Kind::Start, "other"), 1);

  // No pointer drags the bottle here, so the handler's flag is set by hand before the case is
  // called.
  auto& boxHandler = *obj("boxCol").getComponent<DropTarget>();
  boxHandler.check = true;
  BottlingLine::boxingCase(boxHandler, obj("pack1"));
  BottlingLine::boxingCase(boxHandler, obj("pack1"));
  run(1);
  EXPECT_EQ(game::Order::get().bottle, 2);  // not 3: no bottle skipped
  EXPECT_EQ(nail().arrayIndexCount, 2);
  EXPECT_EQ(log.count("crack2*******"), 1u);
  // The events were last cleared before the capping, so the total is one sound for the cap and one
  // for the box.
  EXPECT_EQ(audio->count(eng::RecordingAudio::Event::Kind::Start, "other"), 2);
  EXPECT_TRUE(errors().empty()) << log.all();
}

TEST_F(NailScene, ABottleReleasedOutsideTheBoxGoesBack) {
  begin({1, 2, 3}, {kRed, kBlue, kYellow});
  waitForCap(1);
  dragTo("cap1", at("cap1a"));
  release();
  ASSERT_TRUE(runUntil([&] { return hasDrag("pack1"); }, 1));
  const glm::vec2 home = at("pack1");
  auto& boxTarget = *obj("boxCol").getComponent<DropTarget>();

  // A point away from the box. While the bottle is held the hint shows and the box target is
  // enabled; the release must undo both, or the target would stay on with no bottle in hand.
  dragTo("pack1", {0, 2});
  EXPECT_FLOAT_EQ(alpha("pointer_1"), 1);
  EXPECT_TRUE(boxTarget.enabled());
  EXPECT_EQ(order("pack1"), 60);
  EXPECT_EQ(order("colorMold1"), 58);
  EXPECT_EQ(order("front1"), 61);
  release();
  EXPECT_EQ(at("pack1"), home);
  EXPECT_FLOAT_EQ(alpha("pointer_1"), 0);
  EXPECT_FALSE(boxTarget.enabled());
  // Back to the order the bottle was built with, down from the 60 it has while held.
  EXPECT_EQ(order("pack1"), 10);
  EXPECT_EQ(order("colorMold1"), 5);
  EXPECT_EQ(order("front1"), 61);
  EXPECT_TRUE(hasDrag("pack1"));
  EXPECT_EQ(game::Order::get().bottle, 1);
  EXPECT_EQ(log.count("crack2*******"), 0u);
}

// The lists the earlier scenes leave and the number found on entry.
TEST_F(NailScene, EntryStartsAtBottleOneWhateverItFinds) {
  struct Case {
    int leftNumber;
    std::vector<int> shapes;
    std::vector<eng::Color> colours;
    std::string shape1;
    // Counted right after the first frame, so it covers the entry alone and not the ride that
    // follows.
    std::size_t errorLines;
  };
  const Case cases[] = {
      {0, {7, 2, 9}, {kRed, kBlue, kYellow}, "mold7", 0},
      {2, {7, 2, 9}, {kRed, kBlue, kYellow}, "mold7", 1},  // left over: reported, then 1
      {0, {}, {}, "mold1", 2},                             // a scene entered on its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leftNumber);
    TearDown();
    SetUp();
    // Has to stand between SetUp, which resets the number to 0, and begin, which creates the
    // controller that reads it.
    game::Order::get().bottle = c.leftNumber;
    begin(c.shapes, c.colours);
    EXPECT_EQ(game::Order::get().bottle, 1);
    EXPECT_EQ(nail().arrayIndexCount, 1);
    EXPECT_EQ(sprite("pack1"), c.shape1);
    EXPECT_EQ(errors().size(), c.errorLines) << log.all();
    // Shows that the line really runs after a bad entry, not just that the numbers were put right.
    waitForCap(1);
  }
}

}  // namespace
}  // namespace nail_test
