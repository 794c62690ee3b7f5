/*
 * Checks the ad manager against the simulated SDK: a test creates a manager, steps frames until
 * delayed completions arrive, then reads the request list, the log and the scene objects.
 * Initialisation takes one delay and the loads it starts take another, so one kNetwork reaches an
 * initialised manager and two reach loaded ads. The manager's instance and ads are static, so
 * cases that share an engine must remove the old manager first. Derived fixtures change just the
 * SDK settings; the last test uses no fixture and creates the manager from scene text.
 */
#include "game/ads/mob_ads_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/ads/overlay.h"
#include "engine/platform/open_url.h"
#include "engine/platform/parental_gate/parental_gate.h"
#include "engine/platform/prefs.h"
#include "engine/scene_file/scene_file.h"
#include "game/frame/ad_requests.h"

namespace {

using eng::ads::Format;
using eng::ads::Sdk;

constexpr double kStep = 1.0 / 60.0;
constexpr double kNetwork = 0.6;  // a little past the simulated delay of 0.5 s

class AdManager : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::setCurrent(&prefs);
    // settings() is virtual and is called here, not in a constructor, so that a derived fixture's
    // override takes effect.
    eng::ads::install(engine, settings());
    // The callback captures this fixture, so TearDown has to remove it from the global log before
    // the fixture goes away.
    listener = eng::Log::get().addListener([this](const std::string& line) { log.push_back(line); });
    eng::UrlOpener::get().clear();
  }
  void TearDown() override {
    eng::Log::get().removeListener(listener);
    eng::Prefs::setCurrent(nullptr);
  }
  virtual eng::ads::Settings settings() const { return {}; }

  // The fields are set right after addComponent, in time for the start step on the first frame,
  // which reads PackageName.
  MobAdsNetwork& makeManager(std::vector<std::string> ids = {"A", "B", "C"}) {
    auto& obj = engine.createObject("AdManager");
    auto& m = obj.addComponent<MobAdsNetwork>();
    m.InterstitialIds = std::move(ids);
    m.PackageName = "com.example.workshop";
    return m;
  }
  // Rounds up, with 1e-9 to absorb division error: run(kStep) is one frame and run(kNetwork) is
  // 36.
  void run(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
    for (int i = 0; i < frames; ++i) engine.frame(kStep);
  }
  // Filters the SDK's request history in the order made. The history covers the time since the
  // last install or clearRequests(), whether or not the loads succeeded.
  std::vector<std::string> unitIds(Format f) const {
    std::vector<std::string> out;
    for (auto& r : Sdk::get().requests())
      if (r.format == f) out.push_back(r.unitId);
    return out;
  }
  // Compares whole lines, so an error must be given with its "error: " prefix.
  bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  // Shows the ready interstitial and closes it from its button.
  void watchInterstitial(MobAdsNetwork& m) {
    // Needs an interstitial that has already loaded. A failed ASSERT in here leaves this helper
    // only; the calling test goes on.
    m.ShowInterstitial();
    run(2.0);
    ASSERT_TRUE(Sdk::get().fullScreenShowing());
    ASSERT_NE(eng::findObject("AdClose"), nullptr);
    // Calls the handler directly with a default event, so the test needs no pointer routing or hit
    // test.
    eng::findObject("AdClose")->getComponent<eng::ads::AdCloseButton>()->onPointerDown({});
    // The close starts the next load; waiting for it here lets calls follow one another.
    run(kNetwork);
  }

  eng::Prefs prefs;
  eng::Engine engine;
  int listener = 0;
  std::vector<std::string> log;
};

TEST_F(AdManager, FirstManagerStaysAndSurvivesLoads) {
  MobAdsNetwork& first = makeManager();
  EXPECT_EQ(MobAdsNetwork::instance, &first);
  EXPECT_TRUE(first.gameObject().survivesLoads());
  MobAdsNetwork& second = makeManager();
  // The duplicate is only marked when it is added, which is why its reference can still be used
  // here. The frame below carries out the removal.
  EXPECT_TRUE(second.gameObject().isDestroying());
  run(kStep);
  EXPECT_EQ(MobAdsNetwork::instance, &first);
  engine.unloadScene();
  EXPECT_EQ(MobAdsNetwork::instance, &first);
  EXPECT_NE(eng::findObject("AdManager"), nullptr);
}

TEST_F(AdManager, StartNamesThePackageOrAsksForOne) {
  makeManager();
  run(kStep);
  EXPECT_TRUE(logged("Package Name IS :com.example.workshop"));
  // The old manager has to be gone before the next is made, or the new one would be treated as the
  // duplicate. The frame in between completes the destruction.
  engine.destroy(MobAdsNetwork::instance->gameObject());
  run(kStep);
  // The name is cleared before any frame runs, so the start step already finds it empty.
  makeManager().PackageName.clear();
  run(kStep);
  EXPECT_TRUE(logged("error: Enter a valid package name in inspector view!"));
}

TEST_F(AdManager, ConsentDecidesTheMediationFlagAndTheNonPersonalisedExtra) {
  struct Case {
    const char* name;
    int consent;  // -1: never answered
    bool personalised;
  };
  const Case cases[] = {{"absent", -1, false}, {"declined", 0, false}, {"given", 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigns in place: the global pointer set in SetUp keeps pointing at this object while its
    // contents are reset.
    prefs = eng::Prefs();
    if (c.consent >= 0) prefs.setInt("ConsentSet", c.consent);
    // Installing again starts an empty request list, so the count of three below holds for each
    // case alone.
    eng::ads::install(engine, settings());
    if (MobAdsNetwork::instance) {
      engine.destroy(MobAdsNetwork::instance->gameObject());
      run(kStep);
    }
    MobAdsNetwork& m = makeManager();
    m.InitializeAds();
    // Read before any frame runs, so the consent has to be handed over during the call, not when
    // initialisation completes.
    EXPECT_EQ(Sdk::get().mediationConsent(), c.personalised);
    run(kNetwork);
    m.HideBanner();  // a banner load, besides the interstitial and rewarded ones
    // One request per format: initialisation has already asked for the banner, and HideBanner adds
    // no second request while that one is loading.
    ASSERT_EQ(Sdk::get().requests().size(), 3u);
    for (auto& r : Sdk::get().requests()) {
      EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
      // The extra is there exactly when consent is not given, so an absent answer is treated like
      // a refusal.
      EXPECT_EQ(r.extras.count("npa") == 0, c.personalised) << eng::ads::formatName(r.format);
      if (!c.personalised) {
        EXPECT_EQ(r.extras.at("npa"), "1");
      }
      // A children's game, whatever the answer.
      EXPECT_TRUE(r.configuration.childDirected);
      EXPECT_EQ(r.configuration.maxAdContentRating, "G");
      EXPECT_NE(eng::ads::describeRequest(r).find("child-directed yes rating G"), std::string::npos);
    }
  }
}

TEST_F(AdManager, AConsentChangedByTheParentIsFollowedByTheNextRequestsAndTheMediationFlag) {
  prefs.setInt("ConsentSet", 1);
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  run(kNetwork);
  ASSERT_TRUE(Sdk::get().mediationConsent());
  // Drops what was asked for under the old answer, so the loop below sees new requests only.
  Sdk::get().clearRequests();
  prefs.setInt("ConsentSet", 0);
  m.ConsentChanged();
  // No frame runs after ConsentChanged, so both the flag and the repeated requests must come from
  // the call itself.
  EXPECT_FALSE(Sdk::get().mediationConsent());
  ASSERT_GE(Sdk::get().requests().size(), 2u) << "the ads asked for under the old answer are asked for again";
  for (auto& r : Sdk::get().requests()) EXPECT_EQ(r.extras.count("npa"), 1u) << eng::ads::formatName(r.format);
}

TEST_F(AdManager, InitialisationLoadsAllThreeThenSetsTheCounterAndPauseOption) {
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  // Completion arrives through a later frame. Until then the flag stays false and no ad is
  // requested.
  EXPECT_FALSE(m.initialized);
  EXPECT_TRUE(Sdk::get().requests().empty());
  run(kNetwork);
  EXPECT_TRUE(m.initialized);
  // The counter starts at -1 and the first load moves it to 0, the index of "A".
  EXPECT_EQ(m.interstitialCounter, 0);
  EXPECT_TRUE(Sdk::get().iosAppPauseOnBackground());
  EXPECT_EQ(unitIds(Format::Interstitial), std::vector<std::string>{"A"});
  EXPECT_EQ(unitIds(Format::Banner), std::vector<std::string>{m.BannerID});
  EXPECT_EQ(unitIds(Format::Rewarded), std::vector<std::string>{m.RewardedVideoId});
  m.InitializeAds();
  run(kNetwork);
  EXPECT_EQ(Sdk::get().initializeCalls(), 1) << "once initialised, a call does nothing";
}

// Only a completed initialisation blocks further calls, so two early ones both reach the SDK. Each
// completion loads "A" and leaves the counter at 0 instead of moving on to "B".
TEST_F(AdManager, EachCompletionOfRepeatedEarlyCallsRunsTheSteps) {
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  m.InitializeAds();
  run(kNetwork);
  EXPECT_EQ(Sdk::get().initializeCalls(), 2);
  EXPECT_EQ(unitIds(Format::Interstitial), (std::vector<std::string>{"A", "A"}));
  EXPECT_EQ(m.interstitialCounter, 0);
}

TEST_F(AdManager, BeforeInitialisationShowsDoNothingAndOnlyTheHideWishIsKept) {
  MobAdsNetwork& m = makeManager();
  m.ShowInterstitial();
  m.showBanner();
  run(kNetwork);
  EXPECT_TRUE(Sdk::get().requests().empty());
  EXPECT_FALSE(Sdk::get().fullScreenShowing());

  m.HideBanner();
  EXPECT_EQ(m.statusOfBanner, BannerStatus::Hide);
  EXPECT_TRUE(Sdk::get().requests().empty());
  m.InitializeAds();
  // The first delay ends initialisation and the second ends the banner load; the stored wish is
  // applied when that load completes.
  run(2 * kNetwork);
  ASSERT_NE(MobAdsNetwork::bannerView, nullptr);
  EXPECT_TRUE(MobAdsNetwork::bannerView->isLoaded());
  EXPECT_EQ(eng::findObject("AdBanner"), nullptr) << "hidden as soon as it has loaded";
  EXPECT_TRUE(logged("HandleAdLoaded event received"));

  m.showBanner();
  EXPECT_NE(eng::findObject("AdBanner"), nullptr);
}

TEST_F(AdManager, OnlyTheLastHideWishBeforeInitialisationCounts) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    bool shownAfter;
  };
  const Case cases[] = {
      {"nothing asked", {}, true},
      {"show", {"show"}, true},
      {"hide", {"hide"}, false},
      {"hide then show", {"hide", "show"}, false},  // the show is not recorded before initialisation
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::ads::install(engine, settings());
    if (MobAdsNetwork::instance) engine.destroy(MobAdsNetwork::instance->gameObject());
    // The banner strip is an object of its own and is not removed with the manager. Left in place,
    // it would make the next case's findObject check succeed wrongly.
    if (auto* strip = eng::findObject("AdBanner")) engine.destroy(*strip);  // the previous case's
    run(kStep);
    MobAdsNetwork& m = makeManager();
    for (auto& call : c.before) call == "show" ? m.showBanner() : m.HideBanner();
    EXPECT_TRUE(Sdk::get().requests().empty());
    m.InitializeAds();
    run(2 * kNetwork);
    EXPECT_EQ(eng::findObject("AdBanner") != nullptr, c.shownAfter);
  }
}

TEST_F(AdManager, HideAndShowAfterInitialisationSwitchTheBanner) {
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  run(2 * kNetwork);
  ASSERT_NE(eng::findObject("AdBanner"), nullptr);
  m.HideBanner();
  // Checked with no frame in between: the strip must stop being found during the call.
  EXPECT_EQ(eng::findObject("AdBanner"), nullptr);
  m.showBanner();
  EXPECT_NE(eng::findObject("AdBanner"), nullptr);
  EXPECT_EQ(unitIds(Format::Banner).size(), 1u) << "the same banner, not a new load";
}

TEST_F(AdManager, InterstitialIdsRotateOnCloses) {
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  run(2 * kNetwork);
  // Three closes give four requests: "A" from initialisation, then "B", "C" and, after the wrap,
  // "A" again.
  for (int i = 0; i < 3; ++i) watchInterstitial(m);
  EXPECT_EQ(unitIds(Format::Interstitial), (std::vector<std::string>{"A", "B", "C", "A"}));
  EXPECT_TRUE(logged("HandleInterstitialOpened event received"));
  EXPECT_TRUE(logged("HandleInterstitialClosed event received"));
  EXPECT_TRUE(logged("HandleInterstitialLoaded event received"));
}

// With a single id the rotation wraps to index 0 each time, so the first load and two closes give
// the same id three times.
TEST_F(AdManager, OneInterstitialIdReloadsItself) {
  MobAdsNetwork& m = makeManager({"only"});
  m.InitializeAds();
  run(2 * kNetwork);
  watchInterstitial(m);
  watchInterstitial(m);
  EXPECT_EQ(unitIds(Format::Interstitial), (std::vector<std::string>{"only", "only", "only"}));
  EXPECT_EQ(m.interstitialCounter, 0);
}

TEST_F(AdManager, ShowInterstitialThatIsNotLoadedDoesNothing) {
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  // 40 frames are about 0.67 s: past the end of initialisation at 0.5 s, but short of the load's
  // end at about 1 s.
  run(kStep * 40);  // initialised, the interstitial still on its way
  ASSERT_TRUE(m.initialized);
  ASSERT_FALSE(MobAdsNetwork::interstitial->isLoaded());
  const std::size_t before = Sdk::get().requests().size();
  // The line count is compared too, because this call must also stay silent in the log.
  const std::size_t lines = log.size();
  m.ShowInterstitial();
  run(kStep);
  EXPECT_FALSE(Sdk::get().fullScreenShowing());
  EXPECT_EQ(Sdk::get().requests().size(), before);
  EXPECT_EQ(log.size(), lines);
}

// An empty list must not stop the rest of initialisation. The later show finds no interstitial and
// leaves the screen alone.
TEST_F(AdManager, EmptyIdListLoadsNoInterstitialAndSaysSo) {
  MobAdsNetwork& m = makeManager({});
  m.InitializeAds();
  run(kNetwork);
  EXPECT_TRUE(m.initialized);
  EXPECT_TRUE(unitIds(Format::Interstitial).empty());
  EXPECT_EQ(unitIds(Format::Banner).size(), 1u) << "the rest starts as usual";
  EXPECT_TRUE(logged("error: no interstitial ad unit ids are set; no interstitial is loaded"));
  m.ShowInterstitial();
  EXPECT_FALSE(Sdk::get().fullScreenShowing());
}

// An index outside the list is replaced by the next one in the rotation. From counter 1, asking
// for 7 loads index 2, "C"; asking for -1 then wraps to index 0, "A".
TEST_F(AdManager, OutOfRangeIdsMoveOnInTheRotation) {
  MobAdsNetwork& m = makeManager();
  m.interstitialCounter = 1;
  m.LoadInterstitial(7);
  m.LoadInterstitial(-1);
  EXPECT_EQ(unitIds(Format::Interstitial), (std::vector<std::string>{"C", "A"}));
}

// InitializeAds is not called, so there is no rewarded ad. Six further seconds would reveal a
// repeated failure or a late reward.
TEST_F(AdManager, RewardedBeforeAnyAdRunsTheFailureOnce) {
  MobAdsNetwork& m = makeManager();
  int success = 0, fail = 0;
  m.ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  run(6.0);
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(success, 0);
  EXPECT_FALSE(Sdk::get().fullScreenShowing());
}

// A failure action that tries again replaces the stored actions while it
// still runs; it must keep its own state to the end.
TEST_F(AdManager, AFailureActionMayShowTheRewardedAdAgain) {
  MobAdsNetwork& m = makeManager();
  int fail = 0, second = 0;
  std::size_t seen = 0;
  // The inner call finds no ad either, so its own failure action runs before the outer call
  // returns.
  m.ShowRewardedAd([] {},
                   [&, tag = std::string(64, 'x')] {
                     ++fail;
                     m.ShowRewardedAd([] {}, [&] { ++second; });
                     // Read after the nested call has stored new actions: 64 shows that this
                     // closure and the string it captured still exist.
                     seen = tag.size();
                   });
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(seen, 64u);
}

TEST_F(AdManager, RewardedNotReadyRunsTheFailureThenSaysSo) {
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  // By now the rewarded ad exists but is still loading, so this takes the not-ready path, not the
  // one for no ad at all.
  run(kStep * 40);
  ASSERT_TRUE(MobAdsNetwork::rewardedAd);
  std::vector<std::string> order;
  // Log lines and actions go into one list, which makes their relative order visible. The listener
  // captures a local and is removed straight after the call.
  const int l = eng::Log::get().addListener([&](const std::string& line) { order.push_back(line); });
  m.ShowRewardedAd([&] { order.push_back("success"); }, [&] { order.push_back("fail"); });
  eng::Log::get().removeListener(l);
  EXPECT_EQ(order, (std::vector<std::string>{"fail", "Rewarded ad is not ready yet"}));
}

TEST_F(AdManager, CompletedRewardedRunsSuccessThenReloadsOnClose) {
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  run(2 * kNetwork);
  std::vector<std::string> outcome;
  // The second call's actions replace the first's: the ad on show is used up,
  // so the second call fails at once, and the reward runs its success.
  m.ShowRewardedAd([&] { outcome.push_back("first success"); }, [&] { outcome.push_back("first fail"); });
  m.ShowRewardedAd([&] { outcome.push_back("success"); }, [&] { outcome.push_back("fail"); });
  EXPECT_EQ(outcome, std::vector<std::string>{"fail"});
  outcome.clear();
  // The opening event is delivered on a later frame, not during the show call.
  run(kStep);
  EXPECT_TRUE(logged("RewardedAdOpening event received"));
  run(5.0);
  EXPECT_EQ(outcome, std::vector<std::string>{"success"});
  EXPECT_EQ(unitIds(Format::Rewarded).size(), 1u) << "no reload before the close";
  ASSERT_NE(eng::findObject("AdClose"), nullptr);
  Sdk::get().closeFullScreen();
  run(kStep);
  EXPECT_TRUE(logged("RewardedAdClosed event received"));
  EXPECT_EQ(unitIds(Format::Rewarded).size(), 2u);
  run(kNetwork);
  EXPECT_TRUE(MobAdsNetwork::rewardedAd->isLoaded());
  // The close after a reward runs neither action again; it just starts the reload.
  EXPECT_EQ(outcome, std::vector<std::string>{"success"});
}

TEST_F(AdManager, RewardedClosedEarlyRunsNeitherAction) {
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  run(2 * kNetwork);
  int success = 0, fail = 0;
  m.ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  // Closed at 2 s, before the reward, which takes up to about 5 s. The 6 s that follow would
  // expose a reward still pending after the close.
  run(2.0);
  Sdk::get().closeFullScreen();
  run(6.0);
  EXPECT_EQ(success + fail, 0);
}

TEST_F(AdManager, TheFramesInterstitialRequestReachesTheManager) {
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  run(2 * kNetwork);
  // The call takes no manager, so an ad on screen shows that the request was routed to the current
  // one.
  game::requestInterstitial();
  EXPECT_TRUE(Sdk::get().fullScreenShowing());
  EXPECT_EQ(Sdk::get().fullScreenAd(), MobAdsNetwork::interstitial);
}

TEST_F(AdManager, RateUsOpensTheStorePageOnlyBehindTheParentalGate) {
  MobAdsNetwork& m = makeManager();
  eng::installParentalGate(engine, 1);
  eng::ParentalGate& gate = eng::ParentalGate::get();
  // Reads the code from the gate at the moment of use, so it works for each new showing.
  auto pass = [&] {
    ASSERT_TRUE(gate.showing());
    for (int d : gate.code()) gate.press(d);
  };
  m.RateUs();
  gate.close();
  EXPECT_TRUE(eng::UrlOpener::get().opened().empty()) << "a closed gate opens nothing";
  m.RateUs();
  pass();
  // An empty package name still opens a link, with nothing after "id=".
  m.PackageName.clear();
  m.RateUs();
  pass();
  EXPECT_EQ(eng::UrlOpener::get().opened(),
            (std::vector<std::string>{"market://details?id=com.example.workshop", "market://details?id="}));
}

TEST_F(AdManager, MessagesReachTheOperations) {
  MobAdsNetwork& m = makeManager();
  // The hide wish is sent first and must still stand once initialisation has completed.
  eng::sendMessage(m.gameObject(), "HideBanner");
  eng::sendMessage(m.gameObject(), "InitializeAds");
  run(kNetwork);
  EXPECT_TRUE(m.initialized);
  EXPECT_EQ(m.statusOfBanner, BannerStatus::Hide);
}

// Loads are still requested here and fail after their delay, so each format logs its own failure.
class AdManagerOffline : public AdManager {
  eng::ads::Settings settings() const override {
    eng::ads::Settings s;
    s.offline = true;
    return s;
  }
};

TEST_F(AdManagerOffline, EveryLoadFailsWithNoNetwork) {
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  run(2 * kNetwork);
  for (const char* line : {"HandleFailedToReceiveAd event received with message: No network",
                           "HandleInterstitialFailedToLoad event received with message: No network",
                           "RewardedAdFailedToLoad event received with message: No network"})
    EXPECT_TRUE(logged(line)) << line;
  EXPECT_FALSE(MobAdsNetwork::interstitial && MobAdsNetwork::interstitial->isLoaded());
}

// With every load failing: the banner is not retried (the back-off of the
// interstitial and rewarded loads has its own tests).
class AdManagerWithoutFill : public AdManager {
  // The 0.5 is the network delay, and true makes the loads fail.
  eng::ads::Settings settings() const override { return {1.0, 0.5, true, 1}; }
};

TEST_F(AdManagerWithoutFill, FailuresRotateIdsRetryRewardedAndLeaveTheBannerAbsent) {
  MobAdsNetwork& m = makeManager();
  m.InitializeAds();
  run(kNetwork);  // initialised; the first loads are on their way
  // Initialisation ends at 0.5 s, then "A", "B" and "C" fail at about 1, 1.5 and 2 s. The rewarded
  // load fails at 1 s and is requested again at 2 s. The check at 2.1 s falls before the fourth
  // interstitial request.
  run(3 * 0.5);   // every id has failed once, each tried at once after the last
  EXPECT_EQ(unitIds(Format::Interstitial), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(unitIds(Format::Rewarded).size(), 2u) << "the same unit, again after a second";
  EXPECT_EQ(unitIds(Format::Banner).size(), 1u) << "no retry for the banner";
  EXPECT_TRUE(logged("HandleInterstitialFailedToLoad event received with message: Ads are switched off"));
  EXPECT_TRUE(logged("RewardedAdFailedToLoad event received with message: Ads are switched off"));
  EXPECT_TRUE(logged("HandleFailedToReceiveAd event received with message: Ads are switched off"));
  EXPECT_EQ(eng::findObject("AdBanner"), nullptr);
  m.showBanner();
  EXPECT_EQ(unitIds(Format::Banner).size(), 2u) << "the next show loads a new one";
}

}  // namespace

namespace {

TEST(MobAdsNetworkSceneData, FieldsComeFromTheSceneFile) {
  eng::Prefs prefs;
  eng::Prefs::setCurrent(&prefs);
  // The type has to be registered before the scene text is read, since the scene names its
  // component by type.
  eng::ComponentRegistry::get().add<MobAdsNetwork>();
  eng::Engine engine;
  eng::ads::install(engine, {});
  std::string err;
  const char* scene = R"({"objects": [{"name": "AdManager", "components": [{"type": "MobAdsNetwork",
      "BannerID": "banner-unit", "RewardedVideoId": "rewarded-unit", "PackageName": "com.example.workshop",
      "InterstitialIds": ["i1", "i2"], "bannerUsed": false}]}]})";
  ASSERT_TRUE(eng::loadSceneText(engine, scene, "ads.json", err)) << err;
  MobAdsNetwork* m = MobAdsNetwork::instance;
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->BannerID, "banner-unit");
  EXPECT_EQ(m->RewardedVideoId, "rewarded-unit");
  EXPECT_EQ(m->PackageName, "com.example.workshop");
  EXPECT_EQ(m->InterstitialIds, (std::vector<std::string>{"i1", "i2"}));
  EXPECT_EQ(m->interstitialCounter, -1);
  m->InitializeAds();
  // About 0.67 s: enough for initialisation to issue its loads, which is all that the request list
  // needs.
  for (int i = 0; i < 40; ++i) engine.frame(1.0 / 60);
  std::vector<Format> formats;
  for (auto& r : Sdk::get().requests()) formats.push_back(r.format);
  EXPECT_EQ(formats, (std::vector<Format>{Format::Interstitial, Format::Rewarded})) << "no banner when not used";
  eng::Prefs::setCurrent(nullptr);
}

}  // namespace
