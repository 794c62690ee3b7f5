/*
 * Works out what is left of the refresh period since the frame began and sleeps for it.
 */
#include "app/frame_pacer.h"

#include <thread>

namespace app {

FramePacer::Clock::duration FramePacer::periodOf(int hz) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

// The fallback also keeps periodOf() from dividing by zero.
void FramePacer::setRefreshRate(int hz) { period_ = periodOf(hz > 0 ? hz : 60); }

FramePacer::Clock::duration FramePacer::rest(Clock::time_point now) const {
  // Negative once a frame has overrun, which counts as nothing to sleep.
  const auto left = start_ + period_ - now;
  return left > Clock::duration::zero() ? left : Clock::duration::zero();
}

void FramePacer::waitForNextFrame() {
  const auto left = rest(Clock::now());
  if (left > Clock::duration::zero()) std::this_thread::sleep_for(left);
}

}  // namespace app
