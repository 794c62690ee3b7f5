/*
 * Runs tweens described by one struct of named fields, in which an axis that is left out is not
 * touched. The tests step the engine and read the transforms, as for fluent tweens, but
 * completions here are messages sent by name, which a Receiver component records in its calls
 * list. Such a tween goes through its delay, reads its start value, runs for a time or at a speed,
 * and then either finishes or loops without end. The tween count is used to show that finished,
 * stopped and orphaned tweens are really removed.
 */
#include "engine/tween/hash_tween.h"

#include "tests/engine/tween/tween_fixture.h"

namespace {

using eng::Ease;
using eng::hashed::LoopType;
using tween_test::Receiver;

class HashTween : public tween_test::TweenTest {};

TEST_F(HashTween, DefaultsAreOneSecondEaseOutExpo) {
  auto& o = engine.createObject("o");
  eng::hashed::moveTo(o, {.x = 10.0f});
  seconds(0.5);
  // OutExpo is already at 0.96875 at half time, so x should be about 9.69.
  EXPECT_NEAR(o.transform().position().x, 10.0f * eng::ease(Ease::OutExpo, 0.5f), 1e-3f);
  seconds(0.5);
  EXPECT_EQ(o.transform().position().x, 10.0f);
  EXPECT_EQ(eng::tweenCount(), 0u);
}

TEST_F(HashTween, AxesNotGivenKeepTheirValueEvenWhenAnotherTweenMovesThem) {
  auto& o = engine.createObject("o");
  o.transform().setLocalScale({2, 3, 4});
  eng::hashed::scaleTo(o, {.x = 1.0f, .time = 1.0f, .easing = Ease::Linear});
  // Runs alongside the x tween on the same scale vector. Had the first tween written all three
  // axes from its own start, y would be pulled back to 3.
  eng::hashed::scaleTo(o, {.y = 5.0f, .time = 0.5f, .easing = Ease::Linear});
  seconds(0.5);
  EXPECT_NEAR(o.transform().localScale().x, 1.5f, 1e-4f);
  EXPECT_EQ(o.transform().localScale().y, 5.0f);
  EXPECT_EQ(o.transform().localScale().z, 4.0f);
  seconds(0.5);
  EXPECT_EQ(o.transform().localScale(), glm::vec3(1, 5, 4));
}

TEST_F(HashTween, SpeedSetsTheDurationFromTheDistance) {
  auto& o = engine.createObject("o");
  o.transform().setPosition({1, 1, 0});
  // x is given but already at its target, so the distance is 4 along y alone.
  eng::hashed::moveTo(o, {.x = 1.0f, .y = 5.0f, .speed = 2.0f, .easing = Ease::Linear});
  seconds(1.0);
  EXPECT_NEAR(o.transform().position().y, 3.0f, 1e-4f);
  frames(59);
  EXPECT_LT(o.transform().position().y, 5.0f);
  frames(1);  // 4 units at 2 per second: done after exactly 2 s
  EXPECT_EQ(o.transform().position(), glm::vec3(1, 5, 0));
  EXPECT_EQ(eng::tweenCount(o), 0u);

  // Degrees for rotations; speed wins over time.
  eng::hashed::rotateTo(o, {.z = -90.0f, .time = 100.0f, .speed = 45.0f, .easing = Ease::Linear});
  seconds(1.0);
  EXPECT_NEAR(o.transform().eulerAngles().z, -45.0f, 1e-3f);
}

TEST_F(HashTween, RotationRunsTheFullAngleAndLocalActsOnLocalValues) {
  auto& parent = engine.createObject("parent");
  parent.transform().setLocalPosition({10, 0, 0});
  auto& child = engine.createObject("child", &parent);
  eng::hashed::rotateTo(child, {.z = -1080.0f, .time = 3.0f, .easing = Ease::Linear, .local = true});
  eng::hashed::moveTo(child, {.x = 2.0f, .time = 1.0f, .easing = Ease::Linear, .local = true});
  seconds(1.0);
  EXPECT_NEAR(child.transform().localEulerAngles().z, -360.0f, 1e-3f);
  EXPECT_EQ(child.transform().localPosition().x, 2.0f);
  // The parent's 10 plus the local 2.
  EXPECT_EQ(child.transform().position().x, 12.0f);
  seconds(2.0);
  EXPECT_EQ(child.transform().localEulerAngles().z, -1080.0f);  // three whole turns, unreduced

  eng::hashed::moveTo(child, {.x = 0.0f, .time = 1.0f});  // world
  seconds(1.0);
  EXPECT_EQ(child.transform().position().x, 0.0f);
  // World 0 under a parent at 10 means a local x of -10, so the target has to be converted before
  // it is written.
  EXPECT_EQ(child.transform().localPosition().x, -10.0f);
}

TEST_F(HashTween, LoopRestartsAndPingPongReturnsToTheStart) {
  auto& a = engine.createObject("a");
  auto& b = engine.createObject("b");
  auto& r = a.addComponent<Receiver>();
  eng::hashed::moveTo(a,
                      {.x = 4.0f, .time = 1.0f, .easing = Ease::Linear, .loop = LoopType::Loop, .onComplete = "done"});
  eng::hashed::moveTo(b, {.x = 4.0f, .time = 1.0f, .easing = Ease::Linear, .loop = LoopType::PingPong});
  // A cycle of PingPong lasts one time in each direction: b is at 4 after 1 s, at 0 after 2 s and
  // then sets out again.
  seconds(1.25);
  EXPECT_NEAR(a.transform().position().x, 1.0f, 1e-3f);  // second cycle, from the start again
  EXPECT_NEAR(b.transform().position().x, 3.0f, 1e-3f);  // on the way back
  seconds(0.75);
  EXPECT_NEAR(b.transform().position().x, 0.0f, 1e-3f);
  seconds(0.25);
  EXPECT_NEAR(b.transform().position().x, 1.0f, 1e-3f);  // and out again
  seconds(10.0);
  EXPECT_TRUE(r.calls.empty()) << "looping tweens never complete";
  EXPECT_EQ(eng::tweenCount(), 2u);
}

TEST_F(HashTween, CompletionIsSentOnceByNameToTheGivenObject) {
  auto& moved = engine.createObject("moved");
  auto& selfReceiver = moved.addComponent<Receiver>();
  auto& target = engine.createObject("target");
  auto& r = target.addComponent<Receiver>();
  eng::hashed::moveTo(moved, {.x = 1.0f, .time = 0.5f, .onComplete = "done", .onCompleteTarget = &target});
  seconds(0.5);
  ASSERT_EQ(r.calls, std::vector<std::string>{"done"});
  // A given target replaces the tweened object as receiver; the message does not go to both.
  EXPECT_TRUE(selfReceiver.calls.empty());
  seconds(1.0);
  EXPECT_EQ(r.calls.size(), 1u);

  // Without a receiver the tweened object gets it; an empty name sends nothing.
  eng::hashed::scaleTo(moved, {.x = 2.0f, .time = 0.2f, .onComplete = "other"});
  eng::hashed::rotateTo(moved, {.z = 5.0f, .time = 0.2f, .onComplete = ""});
  seconds(0.5);
  EXPECT_EQ(selfReceiver.calls, std::vector<std::string>{"other"});
  EXPECT_EQ(r.calls.size(), 1u);
}

TEST_F(HashTween, CompletionToADestroyedReceiverIsDroppedWithAnErrorLine) {
  auto& moved = engine.createObject("moved");
  auto& target = engine.createObject("target");
  target.addComponent<Receiver>();
  eng::hashed::moveTo(moved, {.x = 1.0f, .time = 0.5f, .onComplete = "done", .onCompleteTarget = &target});
  engine.destroy(target);
  // Taken after the destroy, so only lines logged while the tween runs and completes are counted.
  const std::size_t log = eng::Log::get().lineCount();
  seconds(1.0);
  EXPECT_EQ(moved.transform().position().x, 1.0f);  // the tween itself still ran
  EXPECT_EQ(errorsSince(log), 1u);
}

TEST_F(HashTween, PauseHoldsResumeContinuesStopNeverCompletes) {
  auto& o = engine.createObject("o");
  auto& other = engine.createObject("other");
  auto& r = o.addComponent<Receiver>();
  eng::hashed::moveTo(o, {.x = 4.0f, .time = 1.0f, .easing = Ease::Linear, .onComplete = "done"});
  eng::hashed::scaleTo(o, {.x = 3.0f, .time = 1.0f, .easing = Ease::Linear});
  eng::hashed::moveTo(other, {.x = 4.0f, .time = 1.0f, .easing = Ease::Linear});
  seconds(0.5);
  // One call pauses both tweens of o, the move and the scale. Each is halfway: x at 2 of 4, the
  // scale at 2 between 1 and 3.
  eng::hashed::pause(o);
  seconds(2.0);
  EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(o.transform().localScale().x, 2.0f, 1e-3f);
  EXPECT_EQ(other.transform().position().x, 4.0f) << "only that object pauses";
  eng::hashed::resume(o);
  seconds(0.25);
  EXPECT_NEAR(o.transform().position().x, 3.0f, 1e-3f);
  // Stopping freezes x at 3 without a message. The tween on other finished during the pause, so
  // none is left at the end.
  eng::hashed::stop(o);
  seconds(2.0);
  EXPECT_NEAR(o.transform().position().x, 3.0f, 1e-3f);
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(eng::tweenCount(), 0u);
}

TEST_F(HashTween, DelayThenStartValueReadWhenItBegins) {
  auto& o = engine.createObject("o");
  eng::hashed::moveTo(o, {.x = 10.0f, .time = 1.0f, .delay = 0.5f, .easing = Ease::Linear});
  seconds(0.25);
  o.transform().setPosition({6, 0, 0});  // moved during the delay
  seconds(0.25);
  EXPECT_EQ(o.transform().position().x, 6.0f);
  seconds(0.5);
  // Halfway from 6 to 10. A start value read at the call would have been 0 and given 5 here.
  EXPECT_NEAR(o.transform().position().x, 8.0f, 1e-3f);
}

TEST_F(HashTween, EndsWithItsObjectAndHoldsWhileItIsInactive) {
  auto& o = engine.createObject("o");
  auto& gone = engine.createObject("gone");
  gone.addComponent<Receiver>();
  eng::hashed::moveTo(o, {.x = 4.0f, .time = 1.0f, .easing = Ease::Linear});
  eng::hashed::moveTo(gone, {.x = 4.0f, .time = 0.5f, .onComplete = "done"});
  seconds(0.25);
  o.setActive(false);
  engine.destroy(gone);
  seconds(1.0);
  // A quarter of the way when the object went inactive, and the second that passed since does not
  // count; the remaining 0.75 s finish the move below.
  EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-3f);
  // The held tween of o is the one left, since the tween of the destroyed object went with it.
  EXPECT_EQ(eng::tweenCount(), 1u);
  o.setActive(true);
  seconds(0.75);
  EXPECT_EQ(o.transform().position().x, 4.0f);
}

TEST_F(HashTween, BadValuesAreReportedAndStartNothing) {
  auto& o = engine.createObject("o");
  const std::size_t log = eng::Log::get().lineCount();
  // Refused before anything starts, so the count stays 0; a NaN that reached the transform would
  // spread through later calculations.
  eng::hashed::moveTo(o, {.x = std::nanf("")});
  EXPECT_EQ(eng::tweenCount(), 0u);
  // A speed that is not positive would never arrive: the time is used instead.
  eng::hashed::moveTo(o, {.x = 2.0f, .time = 0.5f, .speed = 0.0f, .easing = Ease::Linear});
  seconds(0.5);
  EXPECT_EQ(o.transform().position().x, 2.0f);
  // One error for the NaN and one for the speed, although the second tween still runs.
  EXPECT_EQ(errorsSince(log), 2u);
}

TEST(HashTweenNames, LoopKindsParse) {
  EXPECT_EQ(eng::hashed::parseLoop("none"), LoopType::None);
  EXPECT_EQ(eng::hashed::parseLoop("loop"), LoopType::Loop);
  EXPECT_EQ(eng::hashed::parseLoop("pingPong"), LoopType::PingPong);
  EXPECT_EQ(eng::hashed::parseLoop("ping-pong"), LoopType::PingPong);
  // An unknown name gives an empty optional instead of falling back to None.
  EXPECT_FALSE(eng::hashed::parseLoop("yoyo"));
}

}  // namespace
