#pragma once
// The game's one ad manager. It starts the ads once the player has answered
// the consent question, keeps one banner at the top whose wanted visibility
// the menus switch, keeps one interstitial ready by rotating through
// InterstitialIds, keeps one rewarded ad ready and reports its outcome, and
// opens the store page for rating. Loads that keep failing (no network, no
// fill) back off instead of retrying every frame. Every request is marked
// child-directed with a general-audience rating, and the store page opens
// only behind the parental gate (eng::openUrl). It lives for the whole run; a second copy
// (scene 0 entered again) removes itself.
//
// The ads SDK answers asynchronously, always on the main thread, so the
// handlers below may touch game state and on-screen objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/ads/ads_sdk.h"
#include "game/ads/banner_status.h"
#include "game/ads/load_backoff.h"

class MobAdsNetwork : public eng::Behaviour<MobAdsNetwork> {
 public:
  static constexpr std::string_view kTypeName = "MobAdsNetwork";
  static void describe(eng::ClassBuilder<MobAdsNetwork>& b);

  using AdArgs = eng::ads::AdEventArgs;
  using Sender = eng::ads::Ad;

  BannerStatus statusOfBanner = BannerStatus::Show;
  std::string BannerID = "ca-app-pub-3940256099942544/6300978111";
  std::string RewardedVideoId = "ca-app-pub-3940256099942544/5224354917";
  std::string PackageName;
  std::vector<std::string> InterstitialIds;
  int interstitialCounter = -1;
  static std::shared_ptr<eng::ads::BannerAd> bannerView;
  static std::shared_ptr<eng::ads::InterstitialAd> interstitial;
  static std::shared_ptr<eng::ads::RewardedAd> rewardedAd;
  static std::string outputMessage;
  bool initialized = false;
  bool consentSet = false;
  bool initializedCalled = false;
  bool bannerUsed = true;
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;
  static MobAdsNetwork* instance;
  std::function<void()> successAction;
  std::function<void()> failAction;

  ~MobAdsNetwork() override;

  static void OutputMessage(const std::string& text) { outputMessage = text; }

  void awake() override;
  void start() override;
  // Starts the loads that waited out their back-off.
  void update() override;

  void InitializeAds();
  eng::ads::AdRequest CreateAdRequest() const;

  void loadBanner();
  void showBanner();
  void HideBanner();
  void HandleAdLoaded(const Sender& sender, const AdArgs& args);
  void HandleAdFailedToLoad(const Sender& sender, const AdArgs& args);
  void HandleAdOpened(const Sender& sender, const AdArgs& args);
  void HandleAdClosed(const Sender& sender, const AdArgs& args);
  void HandleAdLeftApplication(const Sender& sender, const AdArgs& args);

  void LoadInterstitial(int id);
  void LoadInterstitial();
  void ShowInterstitial();
  void HandleInterstitialLoaded(const Sender& sender, const AdArgs& args);
  void HandleInterstitialFailedToLoad(const Sender& sender, const AdArgs& args);
  void HandleInterstitialOpened(const Sender& sender, const AdArgs& args);
  void HandleInterstitialClosed(const Sender& sender, const AdArgs& args);
  void HandleInterstitialLeftApplication(const Sender& sender, const AdArgs& args);

  void CreateAndLoadRewardedAd();
  void RemoveRewardedEvents();
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
  void OnSuccess(const Sender& sender, const eng::ads::Reward& reward);
  void HandleRewardedAdLoaded(const Sender& sender, const AdArgs& args);
  void HandleRewardedAdFailedToLoad(const Sender& sender, const AdArgs& args);
  void HandleRewardedAdOpening(const Sender& sender, const AdArgs& args);
  void HandleRewardedAdFailedToShow(const Sender& sender, const AdArgs& args);
  void HandleRewardedAdClosed(const Sender& sender, const AdArgs& args);

  void RateUs();
  // The parent corner changed "ConsentSet": the mediation flag follows it and
  // every ad asked for under the old answer is asked for again, so the next
  // request and the ad shown next follow the new answer.
  void ConsentChanged();

 private:
  void unsubscribeInterstitial();
  // Failed loads back off (load_backoff.h); a due time below 0 is none.
  game::LoadBackoff interstitialBackoff_;
  game::LoadBackoff rewardedBackoff_;
  double interstitialDue_ = -1.0;
  double rewardedDue_ = -1.0;
  // A handler bound weakly: an event that outlives this manager does nothing.
  template <class Args>
  typename eng::ads::AdEvent<Args>::Handler bind(void (MobAdsNetwork::*fn)(const Sender&, const Args&));
};
