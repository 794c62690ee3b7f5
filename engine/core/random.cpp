/*
 * Draws random numbers from one shared, seeded generator.
 */
#include "engine/core/random.h"

namespace eng {

Random& Random::get() {
  static Random r;
  return r;
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The upper bound is inclusive here, so range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(gen_);
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> d(min, max);
  return d(gen_);
}

}  // namespace eng
