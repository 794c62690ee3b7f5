#pragma once
// The product selection controller's class-level counter (reset by the main
// menu; nothing reads it).
#include <cstdint>

class Sel {
 public:
  static inline std::int32_t selUnlockCount = 0;
};
