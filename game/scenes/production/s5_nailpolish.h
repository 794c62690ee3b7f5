#pragma once
// The nail polish bottling controller. The current bottle number outlives the
// scene; drop targets read it to build object names.
#include <cstdint>

class s5_Nailpolish {
 public:
  static inline std::int32_t bottleCheck = 0;
};
