#pragma once
// Keeps a window at no more frames than the display shows: each frame lasts
// at least one refresh period (1/60 s when the rate is unknown), the rest
// slept. Where vsync works, presenting already waits for the display and
// nothing is left to sleep; where it is missing, or a frame with nothing new
// is not presented, the sleep keeps the game off a busy core.
#include <chrono>

namespace app {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // The display's refresh rate in Hz; 0 or less when it is unknown.
  void setRefreshRate(int hz);
  Clock::duration period() const { return period_; }
  void beginFrame(Clock::time_point now) { start_ = now; }
  // How much of the frame begun last is left at `now`.
  Clock::duration rest(Clock::time_point now) const;
  // Sleeps that rest.
  void waitForNextFrame();

 private:
  Clock::duration period_ = periodOf(60);
  Clock::time_point start_{};

  static Clock::duration periodOf(int hz);
};

}  // namespace app
