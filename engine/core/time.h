#pragma once
// Frame time, game time and real time. Game time can be paused (a full-screen
// ad); real time never is. Headless runs feed a fixed step for repeatability.
#include <cstdint>

namespace eng {

struct Time {
  double deltaTime = 0.0;          // game seconds this frame (0 while paused)
  double time = 0.0;               // game seconds since start
  double unscaledDeltaTime = 0.0;  // real seconds this frame
  double realtime = 0.0;           // real seconds since start
  std::uint64_t frameCount = 0;
  bool paused = false;

  // Called once at the start of each frame with the real elapsed seconds.
  void advance(double realDt) {
    ++frameCount;
    unscaledDeltaTime = realDt;
    realtime += realDt;
    deltaTime = paused ? 0.0 : realDt;
    time += deltaTime;
  }
};

}  // namespace eng
