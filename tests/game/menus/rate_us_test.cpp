/*
 * Calls the two answers of the rate box directly on a bare engine of three objects, with no scene
 * file and no frames stepped. Each test then compares the saved key, the box and the next button.
 */
#include "game/menus/rate_us.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "game/frame/tap_button.h"

namespace {

// The rate box blocks a next button until it is answered.
struct RateBox : ::testing::Test {
  void SetUp() override {
    eng::Prefs::setCurrent(&prefs);
    box = &engine.createObject("rateUsBox");
    next = &engine.createObject("next");
    // The next button starts both disabled and hidden, so a test can tell which of the two an
    // answer changed: yes only enables it, no does both.
    next->addComponent<TapButton>().setEnabled(false);
    next->setActive(false);
    rate = &engine.createObject("ctrl").addComponent<RateUs>();
    rate->rateUsBox = box->ref();
    rate->nextBtn = next->ref();
  }
  void TearDown() override { eng::Prefs::setCurrent(nullptr); }
  eng::Prefs prefs;
  eng::Engine engine;
  eng::GameObject* box = nullptr;
  eng::GameObject* next = nullptr;
  RateUs* rate = nullptr;
};

TEST_F(RateBox, YesRecordsTheRatingAndOnlyEnablesNext) {
  rate->BtnYes();
  EXPECT_EQ(prefs.getInt("rated"), 1);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_TRUE(next->getComponent<TapButton>()->enabled());
  EXPECT_FALSE(next->activeSelf()) << "yes does not show a hidden next button";
}

TEST_F(RateBox, NoShowsAndEnablesNextWithoutRating) {
  rate->BtnNo();
  EXPECT_FALSE(prefs.hasKey("rated"));
  EXPECT_FALSE(box->activeSelf());
  EXPECT_TRUE(next->activeSelf());
  EXPECT_TRUE(next->getComponent<TapButton>()->enabled());
}

}  // namespace
