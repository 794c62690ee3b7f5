/*
 * Passes each button message on to the one MobAdsNetwork and shows how rewarded ads end.
 * ShowRewardedAd hands the manager two callbacks, which lead back to RewardSuccessfull or
 * RewardFailed; those raise a counter and write it to its label. The manager must have woken
 * before a button is used, because every ad request goes through ads(), which throws without one.
 */
#include "game/ads/ads_calling_script.h"

#include <string>

#include "engine/core/engine.h"
#include "game/ads/mob_ads_network.h"

namespace {
// Labels carry a text component, which answers "SetText".
void showText(const eng::ObjectRef& label, const std::string& text) { eng::sendMessage(label, "SetText", text); }

// Looks the manager up on every call instead of keeping a pointer, since instance becomes null
// again when the manager is destroyed.
MobAdsNetwork& ads() {
  if (!MobAdsNetwork::instance) throw eng::MissingObject("no ad manager (MobAdsNetwork) in the game");
  return *MobAdsNetwork::instance;
}
}  // namespace

void AdsCallingScript::describe(eng::ClassBuilder<AdsCallingScript>& b) {
  b.field("success", &AdsCallingScript::success)
      .field("fails", &AdsCallingScript::fails)
      .field("successCount", &AdsCallingScript::successCount)
      .field("failCOunt", &AdsCallingScript::failCOunt)
      .message("InitializeAds", &AdsCallingScript::InitializeAds)
      .message("ShowIntersitial", &AdsCallingScript::ShowIntersitial)
      .message("ShowBanner", &AdsCallingScript::ShowBanner)
      .message("HideBanner", &AdsCallingScript::HideBanner)
      .message("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd)
      .message("RewardSuccessfull", &AdsCallingScript::RewardSuccessfull)
      .message("RewardFailed", &AdsCallingScript::RewardFailed);
}

void AdsCallingScript::InitializeAds() {
  ads().InitializeAds();
  showText(successCount, "0");
  showText(failCOunt, "0");
}

void AdsCallingScript::ShowIntersitial() { ads().ShowInterstitial(); }
void AdsCallingScript::ShowBanner() { ads().showBanner(); }
void AdsCallingScript::HideBanner() { ads().HideBanner(); }

// With no rewarded ad ready, the manager runs the second callback before this call returns, so
// fails can rise at once.
void AdsCallingScript::ShowRewardedAd() {
  eng::Ref<AdsCallingScript> self(this);
  // The outcome may arrive after this panel is gone (a scene load); then it is dropped.
  ads().ShowRewardedAd(
      [self] {
        if (auto* p = self.get()) p->RewardSuccessfull();
      },
      [self] {
        if (auto* p = self.get()) p->RewardFailed();
      });
}

void AdsCallingScript::RewardSuccessfull() {
  success += 1;
  showText(successCount, std::to_string(success));
}

void AdsCallingScript::RewardFailed() {
  fails += 1;
  showText(failCOunt, std::to_string(fails));
}
