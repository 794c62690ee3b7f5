/*
 * Pins down on which frame a coroutine sequence resumes. Seq notes the frame number at each step,
 * and the fixture drives the engine at a fixed 1/60 s, so each expectation is an exact list of
 * frames. A sequence runs at once up to its first wait and is resumed by later frames; it ends
 * when its component is destroyed, its object is deactivated or stopSequences() is called. The
 * last test covers engine hooks, where a throwing hook must not stop the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/log_capture.h"

namespace {

constexpr double kDt = 1.0 / 60;

class Seq : public eng::Behaviour<Seq> {
 public:
  static constexpr std::string_view kTypeName = "Seq";
  std::vector<std::uint64_t> frames;  // frame numbers at which steps ran

  eng::Sequence waits(double s, int times) {
    for (int i = 0; i < times; ++i) {
      co_await eng::wait(s);
      frames.push_back(eng::time().frameCount);
    }
  }
  eng::Sequence realtime(double s) {
    co_await eng::waitRealtime(s);
    frames.push_back(eng::time().frameCount);
  }
  eng::Sequence child() {
    co_await eng::wait(0.05);
    // The added 100 marks the child's entry, so that it can be told from the parent's when both
    // run in the same frame.
    frames.push_back(100 + eng::time().frameCount);
  }
  eng::Sequence parent() {
    frames.push_back(eng::time().frameCount);
    co_await child();
    frames.push_back(eng::time().frameCount);
  }
};

struct Fixture : ::testing::Test {
  // The declaration order matters: the object is created from the engine, and the component from
  // the object.
  eng::Engine e;
  eng::GameObject& obj = e.createObject("o");
  Seq& s = obj.addComponent<Seq>();
  void run(int frames) {
    for (int i = 0; i < frames; ++i) e.frame(kDt);
  }
};

using Sequences = Fixture;

TEST_F(Sequences, TinyWaitResumesNextFrameSoALoopRunsOncePerFrame) {
  run(1);  // frame 1
  s.startSequence(s.waits(0.001, 3));
  run(4);
  // Started after frame 1, the three waits end in frames 2, 3 and 4. The fourth frame run would
  // show an extra step if there were one.
  EXPECT_EQ(s.frames, (std::vector<std::uint64_t>{2, 3, 4}));
}

TEST_F(Sequences, WaitResumesOnFirstFrameAtOrPastItsTime) {
  s.startSequence(s.waits(0.5, 1));  // started before frame 1, at time 0
  run(40);
  // Frame 30 is at exactly 0.5 s of game time.
  EXPECT_EQ(s.frames, (std::vector<std::uint64_t>{30}));
}

TEST_F(Sequences, ZeroWaitStillYieldsAFrame) {
  run(1);
  s.startSequence(s.waits(0.0, 2));
  // Even a wait of zero suspends, so nothing has been recorded when startSequence() returns.
  EXPECT_TRUE(s.frames.empty());
  run(2);
  EXPECT_EQ(s.frames, (std::vector<std::uint64_t>{2, 3}));
}

TEST_F(Sequences, GameTimeWaitsPauseWithGameTimeRealTimeWaitsDoNot) {
  s.startSequence(s.waits(0.1, 1));
  s.startSequence(s.realtime(0.1));
  e.time().paused = true;
  run(10);
  // Frames still count while paused. Six frames of 1/60 s make the 0.1 s of real time, while the
  // game-time wait has not progressed at all.
  EXPECT_EQ(s.frames, (std::vector<std::uint64_t>{6})) << "only the real-time wait finished";
  e.time().paused = false;
  run(10);
  // Frames 11 to 16 supply the 0.1 s of game time, so the ten paused frames counted for nothing.
  EXPECT_EQ(s.frames, (std::vector<std::uint64_t>{6, 16}));
}

TEST_F(Sequences, NestedSequenceRunsToItsEndBeforeTheParentGoesOn) {
  run(1);
  s.startSequence(s.parent());
  run(5);
  // The parent's first step runs inside startSequence(), still in frame 1. The child's 0.05 s take
  // three frames, giving 104 in frame 4, and the parent goes on in that same frame.
  EXPECT_EQ(s.frames, (std::vector<std::uint64_t>{1, 104, 4}));
}

TEST_F(Sequences, EndWithTheirComponentAndWithDeactivation) {
  // A hundred steps are far more than the frames run here, so the sequence cannot have ended by
  // itself when the count is checked.
  s.startSequence(s.waits(0.001, 100));
  run(2);
  obj.setActive(false);
  EXPECT_EQ(e.sequenceCount(), 0u);
  obj.setActive(true);
  s.startSequence(s.waits(0.001, 100));
  run(1);
  // Destroys only the component and leaves its object active, so the sequence has to end with its
  // owner and not through deactivation.
  e.destroy(s);
  run(1);
  EXPECT_EQ(e.sequenceCount(), 0u);
}

struct Self : eng::Behaviour<Self> {
  static constexpr std::string_view kTypeName = "Self";
  int steps = 0;
  eng::Sequence loop() {
    for (;;) {
      ++steps;
      // Stops the very coroutine that is executing. Its frame must stay valid until the co_await
      // below, after which it is not resumed.
      if (steps == 3) stopSequences();
      co_await eng::nextFrame();
    }
  }
};

TEST_F(Sequences, StopFromInsideTheRunningSequence) {
  auto& self = obj.addComponent<Self>();
  self.startSequence(self.loop());
  run(6);
  // Step 1 runs in startSequence(), steps 2 and 3 in the first two frames; the four frames left
  // add none.
  EXPECT_EQ(self.steps, 3);
}

TEST(EngineHooks, AFailingHookIsLoggedAndTheNextHookRuns) {
  eng::Engine e;
  testing_support::LogCapture log;
  int ran = 0;
  e.addHook(eng::Phase::Advance, [] { throw eng::MissingObject("missing object \"Lid\""); });
  e.addHook(eng::Phase::Advance, [&] { ++ran; });
  e.frame(kDt);
  EXPECT_EQ(ran, 1);
  // A hook belongs to no object, so the context shows "-" in place of an object name.
  EXPECT_TRUE(log.contains("error: missing object \"Lid\" (object \"-\", engine step, scene -1)")) << log.all();
}

}  // namespace
