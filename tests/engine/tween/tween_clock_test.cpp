/*
 * Steps the tween clock on a bare float without engine or objects, to check delay, loop kinds and
 * the done flag on their own.
 */
#include "engine/tween/tween_clock.h"

#include <gtest/gtest.h>

namespace {

using eng::LoopKind;

struct LoopCase {
  LoopKind kind;
  int loops;
  double at;  // seconds after start
  float expected;
  bool done;
};

// A plain 0 -> 10 value, linear, 1 s cycles, after a 0.5 s delay.
const LoopCase kCases[] = {
    {LoopKind::Restart, 1, 0.25, 0.0f, false},  // still in the delay
    {LoopKind::Restart, 1, 1.0, 5.0f, false},
    {LoopKind::Restart, 1, 1.5, 10.0f, true},
    {LoopKind::Restart, 2, 1.75, 2.5f, false},
    {LoopKind::Restart, 2, 9.0, 10.0f, true},
    {LoopKind::Yoyo, 2, 1.75, 7.5f, false},
    {LoopKind::Yoyo, 2, 9.0, 0.0f, true},
    {LoopKind::Incremental, 3, 2.0, 15.0f, false},
    {LoopKind::Incremental, 3, 9.0, 30.0f, true},
    {LoopKind::Incremental, -1, 100.5, 1000.0f, false},
};

TEST(ValueTween, LoopKindsAndDelay) {
  for (const LoopCase& c : kCases) {
    eng::ValueTween<float> v{0.0f, 10.0f, {}};
    v.clock.delay = 0.5;
    v.clock.loops = c.loops;
    v.clock.loopKind = c.kind;
    float got = 0.0f;
    // The half rounds to the nearest frame, since a product just under a whole number would
    // otherwise lose a step. The delay is part of the time: 1.75 s is 105 steps, 1.25 s into the
    // cycles, so Restart reads 2.5 and Yoyo 7.5.
    const int steps = static_cast<int>(c.at * 60.0 + 0.5);
    for (int i = 0; i < steps; ++i) got = v.step(1.0 / 60.0);
    EXPECT_NEAR(got, c.expected, 1e-3f) << static_cast<int>(c.kind) << " x" << c.loops << " at " << c.at;
    EXPECT_EQ(v.done(), c.done) << static_cast<int>(c.kind) << " x" << c.loops << " at " << c.at;
  }
}

TEST(ValueTween, OneLongStepCrossesManyCyclesAtOnce) {
  eng::ValueTween<float> v{0.0f, 1.0f, {}};
  v.clock.loops = 1000;
  v.clock.loopKind = LoopKind::Incremental;
  // A single step covers 999 whole cycles and half of the last; the next one overshoots and must
  // stop at 1000.
  EXPECT_NEAR(v.step(999.5), 999.5f, 1e-3f);
  EXPECT_EQ(v.step(10.0), 1000.0f);
  EXPECT_TRUE(v.done());
}

}  // namespace
