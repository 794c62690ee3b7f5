#pragma once
// The mold colouring controller. The colours chosen in the current visit
// outlive the scene: nail polish bottling colours its bottles from them.
#include <vector>

#include "engine/core/color.h"

class s2_MoldColors {
 public:
  // One colour per coloured mold, in mold order; emptied when the scene
  // starts with its first mold.
  static inline std::vector<eng::Color> colorSel;
};
