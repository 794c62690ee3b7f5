/*
 * Drives the ads panel through messages, with a real ad manager on the simulated SDK behind it.
 * Counts are read from the panel and their text from two fake labels. Frames must run between
 * messages, because initialisation, loading and rewards complete over time.
 */
#include "game/ads/ads_calling_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/prefs.h"
#include "game/ads/mob_ads_network.h"

namespace {

// Stands in for a text component: it keeps what "SetText" gave it.
class FakeLabel : public eng::Behaviour<FakeLabel> {
 public:
  static constexpr std::string_view kTypeName = "FakeLabel";
  static void describe(eng::ClassBuilder<FakeLabel>& b) { b.message("SetText", &FakeLabel::setText); }
  void setText(const std::string& t) { text = t; }
  std::string text = "unset";
};

class AdsTestPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The global prefs pointer refers to a member of this fixture, so TearDown unsets it before
    // the member is destroyed.
    eng::Prefs::setCurrent(&prefs);
    eng::ads::install(engine, {});
    auto& managerObj = engine.createObject("AdManager");
    manager = &managerObj.addComponent<MobAdsNetwork>();
    manager->InterstitialIds = {"A"};
    auto& panelObj = engine.createObject("AdsPanel");
    panel = &panelObj.addComponent<AdsCallingScript>();
    auto& s = engine.createObject("successCount");
    auto& f = engine.createObject("failCount");
    successLabel = &s.addComponent<FakeLabel>();
    failLabel = &f.addComponent<FakeLabel>();
    // The panel holds references to the label objects, not to a component type, so its text can
    // reach any component that answers SetText.
    panel->successCount = s.ref();
    panel->failCOunt = f.ref();
  }
  void TearDown() override { eng::Prefs::setCurrent(nullptr); }
  // Rounds up to whole frames; the 1e-9 keeps a product a hair above an integer from adding one.
  // 1.2 s gives 72 frames.
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(std::ceil(seconds * 60 - 1e-9)); ++i) engine.frame(1.0 / 60);
  }
  void press(const char* op) { eng::sendMessage(panel->gameObject(), op); }

  eng::Prefs prefs;
  eng::Engine engine;
  MobAdsNetwork* manager = nullptr;
  AdsCallingScript* panel = nullptr;
  FakeLabel* successLabel = nullptr;
  FakeLabel* failLabel = nullptr;
};

TEST_F(AdsTestPanel, CountsRewardedOutcomesOnItsLabels) {
  press("ShowRewardedAd");  // nothing loaded yet: a failure
  EXPECT_EQ(panel->fails, 1);
  EXPECT_EQ(failLabel->text, "1");
  press("InitializeAds");
  EXPECT_EQ(successLabel->text, "0");
  EXPECT_EQ(failLabel->text, "0") << "the labels restart, the counts do not";
  EXPECT_EQ(panel->fails, 1);
  // Covers two delays of 0.5 s: initialisation first, then the load that it starts.
  run(1.2);
  press("ShowRewardedAd");
  // The reward comes while the ad is still on screen, so the success counts without a close.
  run(5.1);
  EXPECT_EQ(panel->success, 1);
  EXPECT_EQ(successLabel->text, "1");
  EXPECT_EQ(panel->fails, 1);
}

TEST_F(AdsTestPanel, ButtonsDriveTheAdManager) {
  press("InitializeAds");
  run(1.2);
  press("HideBanner");
  EXPECT_EQ(manager->statusOfBanner, BannerStatus::Hide);
  EXPECT_EQ(eng::findObject("AdBanner"), nullptr);
  press("ShowBanner");
  EXPECT_NE(eng::findObject("AdBanner"), nullptr);
  press("ShowIntersitial");
  EXPECT_TRUE(eng::ads::Sdk::get().fullScreenShowing());
}

}  // namespace
