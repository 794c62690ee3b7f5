#pragma once
// One seeded generator for the whole game so runs repeat with --seed.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  static Random& get();
  void seed(std::uint64_t s) { gen_.seed(s); }
  // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Float in [min, max].
  float range(float min, float max);
  float value() { return range(0.0f, 1.0f); }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_{12345};
};

}  // namespace eng
