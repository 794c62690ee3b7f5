// Failed ad loads with no fill: the interstitial rotation tries each id once
// at once, then every further load waits 1 s, doubling up to 60 s; the
// rewarded reload waits the same way; a success ends the waiting.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/prefs.h"
#include "game/ads/load_backoff.h"
#include "game/ads/mob_ads_network.h"
#include "tests/support/log_capture.h"

namespace {

using eng::ads::Format;
using eng::ads::Sdk;

constexpr double kStep = 1.0 / 60.0;
constexpr double kSlack = 3 * kStep;  // a reload waits a frame or two for the event to arrive

// No network delay, so without the back-off a failed load would come back every frame.
eng::ads::Settings noFill() { return {1.0, 0.0, true, 1}; }
eng::ads::Settings fill() { return {1.0, 0.0, false, 1}; }

class AdLoadBackoff : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::setCurrent(&prefs);
    eng::ads::install(engine, noFill());
    auto& obj = engine.createObject("AdManager");
    manager = &obj.addComponent<MobAdsNetwork>();
    manager->InterstitialIds = {"A", "B", "C"};
    manager->bannerUsed = false;
    manager->InitializeAds();
  }
  void TearDown() override { eng::Prefs::setCurrent(nullptr); }

  struct Request {
    double at;
    Format format;
    std::string unit;
  };
  // Runs `seconds` of frames and returns the requests made meanwhile.
  std::vector<Request> run(double seconds) {
    std::vector<Request> out;
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      const std::size_t before = Sdk::get().requests().size();
      engine.frame(kStep);
      const auto& all = Sdk::get().requests();
      for (std::size_t k = before; k < all.size(); ++k)
        out.push_back({engine.time().realtime, all[k].format, all[k].unitId});
    }
    return out;
  }
  // The pauses between one format's requests.
  static std::vector<double> gaps(const std::vector<Request>& rs, Format f) {
    std::vector<double> out;
    double last = -1;
    for (auto& r : rs) {
      if (r.format != f) continue;
      if (last >= 0) out.push_back(r.at - last);
      last = r.at;
    }
    return out;
  }
  static void expectWaits(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
    ASSERT_GE(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], kSlack) << what << " reload " << i + 1;
  }

  eng::Prefs prefs;
  eng::Engine engine;
  MobAdsNetwork* manager = nullptr;
};

TEST_F(AdLoadBackoff, EachIdIsTriedOnceThenReloadsWaitDoublingToAMinute) {
  testing_support::LogCapture log;
  const auto requests = run(400);
  std::vector<std::string> ids;
  for (auto& r : requests)
    if (r.format == Format::Interstitial) ids.push_back(r.unit);
  ASSERT_GE(ids.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 6),
            (std::vector<std::string>{"A", "B", "C", "A", "B", "C"}))
      << "the rotation order stays";
  expectWaits(gaps(requests, Format::Interstitial), {0, 0, 1, 2, 4, 8, 16, 32, 60, 60, 60}, "interstitial");
  expectWaits(gaps(requests, Format::Rewarded), {1, 2, 4, 8, 16, 32, 60, 60, 60}, "rewarded");

  // What the log holds per minute once the waits have grown: a request and
  // its failure for each of the two formats.
  testing_support::LogCapture lastMinutes;
  run(300);
  EXPECT_LE(lastMinutes.lines.size(), 5u * 5u) << lastMinutes.all();
  EXPECT_GE(lastMinutes.count("HandleInterstitialFailedToLoad event received"), 4u) << "it keeps trying";
  EXPECT_GE(lastMinutes.count("RewardedAdFailedToLoad event received"), 4u);
}

TEST_F(AdLoadBackoff, ASuccessEndsTheWaiting) {
  run(70);                            // the waits are long by now
  eng::ads::install(engine, fill());  // the network comes back
  const auto back = run(61);
  for (Format f : {Format::Interstitial, Format::Rewarded})
    EXPECT_EQ(std::count_if(back.begin(), back.end(), [f](auto& r) { return r.format == f; }), 1)
        << "the waiting load, and it filled";
  ASSERT_TRUE(MobAdsNetwork::interstitial && MobAdsNetwork::interstitial->isLoaded());
  ASSERT_TRUE(MobAdsNetwork::rewardedAd && MobAdsNetwork::rewardedAd->isLoaded());

  eng::ads::install(engine, noFill());  // and goes again
  manager->LoadInterstitial();
  manager->CreateAndLoadRewardedAd();
  std::vector<Request> again = {{engine.time().realtime, Format::Interstitial, ""},
                                {engine.time().realtime, Format::Rewarded, ""}};  // the two loads just made
  for (auto& r : run(10)) again.push_back(r);
  expectWaits(gaps(again, Format::Interstitial), {0, 0, 1, 2}, "interstitial after a success");
  expectWaits(gaps(again, Format::Rewarded), {1, 2, 4}, "rewarded after a success");
}

TEST(LoadBackoff, WaitsStayAtTheLongestThroughALongOutage) {
  game::LoadBackoff b;
  EXPECT_EQ(b.failed(2), 0.0);
  EXPECT_EQ(b.failed(2), 1.0);
  double wait = 0;
  for (int i = 0; i < 100000; ++i) wait = b.failed(2);
  EXPECT_EQ(wait, game::LoadBackoff::kLongestWait);
  EXPECT_EQ(b.failed(0), game::LoadBackoff::kLongestWait) << "no ids counts as one";
  b.succeeded();
  EXPECT_EQ(b.failed(1), 1.0);
}

}  // namespace
