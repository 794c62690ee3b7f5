/*
 * Plays runs and events against in-memory prefs to test when the rate dialog may appear and what
 * its answers do. playRun() raises the counters, showIfReady() opens the parental gate once they
 * suffice, and passing that gate brings up the dialog, whose buttons decide whether it returns.
 * The popup and the URL opener are reached through get(), so SetUp resets the conditions and
 * clears the opened addresses before each test.
 */
#include "engine/platform/rate_popup/rate_popup.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/open_url.h"
#include "engine/platform/parental_gate/parental_gate.h"
#include "engine/platform/prefs.h"

namespace {

using eng::RatePopup;

class RatePopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::setCurrent(&prefs);
    eng::UrlOpener::get().clear();
    popup().setConditions({});
    popup().setStoreUrl("market://details?id=test.game");
    eng::installParentalGate(engine, 1);
  }
  // What a grown-up does with the gate that comes first.
  static void passGate() {
    eng::ParentalGate& g = eng::ParentalGate::get();
    ASSERT_TRUE(g.showing());
    for (int d : g.code()) g.press(d);
  }
  // Unhooks the prefs before the fixture destroys them, so no pointer to a dead store stays
  // behind.
  void TearDown() override { eng::Prefs::setCurrent(nullptr); }
  RatePopup& popup() { return RatePopup::get(); }
  // A run of the game that counts `events` events.
  void playRun(int events) {
    popup().startRun();
    for (int i = 0; i < events; ++i) popup().countEvent();
  }
  void press(const char* button) {
    eng::GameObject* b = eng::findObject(button);
    ASSERT_NE(b, nullptr) << button;
    b->getComponent<eng::RatePopupButton>()->onPointerDown({});
    engine.frame(1.0 / 60);
  }

  eng::Prefs prefs;  // in memory
  eng::Engine engine;
};

TEST_F(RatePopupTest, ShowsOnlyOnceEnoughEventsAndRunsHaveCome) {
  playRun(5);
  EXPECT_FALSE(popup().showIfReady()) << "one run is not enough";
  EXPECT_EQ(eng::findObject("RatePopup"), nullptr);
  popup().startRun();
  EXPECT_TRUE(popup().showIfReady());
  EXPECT_EQ(eng::findObject("RatePopup"), nullptr) << "the parental gate comes first";
  passGate();
  eng::GameObject* panel = eng::findObject("RatePopup");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->survivesLoads());
  EXPECT_NE(panel->getComponent<eng::BoxCollider>(), nullptr) << "the game below gets no presses";
  EXPECT_TRUE(popup().showIfReady()) << "asking again keeps the one dialog";
  for (const char* b : {"RatePopupRate", "RatePopupLater", "RatePopupNever"})
    EXPECT_NE(eng::findObject(b), nullptr) << b;
}

// Under the default conditions two runs with one event each fall short, and the third event tips
// the balance. Runs count on their own too: the test above has five events in one run, and that is
// not enough.
TEST_F(RatePopupTest, FewerEventsThanNeededKeepItAway) {
  playRun(1);
  playRun(1);
  EXPECT_FALSE(popup().showIfReady());
  popup().countEvent();
  EXPECT_TRUE(popup().showIfReady());
}

TEST_F(RatePopupTest, AGateThatIsClosedShowsNothingAndItIsNotAskedAgainThisRun) {
  playRun(3);
  playRun(0);
  ASSERT_TRUE(popup().showIfReady());
  eng::ParentalGate::get().close();
  EXPECT_FALSE(popup().showing());
  EXPECT_FALSE(popup().showIfReady()) << "at most once per run";
  EXPECT_FALSE(eng::ParentalGate::get().showing());
  popup().startRun();
  EXPECT_TRUE(popup().showIfReady()) << "the next run asks again";
}

TEST_F(RatePopupTest, AnswersDecideWhetherItComesBack) {
  struct Case {
    const char* button;
    bool comesBackAfterMoreEvents;
    bool opensStore;
  };
  const Case cases[] = {
      {"RatePopupRate", false, true},
      {"RatePopupLater", true, false},
      {"RatePopupNever", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Assigns into the same object, so the pointer given to setCurrent() stays good while the
    // counters and the answer start over.
    prefs = eng::Prefs();
    eng::UrlOpener::get().clear();
    playRun(3);
    playRun(0);
    ASSERT_TRUE(popup().showIfReady());
    passGate();
    press(c.button);
    EXPECT_EQ(eng::findObject("RatePopup"), nullptr);
    EXPECT_FALSE(popup().showIfReady()) << "not straight away";
    EXPECT_EQ(eng::UrlOpener::get().opened().size(), c.opensStore ? 1u : 0u);
    playRun(3);
    EXPECT_EQ(popup().showIfReady(), c.comesBackAfterMoreEvents);
    // After Later the gate is up again; passing it and answering Never leaves no dialog for the
    // next case, whose fresh prefs forget that answer.
    if (eng::ParentalGate::get().showing()) {
      passGate();
      press("RatePopupNever");
    }
  }
}

TEST_F(RatePopupTest, KeepsItsCountersUnderItsOwnPrefix) {
  playRun(2);
  ASSERT_FALSE(prefs.values().empty());
  // rfind(prefix, 0) can match only at position 0, which makes it a test for the beginning of the
  // key.
  for (auto& [key, value] : prefs.values()) EXPECT_EQ(key.rfind(eng::kRatePopupKeyPrefix, 0), 0u) << key;
}

// Counters edited up to the largest value stay there instead of wrapping
// negative (which would keep the popup away for good).
TEST_F(RatePopupTest, SavedCountersStopAtTheirLargestValue) {
  prefs.setInt("ratePopup.runs", 2147483647);
  prefs.setInt("ratePopup.events", 2147483647);
  // Both counters stand at 2^31 - 1, so one more of each is where the stop has to hold; full
  // counters still meet the conditions.
  popup().startRun();
  popup().countEvent();
  EXPECT_EQ(popup().runs(), 2147483647);
  EXPECT_EQ(popup().events(), 2147483647);
  EXPECT_TRUE(popup().showIfReady());
}

}  // namespace
