/*
 * Exercises how eng::PhysicsWorld pairs up box colliders and which enter, stay and exit calls both
 * sides of a pair receive. The fixture builds objects that carry a collider, optionally a rigid
 * body, and a Recorder that appends one line per call to a shared vector. A test changes the
 * scene, steps the world through step() or advance(), then drains the vector with take() and
 * compares the lines in order. Because take() empties the vector, an expectation covers just the
 * steps since the previous drain.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace {

using eng::BoxCollider;
using eng::GameObject;

// Writes "<object> enter|stay|exit <other>" for every trigger call it gets.
struct Recorder : eng::Behaviour<Recorder> {
  static constexpr std::string_view kTypeName = "TestRecorder";
  // Static because addComponent creates the recorders without arguments. note() dereferences it
  // unchecked, so trigger calls may arrive only between SetUp and TearDown.
  static inline std::vector<std::string>* out = nullptr;
  // Optional. Runs after the line is recorded, so the record stands even when the handler throws
  // or destroys something.
  std::function<void(const char*, BoxCollider&)> onEvent;
  void note(const char* what, BoxCollider& other) {
    out->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    if (onEvent) onEvent(what, other);
  }
  void onTriggerEnter(BoxCollider& o) override { note("enter", o); }
  void onTriggerStay(BoxCollider& o) override { note("stay", o); }
  void onTriggerExit(BoxCollider& o) override { note("exit", o); }
};

class Triggers : public ::testing::Test {
 protected:
  void SetUp() override { Recorder::out = &events; }
  void TearDown() override { Recorder::out = nullptr; }

  // The size holds full edge lengths: the default box reaches 0.5 from its centre in x and y, so
  // two unturned ones overlap while their centres are less than 1 apart on both axes.
  GameObject& box(const std::string& name, glm::vec3 at, bool trigger, bool body, glm::vec3 size = {1, 1, 0.2f}) {
    auto& o = engine.createObject(name);
    o.transform().setPosition(at);
    auto& c = o.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    if (body) o.addComponent<eng::Rigidbody>();
    o.addComponent<Recorder>();
    return o;
  }
  // Swaps in an empty vector's contents while the vector object stays the same, so Recorder::out
  // remains valid.
  std::vector<std::string> take() { return std::exchange(events, {}); }
  // Asked both ways round: the answer must not depend on the order.
  bool overlapping(GameObject& a, GameObject& b) {
    const auto& ca = *a.getComponent<BoxCollider>();
    const auto& cb = *b.getComponent<BoxCollider>();
    const bool ab = world.overlapping(ca, cb);
    EXPECT_EQ(ab, world.overlapping(cb, ca));
    return ab;
  }

  // Declared first, so it is destroyed last, after the world and the engine whose recorders write
  // to it.
  std::vector<std::string> events;
  eng::Engine engine;
  eng::PhysicsWorld world{engine};
};

using Events = std::vector<std::string>;

TEST_F(Triggers, PairCountsOnlyWithATriggerAndARigidBody) {
  struct Case {
    bool triggerA, bodyA, triggerB, bodyB, counts;
  };
  // A pair counts when at least one side is a trigger and at least one has a rigid body, whether
  // or not it is the same side. Two bodies without a trigger, or two triggers without a body, do
  // not count.
  const Case cases[] = {
      {true, true, false, false, true},    {true, false, false, true, true},  {false, true, true, false, true},
      {true, true, true, true, true},      {false, true, false, true, false}, {true, false, true, false, false},
      {false, false, false, false, false},
  };
  for (const Case& c : cases) {
    auto& a = box("A", {0, 0, 0}, c.triggerA, c.bodyA);
    auto& b = box("B", {0.5f, 0, 5}, c.triggerB, c.bodyB);  // z does not matter
    world.step();
    const Events expected = c.counts ? Events{"A enter B", "B enter A"} : Events{};
    EXPECT_EQ(take(), expected) << c.triggerA << c.bodyA << c.triggerB << c.bodyB;
    EXPECT_EQ(overlapping(a, b), c.counts) << c.triggerA << c.bodyA << c.triggerB << c.bodyB;
    EXPECT_FALSE(overlapping(a, a));
    engine.destroy(a);
    engine.destroy(b);
    engine.frame(0);  // removes them (no step owed at dt 0)
    // Drops whatever the removal reported, so the next case starts with an empty record.
    take();
  }
}

TEST_F(Triggers, EnterOnceStayEachLaterStepExitOnSeparation) {
  auto& target = box("Target", {0, 0, 0}, true, true);
  auto& mover = box("Mover", {3, 0, 0}, false, false);
  world.step();
  EXPECT_TRUE(take().empty());
  // A handler asking during the events of a step gets that step's pairs.
  std::vector<std::string> asked;
  // Set on the target alone, so it adds one entry per target call: enter, two stays and exit make
  // the four entries expected below.
  target.getComponent<Recorder>()->onEvent = [&](const char* what, BoxCollider&) {
    asked.push_back(std::string(what) + (overlapping(target, mover) ? " overlapping" : " apart"));
  };
  // The half sizes add up to 1, so centres 0.9 apart overlap by 0.1.
  mover.transform().setPosition({0.9f, 0, 0});
  world.step();
  EXPECT_EQ(take(), (Events{"Target enter Mover", "Mover enter Target"}));
  world.step();
  world.step();
  EXPECT_EQ(take(), (Events{"Target stay Mover", "Mover stay Target", "Target stay Mover", "Mover stay Target"}));
  mover.transform().setPosition({1.0f, 0, 0});  // edges touching: apart
  world.step();
  EXPECT_EQ(take(), (Events{"Target exit Mover", "Mover exit Target"}));
  EXPECT_EQ(asked,
            (std::vector<std::string>{"enter overlapping", "stay overlapping", "stay overlapping", "exit apart"}));
  world.step();
  EXPECT_TRUE(take().empty());
}

TEST_F(Triggers, ExitWhenThePairStopsCounting) {
  struct Case {
    const char* what;
    std::function<void(GameObject& target, GameObject& mover)> change;
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject& t, GameObject&) { t.getComponent<BoxCollider>()->setEnabled(false); }},
      {"object deactivated", [](GameObject&, GameObject& m) { m.setActive(false); }},
      {"trigger flag off", [](GameObject& t, GameObject&) { t.getComponent<BoxCollider>()->isTrigger = false; }},
      {"rigid body destroyed",
       [this](GameObject& t, GameObject&) { engine.destroy(*t.getComponent<eng::Rigidbody>()); }},
  };
  for (const Case& c : cases) {
    auto& target = box("Target", {0, 0, 0}, true, true);
    auto& mover = box("Mover", {0.5f, 0, 0}, false, false);
    world.step();
    take();
    c.change(target, mover);
    // No engine frame runs between the change and this step, so even the destroyed rigid body has
    // to stop counting before it is removed.
    world.step();
    Events got = take();
    // The deactivated object's own components are not live, so only the target hears it.
    const Events expected = std::string(c.what) == "object deactivated"
                                ? Events{"Target exit Mover"}
                                : Events{"Target exit Mover", "Mover exit Target"};
    EXPECT_EQ(got, expected) << c.what;
    EXPECT_FALSE(overlapping(target, mover)) << c.what;
    // A second step shows that the exit is reported once and not repeated.
    world.step();
    EXPECT_TRUE(take().empty()) << c.what;
    engine.destroy(target);
    engine.destroy(mover);
    engine.frame(0);
    take();
  }
}

TEST_F(Triggers, ColliderDestroyedInTheLastStepOfAFrameReportsExitWhenRemoved) {
  auto& target = box("Target", {0, 0, 0}, true, true);
  box("Mover", {0.5f, 0, 0}, false, false);
  // The target's handler takes the mover's collider away on entry, as a drop
  // target does with the object it accepts.
  target.getComponent<Recorder>()->onEvent = [&](const char* what, BoxCollider& other) {
    if (std::string(what) == "enter") engine.destroy(other);
  };
  eng::Engine& e = engine;
  // Ties the steps to the engine's frame, so that the destroyed collider is removed at the end of
  // the same frame, after the step. The exit then has to come from the removal, as no further step
  // sees the pair.
  const int hook = e.addHook(eng::Phase::Physics, [&] { world.advance(e.time().deltaTime); });
  e.frame(0.02);  // one step; the collider goes at the end of this frame
  // The mover still hears both calls although its collider was destroyed during the target's
  // enter: its object and its Recorder live on.
  EXPECT_EQ(take(), (Events{"Target enter Mover", "Mover enter Target", "Target exit Mover", "Mover exit Target"}));
  e.frame(0.02);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(world.overlapCount(), 0u);
  e.removeHook(hook);
}

TEST_F(Triggers, ObjectDestroyedDuringAStepGetsNothingMore) {
  auto& target = box("Target", {0, 0, 0}, true, true);
  auto& mover = box("Mover", {0.5f, 0, 0}, false, false);
  // The target is called first, so the whole mover object is already destroyed when its own turn
  // comes, and that call is dropped.
  target.getComponent<Recorder>()->onEvent = [&](const char* what, BoxCollider&) {
    if (std::string(what) == "enter") engine.destroy(mover);
  };
  world.step();  // the mover is destroyed before its own enter call
  EXPECT_EQ(take(), (Events{"Target enter Mover"}));
  world.step();  // still in the same frame: the pair ends now
  EXPECT_EQ(take(), (Events{"Target exit Mover"}));
  engine.frame(0);
  // The exit was already sent by the second step, so the actual removal adds nothing.
  EXPECT_TRUE(take().empty());
}

TEST_F(Triggers, DisabledComponentReceivesNothing) {
  auto& target = box("Target", {0, 0, 0}, true, true);
  box("Mover", {0.5f, 0, 0}, false, false);
  // Silences the recorder but leaves the collider enabled, so the pair still counts and the mover
  // is told of it.
  target.getComponent<Recorder>()->setEnabled(false);
  world.step();
  world.step();
  EXPECT_EQ(take(), (Events{"Mover enter Target", "Mover stay Target"}));
}

TEST_F(Triggers, RotationAndParentScaleCountInTheOverlap) {
  box("Target", {0, 0, 0}, true, true);
  // Unturned, its left edge is at 1.15 - 0.5 = 0.65, clear of the target's edge at 0.5.
  auto& mover = box("Mover", {1.15f, 0, 0}, false, false);
  world.step();
  EXPECT_TRUE(take().empty());
  mover.transform().setLocalEulerAngles({0, 0, 45});  // its corner now reaches x = 0.44
  world.step();
  EXPECT_EQ(take().size(), 2u);

  auto& parent = engine.createObject("Parent");
  parent.transform().setLocalScale({0.5f, 0.5f, 1});
  // With false the mover keeps its local rotation, so it stays turned by 45 degrees under the
  // scaled parent.
  mover.setParent(&parent, false);
  // The left corner is at 1.1 - 0.35 = 0.75, clear of 0.5. Were the parent's scale left out of the
  // size, the corner would be at 1.1 - 0.71 = 0.39 and the pair would still overlap.
  mover.transform().setLocalPosition({2.2f, 0, 0});  // world x 1.1, half size 0.35 turned
  world.step();
  EXPECT_EQ(take(), (Events{"Target exit Mover", "Mover exit Target"}));
  parent.transform().setLocalScale({1, 1, 1});
  mover.transform().setLocalPosition({1.15f, 0, 0});
  world.step();
  EXPECT_EQ(take(), (Events{"Target enter Mover", "Mover enter Target"}));
}

TEST_F(Triggers, StepsFollowTheGameTime) {
  // stepCount() is a running total, so the difference is taken. Time left over from one call
  // carries into the next.
  auto steps = [&](std::initializer_list<double> dts) {
    const auto before = world.stepCount();
    for (double dt : dts) world.advance(dt);
    return world.stepCount() - before;
  };
  const double f = 1.0 / 60.0;
  EXPECT_EQ(steps({f, f, f, f, f, f}), 5u);  // 0.1 s
  EXPECT_EQ(steps({f, f, f, f, f, f}), 5u);
  EXPECT_EQ(steps({0.1}), 5u);
  EXPECT_EQ(steps({0.0, 0.0}), 0u);
  EXPECT_EQ(steps({1.0 / 3.0}), 16u);  // the longest frame the window allows, 0.0133 s left owed
  // The 0.0133 s still owed plus 0.0067 s makes up one more step of 0.02 s.
  EXPECT_EQ(steps({0.0067}), 1u);
}

TEST_F(Triggers, AFailingHandlerIsContained) {
  std::vector<std::string> errors;
  const int l = eng::Log::get().addListener([&](const std::string& s) { errors.push_back(s); });
  auto& target = box("Target", {0, 0, 0}, true, true);
  box("Mover", {0.5f, 0, 0}, false, false);
  // Throws out of the target's enter call. The mover must still get its own call, and the log must
  // get a single error naming the method and the object.
  target.getComponent<Recorder>()->onEvent = [](const char*, BoxCollider&) {
    throw eng::MissingObject("missing object \"x\"");
  };
  world.step();
  // The listener refers to the local vector, so it has to go before the test returns.
  eng::Log::get().removeListener(l);
  EXPECT_EQ(take(), (Events{"Target enter Mover", "Mover enter Target"}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("onTriggerEnter"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("\"Target\""), std::string::npos) << errors[0];
}

}  // namespace
