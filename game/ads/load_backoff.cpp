#include "game/ads/load_backoff.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace game {

double LoadBackoff::failed(int units) {
  if (failsInRow_ < INT_MAX) ++failsInRow_;
  const int waitsSoFar = failsInRow_ - std::max(units, 1);
  if (waitsSoFar < 0) return 0.0;
  // Doubling past 2^6 s is already beyond the longest wait; capping the
  // exponent keeps a long outage from overflowing it.
  return std::min(kLongestWait, kFirstWait * std::ldexp(1.0, std::min(waitsSoFar, 16)));
}

}  // namespace game
