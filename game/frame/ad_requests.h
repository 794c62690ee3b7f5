#pragma once
// The frame asks for interstitials without knowing the ad manager: the ad
// manager installs the request when it wakes. With none installed a request
// does nothing.
#include <functional>

namespace game {

struct AdRequests {
  static inline std::function<void()> showInterstitial;
};

inline void requestInterstitial() {
  if (AdRequests::showInterstitial) AdRequests::showInterstitial();
}

}  // namespace game
