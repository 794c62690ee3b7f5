#pragma once
// The loading bar overlay that opens five scenes. It is not a component: each
// controller keeps its own isOk / Obj / adCalled fields and calls these from
// its start and per-frame step, passing its own end actions.
#include <functional>

#include "engine/core/handle.h"

namespace game {

struct LoadingBar {
  static constexpr float kGrowthPerSecond = 0.5f;
  static constexpr float kHeight = 0.28f;
  static constexpr float kAdWidth = 0.8f;
  static constexpr float kFullWidth = 1.8f;

  // Shows the cover and sets isOk.
  static void begin(bool& isOk, eng::ObjectRef cover);
  // One frame while isOk: grow "bar", ask for the interstitial once at 0.8,
  // and past 1.8 log "in else" and run the end actions (which must hide the
  // cover and clear isOk). logProgress: write "progress bar working.." first.
  static void step(bool& isOk, bool& adCalled, bool logProgress, const std::function<void()>& endActions);
};

}  // namespace game
