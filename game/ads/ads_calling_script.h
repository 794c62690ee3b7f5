#pragma once
// The ads test panel: on-screen buttons that drive the ad manager, and two
// labels that count the rewarded outcomes.
#include "engine/core/component.h"

class AdsCallingScript : public eng::Behaviour<AdsCallingScript> {
 public:
  static constexpr std::string_view kTypeName = "AdsCallingScript";
  static void describe(eng::ClassBuilder<AdsCallingScript>& b);

  int success = 0;
  int fails = 0;
  eng::ObjectRef successCount;  // text labels
  eng::ObjectRef failCOunt;

  void InitializeAds();
  void ShowIntersitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewardedAd();
  void RewardSuccessfull();
  void RewardFailed();
};
