/*
 * Runs the banner, interstitial and rewarded ads as three load cycles driven by SDK events.
 * InitializeAds normally comes first: its callback sets initialized and starts the first loads.
 * Each load makes a new ad object, attaches handlers and sends a request built from the stored
 * consent; the handlers then show, retry or replace that ad. Failed interstitial and rewarded
 * loads can leave a due time, which update turns into the next load. The ad objects and instance
 * are static and belong to the first manager to wake, which clears them when it is destroyed.
 */
#include "game/ads/mob_ads_network.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/open_url.h"
#include "engine/platform/prefs.h"
#include "game/frame/ad_requests.h"

std::shared_ptr<eng::ads::BannerAd> MobAdsNetwork::bannerView;
std::shared_ptr<eng::ads::InterstitialAd> MobAdsNetwork::interstitial;
std::shared_ptr<eng::ads::RewardedAd> MobAdsNetwork::rewardedAd;
std::string MobAdsNetwork::outputMessage;
MobAdsNetwork* MobAdsNetwork::instance = nullptr;

namespace {
constexpr const char* kConsentKey = "ConsentSet";
}

void MobAdsNetwork::describe(eng::ClassBuilder<MobAdsNetwork>& b) {
  b.field("BannerID", &MobAdsNetwork::BannerID)
      .field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId)
      .field("PackageName", &MobAdsNetwork::PackageName)
      .field("InterstitialIds", &MobAdsNetwork::InterstitialIds)
      .field("interstitialCounter", &MobAdsNetwork::interstitialCounter)
      .field("initialized", &MobAdsNetwork::initialized)
      .field("consentSet", &MobAdsNetwork::consentSet)
      .field("initializedCalled", &MobAdsNetwork::initializedCalled)
      .field("bannerUsed", &MobAdsNetwork::bannerUsed)
      .field("intersitialUsed", &MobAdsNetwork::intersitialUsed)
      .field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed)
      .message("InitializeAds", &MobAdsNetwork::InitializeAds)
      .message("showBanner", &MobAdsNetwork::showBanner)
      .message("HideBanner", &MobAdsNetwork::HideBanner)
      .message("ShowInterstitial", &MobAdsNetwork::ShowInterstitial)
      .message("RateUs", &MobAdsNetwork::RateUs)
      .message("loadBanner", &MobAdsNetwork::loadBanner)
      .message("LoadInterstitial", static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::LoadInterstitial))
      .message("CreateAndLoadRewardedAd", &MobAdsNetwork::CreateAndLoadRewardedAd)
      .message("RemoveRewardedEvents", &MobAdsNetwork::RemoveRewardedEvents);
}

// Handlers hold an engine reference instead of this and look it up at each event, so a late event
// finds null. Args is deduced from fn, which lets one template serve both the AdArgs handlers and
// OnSuccess with its Reward.
template <class Args>
typename eng::ads::AdEvent<Args>::Handler MobAdsNetwork::bind(void (MobAdsNetwork::*fn)(const Sender&, const Args&)) {
  eng::Ref<MobAdsNetwork> self(this);
  return [self, fn](const Sender& sender, const Args& args) {
    if (MobAdsNetwork* m = self.get()) (m->*fn)(sender, args);
  };
}

MobAdsNetwork::~MobAdsNetwork() {
  // The manager lives for the run; when it ends (engine teardown, a test) the
  // class-level ads go with it so that nothing answers a manager that is gone.
  if (instance != this) return;
  // Only the manager in charge gets here; a duplicate that awake removed must leave the shared ads
  // alone. An empty showInterstitial turns requestInterstitial back into a no-op.
  instance = nullptr;
  game::AdRequests::showInterstitial = nullptr;
  bannerView.reset();
  interstitial.reset();
  rewardedAd.reset();
}

void MobAdsNetwork::awake() {
  if (instance && instance != this) {
    eng::destroy(gameObject());  // the first ad manager stays
    return;
  }
  gameObject().setSurviveLoads(true);
  instance = this;
  // A children's game: every request is child-directed and for a general
  // audience, whatever the consent answer (which only decides "npa").
  eng::ads::Sdk::get().setRequestConfiguration({true, "G"});
  // The loading bar asks for interstitials through the frame, which knows no ad manager.
  game::AdRequests::showInterstitial = [] {
    if (instance) instance->ShowInterstitial();
  };
}

void MobAdsNetwork::start() {
  if (instance && instance->initialized) return;
  if (PackageName.empty())
    eng::logError("Enter a valid package name in inspector view!");
  else
    eng::logInfo("Package Name IS :" + PackageName);
}

void MobAdsNetwork::update() {
  const double now = eng::time().realtime;  // ads load on while game time is paused
  // The load resets its due time to -1, so one wait leads to one load. The interstitial overload
  // without an id also advances the counter, so a wait ends with the next id in the rotation.
  if (interstitialDue_ >= 0.0 && now >= interstitialDue_) LoadInterstitial();
  if (rewardedDue_ >= 0.0 && now >= rewardedDue_) CreateAndLoadRewardedAd();
}

void MobAdsNetwork::InitializeAds() {
  if (initialized) return;
  eng::Prefs& prefs = eng::Prefs::get();
  const bool consent = prefs.hasKey(kConsentKey) && prefs.getInt(kConsentKey) == 1;
  eng::ads::Sdk& sdk = eng::ads::Sdk::get();
  // Set before initialize, so the mediation flag is in place when the callback starts the first
  // loads.
  sdk.setMediationConsent(consent);
  eng::Ref<MobAdsNetwork> self(this);
  sdk.initialize([self](const eng::ads::InitStatus&) {
    MobAdsNetwork* m = self.get();
    if (!m) return;
    // Must come before loadBanner: once the banner has loaded, HandleAdLoaded calls showBanner or
    // HideBanner, which leave the banner untouched while initialized is false.
    m->initialized = true;
    if (m->intersitialUsed) m->LoadInterstitial(0);
    if (m->bannerUsed) m->loadBanner();
    if (m->rewardedAdUsed) m->CreateAndLoadRewardedAd();
    m->interstitialCounter = 0;
    eng::ads::Sdk::get().setIosAppPauseOnBackground(true);
  });
}

// Reads the answer anew for each request, so a request sent after a change carries the new one.
// Any value but 1 adds npa=1, the flag for non-personalised ads.
eng::ads::AdRequest MobAdsNetwork::CreateAdRequest() const {
  eng::ads::AdRequest::Builder b;
  b.addKeyword("game");
  if (eng::Prefs::get().getInt(kConsentKey) != 1) b.addExtra("npa", "1");
  return b.build();
}

// ---- banner ----------------------------------------------------------------

void MobAdsNetwork::loadBanner() {
  // The old banner is destroyed first, so two never share the top of the screen. The handlers go
  // on before load, because its result reaches the manager only through them.
  if (bannerView) bannerView->destroy();
  bannerView = eng::ads::BannerAd::create(BannerID, eng::ads::AdSize::SmartBanner, eng::ads::AdPosition::Top);
  bannerView->onAdLoaded.add(this, bind(&MobAdsNetwork::HandleAdLoaded));
  bannerView->onAdFailedToLoad.add(this, bind(&MobAdsNetwork::HandleAdFailedToLoad));
  bannerView->onAdOpening.add(this, bind(&MobAdsNetwork::HandleAdOpened));
  bannerView->onAdClosed.add(this, bind(&MobAdsNetwork::HandleAdClosed));
  bannerView->onAdLeavingApplication.add(this, bind(&MobAdsNetwork::HandleAdLeftApplication));
  bannerView->load(CreateAdRequest());
}

void MobAdsNetwork::showBanner() {
  if (!initialized) return;
  statusOfBanner = BannerStatus::Show;
  // bannerView is null after a failed load, or when bannerUsed was off at initialisation. The new
  // banner is then shown from HandleAdLoaded once it arrives.
  if (bannerView)
    bannerView->show();
  else
    loadBanner();
}

void MobAdsNetwork::HideBanner() {
  // Recorded before the initialized check, so a banner hidden before the ads start is also hidden
  // when its first load completes.
  statusOfBanner = BannerStatus::Hide;
  if (!initialized) return;
  if (bannerView)
    bannerView->hide();
  else
    loadBanner();
}

void MobAdsNetwork::HandleAdLoaded(const Sender&, const AdArgs&) {
  eng::logInfo("HandleAdLoaded event received");
  // Applies the wish that stands when the load finishes: HideBanner called during the load leaves
  // Hide, and the banner is hidden on arrival. bannerView is set by now, so neither call loads
  // again.
  if (statusOfBanner == BannerStatus::Hide)
    HideBanner();
  else
    showBanner();
}

void MobAdsNetwork::HandleAdFailedToLoad(const Sender&, const AdArgs& args) {
  eng::logInfo("HandleFailedToReceiveAd event received with message: " + args.message);
  // No retry now, but let go of the failed banner: showing or hiding it
  // could never bring it back, so the next showBanner or HideBanner loads anew.
  if (bannerView) bannerView->destroy();
  bannerView.reset();
}

void MobAdsNetwork::HandleAdOpened(const Sender&, const AdArgs&) { eng::logInfo("HandleAdOpened event received"); }

void MobAdsNetwork::HandleAdClosed(const Sender&, const AdArgs&) { eng::logInfo("HandleAdClosed event received"); }

void MobAdsNetwork::HandleAdLeftApplication(const Sender&, const AdArgs&) {
  eng::logInfo("HandleAdLeftApplication event received");
}

// ---- interstitial rotation -------------------------------------------------

void MobAdsNetwork::LoadInterstitial(int id) {
  if (InterstitialIds.empty()) {
    // Nothing to rotate through; looping on to the next id would never end.
    eng::logError("no interstitial ad unit ids are set; no interstitial is loaded");
    return;
  }
  // A bad id falls back to the rotation, which comes back here with a valid one. For example, id 5
  // with 3 ids and a counter of 0 loads id 1.
  if (id < 0 || id >= static_cast<int>(InterstitialIds.size())) {
    LoadInterstitial();
    return;
  }
  interstitialDue_ = -1.0;  // this load replaces one that was waiting
  if (interstitial) interstitial->destroy();
  interstitial = eng::ads::InterstitialAd::create(InterstitialIds[id]);
  interstitial->onAdLoaded.add(this, bind(&MobAdsNetwork::HandleInterstitialLoaded));
  interstitial->onAdFailedToLoad.add(this, bind(&MobAdsNetwork::HandleInterstitialFailedToLoad));
  interstitial->onAdOpening.add(this, bind(&MobAdsNetwork::HandleInterstitialOpened));
  interstitial->onAdClosed.add(this, bind(&MobAdsNetwork::HandleInterstitialClosed));
  interstitial->onAdLeavingApplication.add(this, bind(&MobAdsNetwork::HandleInterstitialLeftApplication));
  interstitial->load(CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
  // With 3 ids the counter runs 0, 1, 2, then 3 wraps to 0; from its starting -1 the first step
  // gives 0.
  interstitialCounter += 1;
  // Also catches a counter pushed below zero, so the next id is always valid.
  if (interstitialCounter >= static_cast<int>(InterstitialIds.size()) || interstitialCounter < 0)
    interstitialCounter = 0;
  LoadInterstitial(interstitialCounter);
}

void MobAdsNetwork::ShowInterstitial() {
  // Does nothing while no ad is ready and starts no load either; HandleInterstitialClosed loads
  // the next one after a show.
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void MobAdsNetwork::unsubscribeInterstitial() {
  if (!interstitial) return;
  interstitial->onAdLoaded.remove(this);
  interstitial->onAdFailedToLoad.remove(this);
  interstitial->onAdOpening.remove(this);
  interstitial->onAdClosed.remove(this);
  interstitial->onAdLeavingApplication.remove(this);
}

void MobAdsNetwork::HandleInterstitialLoaded(const Sender&, const AdArgs&) {
  eng::logInfo("HandleInterstitialLoaded event received");
  interstitialBackoff_.succeeded();
}

void MobAdsNetwork::HandleInterstitialFailedToLoad(const Sender&, const AdArgs& args) {
  eng::logInfo("HandleInterstitialFailedToLoad event received with message: " + args.message);
  unsubscribeInterstitial();
  // The next id at once while some id has not failed yet; after that, wait.
  const double wait = interstitialBackoff_.failed(static_cast<int>(InterstitialIds.size()));
  // With 3 ids the first two failures in a row give 0 and load the next id at once; the third
  // waits 1 s, the fourth 2 s, the fifth 4 s, and so on up to 60 s.
  if (wait > 0.0)
    interstitialDue_ = eng::time().realtime + wait;
  else
    LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialOpened(const Sender&, const AdArgs&) {
  eng::logInfo("HandleInterstitialOpened event received");
}

void MobAdsNetwork::HandleInterstitialClosed(const Sender&, const AdArgs&) {
  eng::logInfo("HandleInterstitialClosed event received");
  unsubscribeInterstitial();
  LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialLeftApplication(const Sender&, const AdArgs&) {
  eng::logInfo("HandleInterstitialLeftApplication event received");
}

// ---- rewarded --------------------------------------------------------------

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  rewardedDue_ = -1.0;  // this load replaces one that was waiting
  // Assigning drops the manager's hold on the previous ad, and RemoveRewardedEvents can then no
  // longer reach it. The handlers that reload therefore call it first.
  rewardedAd = eng::ads::RewardedAd::create(RewardedVideoId);
  rewardedAd->onAdLoaded.add(this, bind(&MobAdsNetwork::HandleRewardedAdLoaded));
  rewardedAd->onAdFailedToLoad.add(this, bind(&MobAdsNetwork::HandleRewardedAdFailedToLoad));
  rewardedAd->onAdOpening.add(this, bind(&MobAdsNetwork::HandleRewardedAdOpening));
  rewardedAd->onAdFailedToShow.add(this, bind(&MobAdsNetwork::HandleRewardedAdFailedToShow));
  rewardedAd->onUserEarnedReward.add(this, bind(&MobAdsNetwork::OnSuccess));
  rewardedAd->onAdClosed.add(this, bind(&MobAdsNetwork::HandleRewardedAdClosed));
  rewardedAd->load(CreateAdRequest());
}

void MobAdsNetwork::RemoveRewardedEvents() {
  if (!rewardedAd) return;
  rewardedAd->onAdLoaded.remove(this);
  rewardedAd->onAdFailedToLoad.remove(this);
  rewardedAd->onAdOpening.remove(this);
  rewardedAd->onAdFailedToShow.remove(this);
  rewardedAd->onUserEarnedReward.remove(this);
  rewardedAd->onAdClosed.remove(this);
}

namespace {
// Runs a copy: the action may show another rewarded ad, which replaces the
// stored one while it is still running.
void runAction(const std::function<void()>& action) {
  // An empty function tests false, so a missing action is skipped instead of throwing
  // std::bad_function_call.
  if (auto copy = action) copy();
}
}  // namespace

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
  successAction = std::move(Success);
  failAction = std::move(Fail);
  // Without a loaded ad the failure is reported before this call returns; otherwise the actions
  // wait for OnSuccess or HandleRewardedAdFailedToShow.
  if (!rewardedAd) {
    runAction(failAction);
    return;
  }
  if (rewardedAd->isLoaded()) {
    rewardedAd->show();
    return;
  }
  runAction(failAction);
  eng::logInfo("Rewarded ad is not ready yet");
}

void MobAdsNetwork::OnSuccess(const Sender&, const eng::ads::Reward&) { runAction(successAction); }

void MobAdsNetwork::HandleRewardedAdLoaded(const Sender&, const AdArgs&) {
  eng::logInfo("RewardedAdLoaded event received");
  rewardedBackoff_.succeeded();
}

void MobAdsNetwork::HandleRewardedAdOpening(const Sender&, const AdArgs&) {
  eng::logInfo("RewardedAdOpening event received");
}

void MobAdsNetwork::HandleRewardedAdFailedToLoad(const Sender&, const AdArgs& args) {
  RemoveRewardedEvents();
  // One unit: every reload after a failure waits (1 s, doubling to 60 s).
  const double wait = rewardedBackoff_.failed(1);
  // Failures in a row wait 1, 2, 4, 8, 16 and 32 s; the seventh would wait 64 s and is cut to 60.
  if (wait > 0.0)
    rewardedDue_ = eng::time().realtime + wait;
  else
    CreateAndLoadRewardedAd();
  eng::logInfo("RewardedAdFailedToLoad event received with message: " + args.message);
}

void MobAdsNetwork::HandleRewardedAdFailedToShow(const Sender&, const AdArgs& args) {
  RemoveRewardedEvents();
  runAction(failAction);
  CreateAndLoadRewardedAd();
  eng::logInfo("RewardedAdFailedToShow event received with message: " + args.message);
}

void MobAdsNetwork::HandleRewardedAdClosed(const Sender&, const AdArgs&) {
  RemoveRewardedEvents();
  // A rewarded ad can be shown only once, so a fresh one is loaded for the next request.
  CreateAndLoadRewardedAd();
  eng::logInfo("RewardedAdClosed event received");
}

void MobAdsNetwork::ConsentChanged() {
  eng::Prefs& prefs = eng::Prefs::get();
  const bool consent = prefs.hasKey(kConsentKey) && prefs.getInt(kConsentKey) == 1;
  eng::logInfo(std::string("ads consent changed: ") + (consent ? "personalised" : "general ads only"));
  if (!initialized) return;  // the first initialisation reads the key itself
  // Set before the reloads below send their requests, so mediation already follows the new answer.
  eng::ads::Sdk::get().setMediationConsent(consent);
  if (intersitialUsed && !InterstitialIds.empty()) {
    unsubscribeInterstitial();
    // Loads the current id again instead of moving on; max turns the starting -1 into 0.
    LoadInterstitial(std::max(0, interstitialCounter));
  }
  // A null banner is left alone: the next showBanner or HideBanner loads it, and that request
  // reads the new answer. A reloaded one keeps its wanted visibility through HandleAdLoaded.
  if (bannerUsed && bannerView) loadBanner();
  if (rewardedAdUsed) {
    RemoveRewardedEvents();
    CreateAndLoadRewardedAd();
  }
}

// openUrl asks the parental gate first, so every caller of RateUs is behind it.
void MobAdsNetwork::RateUs() { eng::openUrl("market://details?id=" + PackageName); }
