/*
 * Runs fluent tweens on real objects by stepping the engine through frames of 1/60 s and reading
 * the transforms between steps. A tween is started by a call naming the object, target and
 * duration, then shaped through the returned handle, and its completion is either bound to a
 * component or left unbound. Many checks stop one frame before or exactly on the end, so they
 * depend on frames adding up to the full duration without loss. Values during a run are compared
 * with a tolerance, while end values are mostly compared exactly, because a finished tween lands
 * on its target.
 */
#include "engine/tween/fluent_tween.h"

#include "tests/engine/tween/tween_fixture.h"

namespace {

using eng::Ease;
using eng::LoopKind;
using eng::fluent::RotateMode;

class FluentTween : public tween_test::TweenTest {};

// A controller that counts its completions, as scene controllers chain them.
class Chain : public eng::Behaviour<Chain> {
 public:
  static constexpr std::string_view kTypeName = "TweenTestChain";
  void step() { ++steps; }
  int steps = 0;
};

TEST_F(FluentTween, DefaultsToOutQuadAndMovesAllThreeAxes) {
  auto& o = engine.createObject("o");
  eng::fluent::move(o, {4, 2, 1}, 1.0f);
  seconds(0.5);
  // OutQuad gives 0.75 at half time, so x should read 3 and z 0.75; a linear default would give 2
  // and 0.5.
  const float e = eng::ease(Ease::OutQuad, 0.5f);
  EXPECT_NEAR(o.transform().position().x, 4 * e, 1e-4f);
  EXPECT_NEAR(o.transform().position().z, 1 * e, 1e-4f);
  seconds(0.5);
  EXPECT_EQ(o.transform().position(), glm::vec3(4, 2, 1));
}

TEST_F(FluentTween, BeyondThreeSixtyRunsTheFullAngle) {
  auto& valve = engine.createObject("valve");
  eng::fluent::rotate(valve, {0, 0, -360}, 2.0f, RotateMode::Beyond360).ease(Ease::Linear);
  seconds(1.0);
  EXPECT_NEAR(valve.transform().eulerAngles().z, -180.0f, 1e-3f);
  seconds(1.0);
  // Reads -360 and not 0, so the angles must be kept as they were written, not reduced or rebuilt
  // from the rotation.
  EXPECT_EQ(valve.transform().eulerAngles().z, -360.0f);
}

TEST_F(FluentTween, FastTakesTheShortestWayAndEndsOnTheTarget) {
  auto& o = engine.createObject("o");
  o.transform().setLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the shorter way is +20, not -340. The running value passes 360 without
  // wrapping, and the end then writes the target as given, so 10 is read and not 370.
  eng::fluent::localRotate(o, {0, 0, 10}, 1.0f).ease(Ease::Linear);
  seconds(0.5);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 360.0f, 1e-3f);  // +10 of the +20
  seconds(0.5);
  EXPECT_EQ(o.transform().localEulerAngles().z, 10.0f);

  o.transform().setLocalEulerAngles({0, 0, 0});
  eng::fluent::localRotate(o, {0, 0, 270}, 1.0f).ease(Ease::Linear);  // -90 is shorter
  seconds(0.5);
  EXPECT_NEAR(o.transform().localEulerAngles().z, -45.0f, 1e-3f);
}

TEST_F(FluentTween, AxisAddTurnsFromTheCurrentRotation) {
  auto& lever = engine.createObject("lever");
  lever.transform().setLocalEulerAngles({30, 0, 100});
  // In this mode the vector is an offset, not a target: z goes from 100 to 60 and stands at 80
  // halfway, while x keeps its 30.
  eng::fluent::localRotate(lever, {0, 0, -40}, 1.0f, RotateMode::LocalAxisAdd).ease(Ease::Linear);
  seconds(0.5);
  EXPECT_NEAR(lever.transform().localEulerAngles().z, 80.0f, 1e-3f);
  seconds(0.5);
  EXPECT_EQ(lever.transform().localEulerAngles(), glm::vec3(30, 0, 60));

  // About a world axis: an upright object turned about world x by 90 has its
  // local y pointing along world z.
  auto& o = engine.createObject("o");
  o.transform().setLocalEulerAngles({0, 0, 90});
  eng::fluent::rotate(o, {90, 0, 0}, 0.5f, RotateMode::WorldAxisAdd);
  seconds(0.5);
  const glm::vec3 up = o.transform().rotation() * glm::vec3(1, 0, 0);  // local x was world y
  // The turn about world x carries this vector from world y onto world z. Turning about the
  // object's own x would leave it where it was, with up.y still 1. The fabs below leaves the
  // direction of the turn open.
  EXPECT_NEAR(up.y, 0.0f, 1e-4f);
  EXPECT_NEAR(std::fabs(up.z), 1.0f, 1e-4f);
}

TEST_F(FluentTween, LoopKinds) {
  auto& restart = engine.createObject("restart");
  auto& yoyo = engine.createObject("yoyo");
  auto& gear = engine.createObject("gear");
  eng::fluent::scale(restart, 2.0f, 1.0f).ease(Ease::Linear).loops(-1, LoopKind::Restart);
  eng::fluent::localMove(yoyo, {4, 0, 0}, 1.0f).ease(Ease::Linear).loops(3, LoopKind::Yoyo);
  eng::fluent::rotate(gear, {0, 0, -360}, 2.0f, RotateMode::Beyond360)
      .ease(Ease::Linear)
      .loops(-1, LoopKind::Incremental);
  seconds(1.25);
  EXPECT_NEAR(restart.transform().localScale().x, 1.25f, 1e-3f);  // jumped back to 1
  // A quarter into the second leg, which runs from 4 back to 0.
  EXPECT_NEAR(yoyo.transform().localPosition().x, 3.0f, 1e-3f);
  seconds(2.75);
  EXPECT_EQ(yoyo.transform().localPosition().x, 4.0f);  // three legs end on the target
  // Each incremental cycle starts where the last one ended: two cycles of 2 s make -720 after 4 s,
  // and half of the third brings -900 a second later.
  EXPECT_NEAR(gear.transform().eulerAngles().z, -720.0f, 1e-3f);
  seconds(1.0);
  EXPECT_NEAR(gear.transform().eulerAngles().z, -900.0f, 1e-3f);
}

TEST_F(FluentTween, CompletionRunsOnceAfterTheLastCycleAndNeverForEndless) {
  auto& o = engine.createObject("o");
  auto& c = o.addComponent<Chain>();
  auto& endless = engine.createObject("endless");
  int endlessDone = 0;
  eng::fluent::localMove(o, {1, 0, 0}, 0.5f).loops(2, LoopKind::Yoyo).onComplete(&c, &Chain::step);
  eng::fluent::scale(endless, 2.0f, 0.1f).loops(-1).onCompleteUnbound([&] { ++endlessDone; });
  seconds(0.5);
  // Only the first of the two legs is over; the end of a cycle is not a completion.
  EXPECT_EQ(c.steps, 0);
  seconds(0.5);
  EXPECT_EQ(c.steps, 1);
  EXPECT_EQ(o.transform().localPosition().x, 0.0f);  // back where the yoyo began
  seconds(5.0);
  EXPECT_EQ(c.steps, 1);
  // Sixty cycles of 0.1 s have passed by now without a completion.
  EXPECT_EQ(endlessDone, 0);
}

TEST_F(FluentTween, ChainedTweensTakeTheirFullTime) {
  auto& o = engine.createObject("o");
  auto& c = o.addComponent<Chain>();
  // Each link starts the next from its completion, the way scenes chain steps.
  std::function<void()> next = [&] {
    // Counting comes first because the count sets the next target: after the first link steps is 1
    // and the move goes to x = 2, then to 3, and at 3 no further link starts. The lambda refers to
    // next itself by reference, so next must outlive the chain.
    c.step();
    if (c.steps < 3) eng::fluent::localMove(o, {c.steps * 1.0f + 1, 0, 0}, 1.0f).onComplete(c, next);
  };
  eng::fluent::localMove(o, {1, 0, 0}, 1.0f).onComplete(c, next);
  frames(59);
  EXPECT_EQ(c.steps, 0);
  frames(1);
  EXPECT_EQ(c.steps, 1);
  // The links have to end on frames 60, 120 and 180. A link that gained a frame at the hand-over
  // would already be done at 119, and one that lost a frame would miss 180 below.
  frames(59);
  EXPECT_EQ(c.steps, 1);
  frames(61);
  EXPECT_EQ(c.steps, 3);
  EXPECT_EQ(o.transform().localPosition().x, 3.0f);
}

// Starts a one-second tween from its start(), in frame step 4.
class Starter : public eng::Behaviour<Starter> {
 public:
  static constexpr std::string_view kTypeName = "TweenTestStarter";
  void start() override {
    startedAt = eng::time().time;
    eng::fluent::localMove(gameObject(), {1, 0, 0}, 1.0f).onComplete(this, &Starter::done);
  }
  void done() { doneAt = eng::time().time; }
  // Negative means not happened yet; the test relies on this to see that the tween is still
  // running.
  double startedAt = -1, doneAt = -1;
};

TEST_F(FluentTween, StartedDuringAFrameItTakesItsFullTime) {
  auto& s = engine.createObject("o").addComponent<Starter>();
  // The first frame is the one that calls start(), so after 60 frames the tween has had only 59/60
  // s.
  frames(60);
  EXPECT_LT(s.doneAt, 0.0) << "one frame short of a second";
  frames(1);
  EXPECT_NEAR(s.doneAt - s.startedAt, 1.0, 1e-9);
}

TEST_F(FluentTween, CompletionOfAGoneComponentIsNotRun) {
  auto& o = engine.createObject("o");
  auto& controller = engine.createObject("controller");
  auto& c = controller.addComponent<Chain>();
  bool ran = false;
  eng::fluent::localMove(o, {1, 0, 0}, 0.5f).onComplete(c, [&] { ran = true; });
  // The tween belongs to o and the callback to c. Destroying c therefore leaves the movement
  // running to its end and drops only the callback.
  engine.destroy(c);
  seconds(1.0);
  EXPECT_EQ(o.transform().localPosition().x, 1.0f);
  EXPECT_FALSE(ran);
}

TEST_F(FluentTween, PauseKillAndTheObjectEndingThem) {
  auto& o = engine.createObject("o");
  auto& c = o.addComponent<Chain>();
  eng::fluent::localMove(o, {4, 0, 0}, 1.0f).ease(Ease::Linear).onComplete(&c, &Chain::step);
  seconds(0.25);
  eng::fluent::pause(o);
  seconds(1.0);
  EXPECT_NEAR(o.transform().localPosition().x, 1.0f, 1e-3f);
  eng::fluent::play(o);
  seconds(0.25);
  EXPECT_NEAR(o.transform().localPosition().x, 2.0f, 1e-3f);
  // A kill leaves the value where it stands, here 2 of 4, and does not count as a completion.
  eng::fluent::kill(o);
  seconds(1.0);
  EXPECT_NEAR(o.transform().localPosition().x, 2.0f, 1e-3f);
  EXPECT_EQ(c.steps, 0);

  // killTweens stops both families; a destroyed object takes its tweens along.
  eng::fluent::scale(o, 2.0f, 1.0f).onComplete(&c, &Chain::step);
  eng::hashed::moveTo(o, {.x = 9.0f, .onComplete = "done"});
  eng::killTweens(o);
  EXPECT_EQ(eng::tweenCount(o), 0u);
  auto& gone = engine.createObject("gone");
  // The handle is kept past the destruction of its object to show that it can still be asked and
  // called afterwards.
  auto handle = eng::fluent::scale(gone, 2.0f, 1.0f);
  engine.destroy(gone);
  seconds(1.0);
  EXPECT_FALSE(handle.active());
  handle.ease(Ease::OutBack).kill();  // harmless on a finished tween
  EXPECT_EQ(eng::tweenCount(), 0u);
  EXPECT_EQ(c.steps, 0);
}

TEST_F(FluentTween, AKillFromACompletionStopsACompletionDueTheSameFrame) {
  auto& a = engine.createObject("a");
  auto& b = engine.createObject("b");
  auto& c = a.addComponent<Chain>();
  bool bRan = false;
  // Both tweens are due on the same frame. The one on a was started first and its callback runs
  // first, so the callback of b has to be checked again just before it would run, not gathered up
  // front.
  eng::fluent::scale(a, 2.0f, 0.5f).onComplete(c, [&] { eng::killTweens(b); });
  eng::fluent::scale(b, 2.0f, 0.5f).onComplete(c, [&] { bRan = true; });
  seconds(1.0);
  EXPECT_FALSE(bRan);
}

TEST_F(FluentTween, KeepsRunningWhileTheObjectIsInactive) {
  auto& o = engine.createObject("o");
  eng::fluent::localMove(o, {2, 0, 0}, 1.0f);
  // Fluent tweens ignore the active flag, unlike the hashed ones, which hold until the object is
  // active again.
  o.setActive(false);
  seconds(1.0);
  EXPECT_EQ(o.transform().localPosition().x, 2.0f);
}

TEST_F(FluentTween, LocalJumpArcsToTheJumpHeightAndEndsOnTheTarget) {
  auto& parent = engine.createObject("parent");
  // The parent's offset makes a mix-up of local and world space visible as an error of 5 in y.
  parent.transform().setLocalPosition({0, 5, 0});
  auto& item = engine.createObject("item", &parent);
  item.transform().setLocalPosition({0, 0.37f, 1});
  const glm::vec3 to{-12, 0.37f, 1};
  // Flash with a count of 1 is linear, so the share of time passed equals the share of the path,
  // and the frame numbers below can be read as positions.
  eng::fluent::localJump(item, to, 1.0f, 2, 1.0f).delay(0.3f).ease(Ease::Flash, 1);
  seconds(0.3);
  EXPECT_EQ(item.transform().localPosition(), glm::vec3(0, 0.37f, 1));
  float peak = 0.0f;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    const glm::vec3 p = item.transform().localPosition();
    // The straight line is flat here, so the rise is y above 0.37.
    peak = std::max(peak, p.y - 0.37f);
    // The counter starts at 0, so 14 means 15 frames or 0.25 s after the delay; with two jumps in
    // 1 s that is the middle of the first.
    if (i == 14) {
      EXPECT_NEAR(p.y - 0.37f, 1.0f, 1e-3f) << "top of the first arc, a quarter of the way";
    }
    if (i == 29) {
      EXPECT_NEAR(p.y, 0.37f, 1e-3f) << "down between the two jumps";
    }
  }
  EXPECT_NEAR(peak, 1.0f, 1e-3f);
  EXPECT_EQ(item.transform().localPosition(), to);
}

TEST_F(FluentTween, SnappingWritesWholeUnits) {
  auto& o = engine.createObject("o");
  eng::fluent::move(o, {10, 0, 0}, 1.0f, true).ease(Ease::Linear);
  seconds(0.34);
  // Unsnapped, x would be a little above 3 here. Rounding to nearest and rounding down both give
  // 3, so either would pass.
  EXPECT_EQ(o.transform().position().x, 3.0f);
}

TEST_F(FluentTween, ZeroDurationFinishesOnTheNextFrame) {
  auto& o = engine.createObject("o");
  auto& c = o.addComponent<Chain>();
  // With no duration all four cycles are used up in a single frame, and still there is one
  // completion, not four.
  eng::fluent::scale(o, 3.0f, 0.0f).loops(4).onComplete(&c, &Chain::step);
  auto& spinner = engine.createObject("spinner");
  eng::fluent::localRotate(spinner, {0, 0, 90}, 0.0f, RotateMode::Beyond360).loops(-1, LoopKind::Incremental);
  frames(1);
  EXPECT_EQ(o.transform().localScale(), glm::vec3(3));
  EXPECT_EQ(c.steps, 1);
  frames(2);  // an endless instant tween turns over once a frame, never spins the loop
  EXPECT_EQ(spinner.transform().localEulerAngles().z, 270.0f);
}

}  // namespace
