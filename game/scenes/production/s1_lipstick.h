#pragma once
// The mixing lab's controller. Its class-level list of chosen molds outlives
// the scene: the colouring, fridge and bottling scenes read it.
#include <vector>

class s1_Lipstick {
 public:
  // Numbers (1..9) of the chosen molds, in the order they reached the belt.
  static inline std::vector<int> moldNumber;
};
