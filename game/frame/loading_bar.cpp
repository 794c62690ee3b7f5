/*
 * Grows the bar's sprite by elapsed time. The drawn width is itself the progress, so between
 * frames only that width and the caller's two flags carry state.
 */
#include "game/frame/loading_bar.h"

#include "engine/core/engine.h"
#include "game/frame/ad_requests.h"
#include "game/frame/scene_helpers.h"

namespace game {

void LoadingBar::begin(bool& isOk, eng::ObjectRef cover) {
  cover->setActive(true);
  isOk = true;
}

void LoadingBar::step(bool& isOk, bool& adCalled, bool logProgress, const std::function<void()>& endActions) {
  if (!isOk) return;
  if (logProgress) eng::logInfo("progress bar working..");
  eng::GameObject& bar = *eng::find("bar");
  float w = drawnSize(bar).x;
  // At exactly 1.8 the bar still grows once more, so the strict test below can be met.
  if (w <= kFullWidth) setDrawnSize(bar, {w + kGrowthPerSecond * static_cast<float>(eng::time().deltaTime), kHeight});
  w = drawnSize(bar).x;
  if (w >= kAdWidth && !adCalled) {
    // Set before the request, so later frames pass this branch and can reach the end.
    adCalled = true;
    requestInterstitial();
    return;
  }
  if (w > kFullWidth) {
    eng::logInfo("in else");
    endActions();
  }
}

}  // namespace game
