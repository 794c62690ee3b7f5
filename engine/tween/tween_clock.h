#pragma once
// The timing of one tween: a delay, then cycles of `duration` seconds, with
// the loop rule deciding what a new cycle does. Both tween families and the
// plain value tween run on it, so loops behave the same everywhere.
//
// Time is kept in double: a 2 s tween fed 120 frames of 1/60 s must end on
// the 120th, and the small epsilon absorbs the rounding of the sum.
#include <cmath>

#include "engine/tween/easing.h"

namespace eng {

enum class LoopKind : unsigned char {
  Restart,      // each cycle starts again from the start value
  Yoyo,         // cycles alternate forwards and backwards
  Incremental,  // each cycle continues from where the last one ended
};

struct TweenClock {
  static constexpr double kEpsilon = 1e-6;

  double delay = 0.0;
  double duration = 1.0;
  int loops = 1;  // cycles to run; -1 endless
  LoopKind loopKind = LoopKind::Restart;
  Ease curve = Ease::Linear;
  float curveParam = 1.0f;

  double pos = 0.0;  // seconds into the current cycle
  int cycle = 0;
  bool begun = false;  // the delay is over
  bool finished = false;

  bool endless() const { return loops < 0; }

  // Spends dt on the delay. Returns the time left over once the delay is
  // over (the tween begins), or a negative value while it is still waiting.
  double consumeDelay(double dt) {
    if (begun) return dt;
    delay -= dt;
    if (delay > kEpsilon) return -1.0;
    begun = true;
    const double left = -delay;
    delay = 0.0;
    return left > 0.0 ? left : 0.0;
  }

  // Advances the running tween; returns how many cycles ended and were
  // followed by another (incremental tweens shift their values that often).
  int run(double dt) {
    if (finished) return 0;
    const int lastCycle = loops > 0 ? loops - 1 : 0;
    if (duration <= 0.0) {
      // Instant cycles: finish at once; an endless one turns over once a frame.
      if (endless()) {
        if (pos == 0.0) {  // the first frame shows the end of the first cycle
          pos = 1.0;
          return 0;
        }
        ++cycle;
        return 1;
      }
      const int wrapped = lastCycle - cycle;
      cycle = lastCycle;
      finished = true;
      pos = 0.0;
      return wrapped;
    }
    pos += dt;
    if (pos + kEpsilon < duration) return 0;
    int wrapped = static_cast<int>(std::floor((pos + kEpsilon) / duration));
    if (!endless() && cycle + wrapped > lastCycle) {
      wrapped = lastCycle - cycle;
      cycle = lastCycle;
      pos = duration;
      finished = true;
      return wrapped;
    }
    cycle += wrapped;
    pos -= wrapped * duration;
    if (pos < 0.0) pos = 0.0;
    return wrapped;
  }

  // Linear progress through the current cycle, 0..1.
  float linear() const {
    if (duration <= 0.0) return 1.0f;
    const double u = pos / duration;
    return static_cast<float>(u < 0.0 ? 0.0 : (u > 1.0 ? 1.0 : u));
  }
  // Eased progress from the start value (0) to the target (1); backward
  // cycles of a yoyo run the curve in reverse time, so the turns are smooth.
  float progress() const {
    const float u = linear();
    const bool backwards = loopKind == LoopKind::Yoyo && (cycle % 2) == 1;
    return ease(curve, backwards ? 1.0f - u : u, curveParam);
  }
};

// A tween of a plain value (float or a glm vector) with no object behind it.
template <class T>
struct ValueTween {
  T from{};
  T to{};
  TweenClock clock;

  // Advances by dt seconds and returns the current value.
  T step(double dt) {
    const double left = clock.consumeDelay(dt);
    if (left < 0.0) return from;
    const int wrapped = clock.run(left);
    if (wrapped > 0 && clock.loopKind == LoopKind::Incremental) {
      const T delta = to - from;
      from = from + delta * static_cast<float>(wrapped);
      to = to + delta * static_cast<float>(wrapped);
    }
    return value();
  }
  T value() const {
    const float e = clock.progress();
    return from * (1.0f - e) + to * e;  // exact at both ends
  }
  bool done() const { return clock.finished; }
};

}  // namespace eng
