/*
 * Drives an engine frame by frame to test the gate that asks for three digits before it runs a
 * callback. Tests ask for the gate, press its keys by calling onPointerDown or press(), and read
 * the outcome from the pass counter, the scene objects and the game clock. The gate, Texts, Input
 * and the ad SDK are reached through their get() functions, so a test that switches the language
 * or holds a key puts it back.
 */
#include "engine/platform/parental_gate/parental_gate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/ads/overlay.h"
#include "engine/platform/texts.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"

namespace {

using eng::ParentalGate;
constexpr double kStep = 1.0 / 60.0;

class Gate : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ads::install(engine, {});
    eng::installParentalGate(engine, 7);
    auto& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0.0f, 0.0f, -10.0f});
    cam.addComponent<eng::Camera>();
  }
  void run(double seconds) {
    // Rounds up, so a part of a frame counts as a whole one; the 1e-9 keeps a quotient a hair
    // above a whole number from costing an extra frame. run(0.5) gives 30 frames and run(kStep)
    // exactly one.
    const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
    for (int i = 0; i < frames; ++i) engine.frame(kStep);
  }
  ParentalGate& gate() { return ParentalGate::get(); }
  // Returns whether the gate took the request; `passes` goes up only when the callback runs, so it
  // stays as it was after a refusal or a closing.
  bool ask() {
    return gate().ask("test", [this] { ++passes; });
  }
  // Presses the key of `digit` as the pointer would.
  void key(int digit) {
    eng::GameObject* k = eng::findObject("gate " + std::string(eng::digitWord(digit)));
    ASSERT_NE(k, nullptr) << digit;
    k->getComponent<eng::GateKey>()->onPointerDown({});
  }

  eng::Engine engine;
  int passes = 0;
};

TEST_F(Gate, TheThreeDigitsNamedInWordsInTheirOrderPassIt) {
  ASSERT_TRUE(ask());
  EXPECT_FALSE(ask()) << "one gate at a time";
  auto code = gate().code();
  EXPECT_EQ(std::set<int>(code.begin(), code.end()).size(), 3u) << "three different digits";
  for (int i = 0; i < 200; ++i) {  // every draw, not just the first
    gate().close();
    run(kStep);
    ASSERT_TRUE(ask());
    const auto c = gate().code();
    ASSERT_EQ(std::set<int>(c.begin(), c.end()).size(), 3u);
    // Equal steps between neighbours would give a pattern on the keypad: 1, 4, 7 has the steps 3
    // and 3 and would fail here, while 1, 2, 4 has 1 and 2 and is fine.
    ASSERT_NE(c[1] - c[0], c[2] - c[1]) << "no row, column or run of the keypad";
  }
  code = gate().code();
  const std::string words = std::string(eng::digitWord(code[0])) + ", " + std::string(eng::digitWord(code[1])) + ", " +
                            std::string(eng::digitWord(code[2]));
  EXPECT_EQ(eng::findObject("gateWords")->getComponent<eng::TextMesh>()->text, words);
  key(code[0]);
  key(code[1]);
  EXPECT_EQ(passes, 0);
  key(code[2]);
  EXPECT_EQ(passes, 1);
  EXPECT_FALSE(gate().showing());
  // showing() is already false right after the last key; the object is looked up only after
  // another frame.
  run(kStep);
  EXPECT_EQ(eng::findObject("parentalGate"), nullptr);
}

// In another language the card names the digits in that language's words,
// and each key answers to its shown word as well as to its English name.
TEST_F(Gate, NamesTheDigitsInTheLanguageOfTheTexts) {
  eng::Texts& texts = eng::Texts::get();
  for (const char* code : {"de", "tr", "ru"}) {
    ASSERT_TRUE(texts.use(code));
    ASSERT_TRUE(ask());
    const auto c = gate().code();
    const std::string words = eng::findObject("gateWords")->getComponent<eng::TextMesh>()->text;
    EXPECT_EQ(words, texts.text("gate." + std::string(eng::digitWord(c[0]))) + ", " +
                         texts.text("gate." + std::string(eng::digitWord(c[1]))) + ", " +
                         texts.text("gate." + std::string(eng::digitWord(c[2]))));
    for (int d = 1; d <= 9; ++d) {
      const std::string shown = texts.text("gate." + std::string(eng::digitWord(d)));
      eng::GameObject* byWord = eng::findObject("gate " + shown);
      ASSERT_NE(byWord, nullptr) << code << " " << shown;
      // The object found by the shown word hangs under the one with the English name, so both
      // names lead to the same key.
      EXPECT_EQ(byWord->parent(), eng::findObject("gate " + std::string(eng::digitWord(d)))) << code << " " << shown;
    }
    EXPECT_EQ(eng::findObject("gateTitle")->getComponent<eng::TextMesh>()->text, texts.text("gate.title"));
    gate().close();
    run(kStep);
  }
  // Puts the shared Texts back to English, and checks that a gate opened after the switch follows
  // it.
  texts.use("en");
  ASSERT_TRUE(ask());
  EXPECT_EQ(eng::findObject("gateTitle")->getComponent<eng::TextMesh>()->text, "For grown-ups");
}

TEST_F(Gate, ClosedAndAskedAgainInOneFrame) {
  ASSERT_TRUE(ask());
  gate().close();
  ASSERT_TRUE(ask());
  gate().close();
  ASSERT_TRUE(ask());
  // No frame ran between the closings and openings, so this one would reveal cleanup of a closed
  // gate that hits the open one.
  run(kStep);
  EXPECT_TRUE(gate().showing());
}

TEST_F(Gate, AWrongKeyOrAClosedGateRunsNothingAndAFailureRests) {
  struct Case {
    const char* what;
    bool fails;
  };
  for (const Case c : {Case{"close", false}, Case{"wrong key", true}, Case{"right key twice", true}}) {
    SCOPED_TRACE(c.what);
    // Waits out the rest left by a failed case before this one, with 0.1 s to spare, or ask()
    // would return false.
    run(ParentalGate::kRestAfterFailure + 0.1);
    ASSERT_TRUE(ask());
    const auto code = gate().code();
    if (std::string(c.what) == "close") {
      eng::findObject("gateClose")->getComponent<eng::GateCloser>()->onPointerDown({});
    } else if (std::string(c.what) == "wrong key") {
      // Stays within 1 to 9 and differs from the first digit: 4 becomes 5, and 9 goes round to 1.
      key(code[0] == 9 ? 1 : code[0] + 1);  // any other digit
    } else {
      key(code[0]);
      key(code[0]);  // the digits differ, so the second is wrong
    }
    EXPECT_FALSE(gate().showing());
    EXPECT_EQ(passes, 0);
    // After a plain close this ask() succeeds and opens a new gate, which the next line closes for
    // the following case.
    EXPECT_EQ(ask(), !c.fails) << "a failure rests the gate for a few seconds";
    if (gate().showing()) gate().close();
  }
  EXPECT_EQ(gate().failed(), 2);
}

TEST_F(Gate, TheGameStandsStillWhileItIsUpAndGoesOnAfter) {
  run(0.1);
  const double before = engine.time().time;
  ASSERT_TRUE(ask());
  run(0.5);
  EXPECT_DOUBLE_EQ(engine.time().time, before) << "no game time passes under the gate";
  auto& input = eng::Input::get();
  input.key(eng::Key::Back, true);
  input.beginFrame();
  EXPECT_FALSE(input.keyDown(eng::Key::Back)) << "the back key does not reach the game";
  eng::GameObject* cover = eng::findObject("parentalGate");
  ASSERT_NE(cover, nullptr);
  EXPECT_NE(cover->getComponent<eng::BoxCollider>(), nullptr) << "its cover takes every press";
  EXPECT_NE(cover->getComponent<eng::GateCloser>(), nullptr) << "a press beside the card closes it";
  gate().close();
  // The key was not released, just hidden from the game: it reads as held at once, without another
  // beginFrame().
  EXPECT_TRUE(input.keyHeld(eng::Key::Back));
  input.key(eng::Key::Back, false);
  input.beginFrame();
  run(0.1);
  EXPECT_GT(engine.time().time, before);
}

// Only "learn more" of a fully shown interstitial is a click, and only
// behind the gate; the gate closed over the ad leaves the ad paused.
TEST_F(Gate, AnAdClickIsOnlyLearnMoreOnceTheAdHasAppearedAndOnlyBehindTheGate) {
  auto ad = eng::ads::InterstitialAd::create("unit");
  int left = 0;
  ad->onAdLeavingApplication.add(this, [&](const eng::ads::Ad&, const eng::ads::AdEventArgs&) { ++left; });
  ad->load(eng::ads::AdRequest::Builder().build());
  run(0.6);
  ad->show();
  run(kStep);
  eng::GameObject* screen = eng::findObject("AdScreen");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(eng::findObject("AdLearnMore"), nullptr) << "nothing counts before the ad has fully appeared";
  // Goes past the button straight to the SDK, which has to refuse the tap itself while the ad is
  // still appearing.
  eng::ads::Sdk::get().tapLearnMore();
  EXPECT_FALSE(gate().showing());
  run(eng::ads::kLearnMoreAfter);
  eng::GameObject* more = eng::findObject("AdLearnMore");
  ASSERT_NE(more, nullptr);
  EXPECT_NE(more->getComponent<eng::BoxCollider>(), nullptr);
  more->getComponent<eng::ads::AdLearnMore>()->onPointerDown({});
  ASSERT_TRUE(gate().showing());
  gate().close();
  run(kStep);
  EXPECT_EQ(left, 0) << "a closed gate reports no click";
  EXPECT_TRUE(engine.time().paused) << "the ad is still up, the game still stands";
  more->getComponent<eng::ads::AdLearnMore>()->onPointerDown({});
  for (int d : gate().code()) gate().press(d);
  run(kStep);
  EXPECT_EQ(left, 1);
}

}  // namespace
