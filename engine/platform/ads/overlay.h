#pragma once
// The objects that shown ads are made of. They survive scene loads, follow the
// main camera and sort above everything the game draws:
//   "AdBanner"  a strip along the top of the view, without a collider, so taps
//               go past it to the game
//   "AdScreen"  the full-screen ad: a panel whose collider, nearest to the
//               camera, takes every press while it is up and does nothing
//               with it (a child's tap on the ad is no click)
//     "AdLearnMore"  interstitial only: the one spot that counts as a click,
//                    a plain grey box marked "Learn more" at the bottom, far
//                    from the close button; inactive until the ad has fully
//                    appeared. Its press asks the parental gate first.
//     "AdClose"      the close button (inactive until it is due)
//     "AdCountdown"  rewarded only: five dots, one goes out each second
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng::ads {

inline constexpr int kBannerSortingOrder = 30000;
inline constexpr int kScreenSortingOrder = 32000;

// Resource paths of the ad art.
inline constexpr std::string_view kBannerSprite = "ads/banner";
inline constexpr std::string_view kScreenSprite = "ads/screen";
inline constexpr std::string_view kRewardedSprite = "ads/rewarded";
inline constexpr std::string_view kCloseSprite = "ads/close";
inline constexpr std::string_view kLearnMoreSprite = "ads/learn_more";
inline constexpr std::string_view kDotSprite = "ads/dot";
inline constexpr int kCountdownDots = 5;

// Closes the full-screen ad when pressed.
class AdCloseButton : public Behaviour<AdCloseButton> {
 public:
  static constexpr std::string_view kTypeName = "AdCloseButton";
  void onPointerDown(const PointerEvent&) override;
};

// A press on "learn more": behind the parental gate, the player leaves for
// the advertiser's page.
class AdLearnMore : public Behaviour<AdLearnMore> {
 public:
  static constexpr std::string_view kTypeName = "AdLearnMore";
  void onPointerDown(const PointerEvent&) override;
};

ObjectRef createBannerStrip();
ObjectRef createAdScreen(bool rewarded);
// Keeps an overlay on the main camera's view; top strips sit at its top edge.
void placeOnView(GameObject& obj, bool atTop);
// Shows as many countdown dots as whole seconds remain.
void showCountdown(GameObject& screen, int secondsLeft);

}  // namespace eng::ads
