/*
 * Gives tween tests a message receiver and a fixture that owns the engine, moves it by fixed
 * frames and counts error lines in the shared log.
 */
#pragma once
// A bare engine with tweens installed, stepped at the headless 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"

namespace tween_test {

inline constexpr double kStep = 1.0 / 60.0;

// Records the completion messages it receives.
class Receiver : public eng::Behaviour<Receiver> {
 public:
  static constexpr std::string_view kTypeName = "TweenTestReceiver";
  static void describe(eng::ClassBuilder<Receiver>& b) {
    b.message("done", &Receiver::done).message("other", &Receiver::other);
  }
  void done() { calls.push_back("done"); }
  void other() { calls.push_back("other"); }
  std::vector<std::string> calls;
};

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { eng::installTweens(engine); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kStep);
  }
  // Rounds to the nearest whole frame, so 0.5 s is 30 frames; truncating could lose one when the
  // quotient lands just under an integer.
  void seconds(double s) { frames(static_cast<int>(std::lround(s / kStep))); }

  // Takes a lineCount() noted earlier. Indices run over the whole log, so lines older than
  // firstKept() are skipped, not counted.
  std::size_t errorsSince(std::size_t from) const {
    std::size_t n = 0;
    const auto& kept = eng::Log::get().kept();
    for (std::size_t i = from; i < eng::Log::get().lineCount(); ++i)
      if (i >= eng::Log::get().firstKept() && kept[i - eng::Log::get().firstKept()].rfind("error: ", 0) == 0) ++n;
    return n;
  }

  eng::Engine engine;
};

}  // namespace tween_test
