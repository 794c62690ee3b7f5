/*
 * Drives eng::ads through engine frames: initialising, requesting, showing, clicking and closing
 * banner, interstitial and rewarded ads. Loads and initialisation finish on later frames, so tests
 * call run() between an action and the outcome they expect. A Recorder turns an ad's events into
 * strings whose order can be compared, while objects such as AdBanner, AdScreen and AdClose are
 * looked up by name to see what is on screen. The fixture installs the SDK with default settings,
 * and a test that needs another fill, delay or seed calls init() again before creating its ads.
 */
#include "engine/platform/ads/ads_sdk.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/ads/overlay.h"
#include "engine/platform/parental_gate/parental_gate.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace {

using namespace eng::ads;

constexpr double kStep = 1.0 / 60.0;

class AdsSdk : public ::testing::Test {
 protected:
  void SetUp() override { init({}); }

  // May run more than once in a test. The engine stays the same, so the camera is added on the
  // first call alone; its x of 4.8 is where the banner test expects the strip to be centred.
  void init(Settings s) {
    install(engine, s);
    if (!eng::findObject("Main Camera")) {
      auto& cam = engine.createObject("Main Camera");
      cam.setTag("MainCamera");
      cam.transform().setPosition({4.8f, 0.0f, -10.0f});
      cam.addComponent<eng::Camera>();
    }
  }
  void run(double seconds) {
    // Rounds a part frame up to a whole one, so 0.45 s is 27 frames. The small subtraction keeps a
    // quotient that lands a hair above a whole number from costing an extra frame.
    const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
    for (int i = 0; i < frames; ++i) engine.frame(kStep);
  }
  Sdk& sdk() { return Sdk::get(); }

  eng::Engine engine;
};

// Counts the events of one ad, in the order they arrive.
struct Recorder {
  std::vector<std::string> events;
  // The handlers hold a pointer to this Recorder, so it must stay where it is, and alive, for as
  // long as the ad can report. The overloads build on each other: a more specific ad first
  // registers what its base type offers, then its own events.
  void watch(Ad& ad) {
    ad.onAdLoaded.add(this, [this](const Ad&, const AdEventArgs&) { events.push_back("loaded"); });
    ad.onAdFailedToLoad.add(this,
                            [this](const Ad&, const AdEventArgs& a) { events.push_back("failed: " + a.message); });
  }
  void watch(FullScreenAd& ad) {
    // The cast picks the base overload. Without it the call would resolve to this same function
    // and recurse without end.
    watch(static_cast<Ad&>(ad));
    ad.onAdOpening.add(this, [this](const Ad&, const AdEventArgs&) { events.push_back("opening"); });
    ad.onAdClosed.add(this, [this](const Ad&, const AdEventArgs&) { events.push_back("closed"); });
  }
  void watch(InterstitialAd& ad) {
    watch(static_cast<FullScreenAd&>(ad));
    ad.onAdLeavingApplication.add(this, [this](const Ad&, const AdEventArgs&) { events.push_back("left"); });
  }
  void watch(RewardedAd& ad) {
    watch(static_cast<FullScreenAd&>(ad));
    // The message is kept in the entry because two tests tell the reasons apart: not loaded, and
    // another ad being shown.
    ad.onAdFailedToShow.add(
        this, [this](const Ad&, const AdEventArgs& a) { events.push_back("failed to show: " + a.message); });
    ad.onUserEarnedReward.add(this, [this](const Ad&, const Reward&) { events.push_back("reward"); });
  }
  void watch(BannerAd& ad) {
    // A banner is handled as a plain Ad rather than a full-screen one, so opening and closed are
    // registered here as well.
    watch(static_cast<Ad&>(ad));
    ad.onAdOpening.add(this, [this](const Ad&, const AdEventArgs&) { events.push_back("opening"); });
    ad.onAdLeavingApplication.add(this, [this](const Ad&, const AdEventArgs&) { events.push_back("left"); });
    ad.onAdClosed.add(this, [this](const Ad&, const AdEventArgs&) { events.push_back("closed"); });
  }
};

// The keyword is in every request, the npa extra just on demand, which lets the record test
// compare a request with extras to one without.
AdRequest request(bool npa = false) {
  AdRequest::Builder b;
  b.addKeyword("game");
  if (npa) b.addExtra("npa", "1");
  return b.build();
}

TEST_F(AdsSdk, InitialisationCompletesAfterTheDelayOncePerCall) {
  int done = 0;
  sdk().initialize([&](const InitStatus&) { ++done; });
  sdk().initialize([&](const InitStatus&) { ++done; });
  EXPECT_EQ(done, 0) << "never inside the call";
  // The two runs bracket the delay: nothing after 0.4 s, both callbacks by 0.55 s. The second
  // call, made while the first is pending, still gets its own callback.
  run(0.4);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(sdk().initialized());
  run(0.15);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(sdk().initialized());
  EXPECT_EQ(sdk().initializeCalls(), 2);
}

TEST_F(AdsSdk, LoadOutcomeFollowsTheSettings) {
  struct Case {
    const char* name;
    Settings settings;
    const char* expected;
  };
  // The settings read in order: share of requests filled, delay in seconds, ads switched off,
  // random seed. The last row has full fill, so its failure can come from the switch alone.
  const Case cases[] = {
      {"full fill", {1.0, 0.5, false, 1}, "loaded"},
      {"no fill", {0.0, 0.5, false, 1}, "failed: No fill"},
      {"switched off", {1.0, 0.5, true, 1}, "failed: Ads are switched off"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    init(c.settings);
    auto ad = InterstitialAd::create("unit-a");
    Recorder rec;
    rec.watch(*ad);
    ad->load(request());
    // 27 frames stay short of the 0.5 s delay; the 6 frames run after the check bring the total to
    // 0.55 s and past it.
    run(0.45);
    EXPECT_TRUE(rec.events.empty()) << "the network takes its time";
    run(0.1);
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0], c.expected);
    EXPECT_EQ(ad->isLoaded(), std::string(c.expected) == "loaded");
  }
}

TEST_F(AdsSdk, PartialFillGivesBothOutcomesAndRepeatsWithTheSeed) {
  auto outcomes = [&](std::uint64_t seed) {
    // Installing again with the same seed restarts the random sequence, which is what makes the
    // third call repeat the first.
    init({0.5, 0.0, false, seed});
    std::string seen;
    for (int i = 0; i < 40; ++i) {
      auto ad = RewardedAd::create("unit-r");
      ad->load(request());
      // With a delay of 0 the result is there after a single frame.
      run(kStep);
      seen += ad->isLoaded() ? '1' : '0';
    }
    return seen;
  };
  const std::string first = outcomes(7);
  EXPECT_NE(first.find('1'), std::string::npos);
  EXPECT_NE(first.find('0'), std::string::npos);
  EXPECT_EQ(outcomes(7), first);
}

TEST_F(AdsSdk, EveryRequestIsRecorded) {
  auto banner = BannerAd::create("unit-b", AdSize::SmartBanner, AdPosition::Top);
  auto inter = InterstitialAd::create("unit-i");
  banner->load(request(true));
  inter->load(request(false));
  // No frame has run yet, so the records are made by load() itself, in call order, whatever
  // becomes of the load.
  ASSERT_EQ(sdk().requests().size(), 2u);
  const RequestRecord& b = sdk().requests()[0];
  EXPECT_EQ(b.format, Format::Banner);
  EXPECT_EQ(b.unitId, "unit-b");
  EXPECT_EQ(b.keywords, std::vector<std::string>{"game"});
  ASSERT_EQ(b.extras.count("npa"), 1u);
  EXPECT_EQ(b.extras.at("npa"), "1");
  EXPECT_EQ(sdk().requests()[1].unitId, "unit-i");
  EXPECT_TRUE(sdk().requests()[1].extras.empty());
  EXPECT_EQ(describeRequest(b),
            "ads request: banner unit \"unit-b\" keywords game extras npa=1 child-directed no rating none");
  EXPECT_EQ(describeRequest(sdk().requests()[1]),
            "ads request: interstitial unit \"unit-i\" keywords game extras none child-directed no rating none");
}

TEST_F(AdsSdk, ARetryFromAFailureHandlerWaitsForTheNextFrame) {
  // Switched off and without delay, a load fails on the next frame, and the handler below starts
  // another. Ten frames therefore give ten failures; a retry answered within the same frame would
  // keep the loop from ending.
  init({1.0, 0.0, true, 1});
  auto ad = InterstitialAd::create("unit-a");
  int failures = 0;
  ad->onAdFailedToLoad.add(this, [&](const Ad&, const AdEventArgs&) {
    ++failures;
    ad->load(request());  // at once, without limit, as the game's manager does
  });
  ad->load(request());
  run(10 * kStep);
  EXPECT_EQ(failures, 10) << "one failure per frame, never a loop inside one frame";
}

TEST_F(AdsSdk, DestroyedOrSupersededLoadsReportNothing) {
  auto gone = InterstitialAd::create("unit-a");
  auto twice = InterstitialAd::create("unit-b");
  Recorder recGone, recTwice;
  recGone.watch(*gone);
  recTwice.watch(*twice);
  gone->load(request());
  gone->destroy();
  twice->load(request());
  run(0.3);
  // Replaces the load begun 0.3 s earlier, which would have been due at 0.5 s. The run goes on
  // well past both due times, so a result from the first load would show up as a second entry.
  twice->load(request());
  run(1.0);
  EXPECT_TRUE(recGone.events.empty());
  EXPECT_EQ(recTwice.events, std::vector<std::string>{"loaded"});
}

TEST_F(AdsSdk, BannerStripAppearsAtTheTopOnceLoadedAndFollowsShowAndHide) {
  auto banner = BannerAd::create("unit-b", AdSize::SmartBanner, AdPosition::Top);
  banner->load(request());
  EXPECT_EQ(eng::findObject("AdBanner"), nullptr) << "nothing to show before it has loaded";
  run(0.6);
  eng::GameObject* strip = eng::findObject("AdBanner");
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->survivesLoads());
  EXPECT_EQ(strip->getComponent<eng::BoxCollider>(), nullptr) << "taps go past the strip to the game";
  ASSERT_NE(strip->getComponent<eng::SpriteRenderer>(), nullptr);
  EXPECT_GE(strip->getComponent<eng::SpriteRenderer>()->sortingOrder, kBannerSortingOrder);
  const glm::vec3 at = strip->transform().position();
  EXPECT_FLOAT_EQ(at.x, 4.8f) << "centred on the camera";
  EXPECT_GT(at.y, 2.9f) << "along the top edge of the view";
  EXPECT_LT(at.y, 3.2f);

  // Hiding and showing act within the call: no frame runs before the lookups. Showing brings the
  // loaded banner back without another request.
  banner->hide();
  EXPECT_EQ(eng::findObject("AdBanner"), nullptr);
  EXPECT_EQ(sdk().bannerOnScreen(), nullptr);
  banner->show();
  EXPECT_NE(eng::findObject("AdBanner"), nullptr);
  EXPECT_EQ(sdk().bannerOnScreen(), banner);

  engine.unloadScene();
  EXPECT_NE(eng::findObject("AdBanner"), nullptr) << "survives scene loads";
  banner->destroy();
  // After destroy() a frame has to pass before the strip is looked up, unlike after hide().
  run(kStep);
  EXPECT_EQ(eng::findObject("AdBanner"), nullptr);
}

TEST_F(AdsSdk, HiddenBannerStaysHiddenWhenItsLoadArrives) {
  auto banner = BannerAd::create("unit-b", AdSize::SmartBanner, AdPosition::Top);
  // Hiding comes before the load, so the wish has to be remembered: the arriving ad counts as
  // loaded but is not put on screen.
  banner->hide();
  banner->load(request());
  run(0.6);
  EXPECT_TRUE(banner->isLoaded());
  EXPECT_EQ(eng::findObject("AdBanner"), nullptr);
}

TEST_F(AdsSdk, BannerClickReportsOpeningLeavingAndClosedOnlyBehindTheGate) {
  eng::installParentalGate(engine, 1);
  eng::ParentalGate& gate = eng::ParentalGate::get();
  auto banner = BannerAd::create("unit-b", AdSize::SmartBanner, AdPosition::Top);
  Recorder rec;
  rec.watch(*banner);
  banner->click();  // not on screen yet: nothing to click
  EXPECT_FALSE(gate.showing());
  banner->load(request());
  run(0.6);
  banner->click();
  ASSERT_TRUE(gate.showing());
  gate.close();
  // Gives an event wrongly queued by the closed gate a frame in which to arrive, so that its
  // absence means something.
  run(kStep);
  EXPECT_EQ(rec.events, std::vector<std::string>{"loaded"}) << "a closed gate reports nothing";
  banner->click();
  // Entering the gate's own code lets the click through; opening, left and closed then all arrive
  // by the end of one frame.
  for (int d : gate.code()) gate.press(d);
  run(kStep);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "left", "closed"}));
}

TEST_F(AdsSdk, InterstitialCoversTheScreenPausesGameTimeAndClosesFromItsButton) {
  auto ad = InterstitialAd::create("unit-i");
  Recorder rec;
  rec.watch(*ad);
  // Unlike a rewarded ad, an interstitial shown too early reports no failure: the full event list
  // at the end starts with loaded.
  ad->show();
  EXPECT_FALSE(sdk().fullScreenShowing()) << "not loaded: nothing happens";
  ad->load(request());
  run(0.6);
  ad->show();
  ASSERT_TRUE(sdk().fullScreenShowing());
  EXPECT_FALSE(ad->isLoaded()) << "a shown ad is used up";
  eng::GameObject* screen = eng::findObject("AdScreen");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->survivesLoads());
  EXPECT_NE(screen->getComponent<eng::BoxCollider>(), nullptr) << "its collider takes every press";

  const double gameTime = engine.time().time;
  auto& input = eng::Input::get();
  // The key stays down until after the ad has closed, to check who owns a press that began under
  // the ad.
  input.key(eng::Key::Back, true);
  input.beginFrame();
  EXPECT_FALSE(input.keyDown(eng::Key::Back)) << "the back key does not reach the game under the ad";
  EXPECT_FALSE(input.keyHeld(eng::Key::Back));
  // The close button is absent after 1 s and present after 2 s although game time does not move,
  // so its delay cannot be measured in game time.
  run(1.0);
  EXPECT_DOUBLE_EQ(engine.time().time, gameTime) << "game time stands still under the ad";
  EXPECT_EQ(eng::findObject("AdClose"), nullptr) << "the close button comes a little later";
  run(1.0);
  eng::GameObject* close = eng::findObject("AdClose");
  ASSERT_NE(close, nullptr) << "within 2 s";
  ASSERT_NE(close->getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_GT(close->getComponent<eng::SpriteRenderer>()->sortingOrder,
            screen->getComponent<eng::SpriteRenderer>()->sortingOrder);

  // Calls the button's handler directly, without a pointer or a ray cast. The ad is off by the
  // time the call returns.
  close->getComponent<AdCloseButton>()->onPointerDown({});
  EXPECT_FALSE(sdk().fullScreenShowing());
  EXPECT_FALSE(input.keyHeld(eng::Key::Back)) << "the press the ad answered stays the ad's";
  // The old press has to be released first; the fresh one after it is what the game gets to see.
  input.key(eng::Key::Back, false);
  input.beginFrame();
  input.key(eng::Key::Back, true);
  input.beginFrame();
  EXPECT_TRUE(input.keyDown(eng::Key::Back)) << "keys reach the game again once the ad is closed";
  EXPECT_TRUE(input.keyHeld(eng::Key::Back));
  input.key(eng::Key::Back, false);
  input.beginFrame();
  run(2 * kStep);
  EXPECT_EQ(eng::findObject("AdScreen"), nullptr);
  EXPECT_GT(engine.time().time, gameTime) << "game time goes on after the close";
  EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(AdsSdk, OnlyOneFullScreenAdAtATime) {
  auto first = InterstitialAd::create("unit-1");
  auto second = RewardedAd::create("unit-2");
  Recorder rec;
  rec.watch(*second);
  first->load(request());
  second->load(request());
  run(0.6);
  first->show();
  // Refused while the first ad is up. The second is not used up by the attempt, and its failure
  // event comes with the next frame.
  second->show();
  run(kStep);
  EXPECT_EQ(sdk().fullScreenAd(), first);
  EXPECT_TRUE(second->isLoaded()) << "kept for later";
  EXPECT_EQ(rec.events.back(), "failed to show: Another ad is being shown");
}

TEST_F(AdsSdk, RewardedCountsDownThenRewardsThenOffersClose) {
  auto ad = RewardedAd::create("unit-r");
  Recorder rec;
  rec.watch(*ad);
  ad->load(request());
  run(0.6);
  ad->show();
  run(kStep);
  // Counts the dots that can still be found by name, numbered from 1.
  auto dotsOn = [] {
    int n = 0;
    for (int i = 1; i <= kCountdownDots; ++i)
      if (eng::findObject("AdCountdownDot" + std::to_string(i))) ++n;
    return n;
  };
  EXPECT_EQ(dotsOn(), 5);
  // One dot goes out per second: after 2 s and one frame just under 3 s remain, which still shows
  // 3 dots.
  run(2.0);
  EXPECT_EQ(dotsOn(), 3);
  EXPECT_EQ(eng::findObject("AdClose"), nullptr);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening"}));
  // Brings the total to 5 s and one frame, just past the end of the countdown. The reward is given
  // at that point, before the ad is closed.
  run(3.0);
  EXPECT_EQ(dotsOn(), 0);
  ASSERT_NE(eng::findObject("AdClose"), nullptr);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "reward"}));
  sdk().closeFullScreen();
  run(kStep);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
}

TEST_F(AdsSdk, RewardedClosedEarlyGivesNoReward) {
  auto ad = RewardedAd::create("unit-r");
  Recorder rec;
  rec.watch(*ad);
  ad->load(request());
  run(0.6);
  ad->show();
  run(1.0);
  sdk().closeFullScreen();
  // Runs past the moment the 5 s countdown would have ended, so a reward still pending from the
  // closed ad would be recorded.
  run(6.0);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(AdsSdk, RewardedThatIsNotLoadedReportsFailedToShow) {
  auto ad = RewardedAd::create("unit-r");
  Recorder rec;
  rec.watch(*ad);
  ad->show();
  // The failure is queued and delivered by the next frame, so a caller can finish its own work
  // before its handler runs.
  EXPECT_TRUE(rec.events.empty()) << "events never arrive inside the call";
  run(kStep);
  EXPECT_EQ(rec.events, std::vector<std::string>{"failed to show: The ad is not loaded"});
  EXPECT_FALSE(sdk().fullScreenShowing());
}

TEST_F(AdsSdk, DestroyingTheShownAdTakesItOffAndResumesTime) {
  auto ad = InterstitialAd::create("unit-i");
  Recorder rec;
  rec.watch(*ad);
  ad->load(request());
  run(0.6);
  ad->show();
  run(kStep);
  ad->destroy();
  // Read after the ad is destroyed, so the later comparison shows time moving again rather than
  // time that passed before the ad.
  const double gameTime = engine.time().time;
  run(3 * kStep);
  EXPECT_FALSE(sdk().fullScreenShowing());
  EXPECT_EQ(eng::findObject("AdScreen"), nullptr);
  EXPECT_GT(engine.time().time, gameTime);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening"})) << "a destroyed ad reports nothing more";
}

}  // namespace
