#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using app::FramePacer;
using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(FramePacer, AFrameLastsOneRefreshPeriodUnknownRatesCountAsSixty) {
  struct Case {
    int hz;
    int tookMs;
    long expectedRestUs;
  };
  const Case cases[] = {
      {0, 5, 11667},   // unknown: 60 per second
      {-1, 0, 16667},  // nonsense reads as unknown
      {60, 5, 11667}, {144, 2, 4944},
      {60, 16, 667},  {60, 17, 0},  // a slow frame: no sleep, the next one starts at once
      {60, 40, 0},
  };
  const auto t0 = FramePacer::Clock::time_point{} + std::chrono::hours(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz, frame took " << c.tookMs << " ms");
    FramePacer pacer;
    pacer.setRefreshRate(c.hz);
    pacer.beginFrame(t0);
    const auto rest = std::chrono::duration_cast<microseconds>(pacer.rest(t0 + milliseconds(c.tookMs)));
    EXPECT_NEAR(rest.count(), c.expectedRestUs, 1);
  }
}

}  // namespace
