/*
 * Plays the shop from the loading cover to the request for the checkout scene, on a shop built in
 * code and driven by pointer presses and stepped frames. Most tests call begin() and then
 * untilShopping(), which brings the shop past the walk-in, before they walk the customer or fill
 * the cart. That order is needed because products and walk buttons do not answer until the left
 * button has popped in, and "next" pops up only after the fifth product. Results are read from log
 * lines, recorded sounds, the scene's objects, and the shared order and prefs.
 */
#include "game/scenes/07_shop/shop_floor.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/app_services.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/tap_button.h"
#include "game/scenes/07_shop/shop_drag.h"
#include "tests/game/scenes/07_shop/shop_scene.h"

namespace {

using shop_test::ShopScene;

// The customer's step in one frame: 2 units a second at 60 frames a second, about 0.033.
constexpr float kStepLength = 2.0f / 60.0f;

class Shop : public ShopScene {
 protected:
  int started(const std::string& clip) { return audio->count(eng::RecordingAudio::Event::Start, clip); }
  // Holds the walk button NAME with the real pointer for `seconds`.
  void hold(const std::string& name, double seconds) {
    // The pointer is still down when this returns, so the caller has to end the walk with
    // release().
    const glm::vec3 at = obj(name).transform().position();
    press({at.x, at.y});
    run(seconds);
  }
  // Puts the customer at a world x without walking there; height and depth stay as they were.
  void placeCharacter(float x) {
    auto& t = obj("Character (0)").transform();
    t.setPosition({x, t.position().y, t.position().z});
  }
  void fillCart() {
    for (const char* p : {"item07", "item12", "item03", "item01", "item05"}) {
      dropInCart(p);
      // A fatal failure inside dropInCart returns from that helper alone, so it is checked here to
      // stop filling after the first product that failed.
      ASSERT_FALSE(HasFatalFailure()) << p;
    }
  }
};

TEST_F(Shop, TheCustomerWalksInWhenTheBarIsFullAndTheWalkButtonsWaitForTheLeftOnesPopIn) {
  begin(1.5f);
  EXPECT_FLOAT_EQ(eng::Camera::main()->aspect, 1.5f);
  EXPECT_TRUE(shop().isOk);
  EXPECT_FALSE(tapEnabled("BtnRight"));
  EXPECT_FALSE(tapEnabled("BtnLeft"));
  EXPECT_FALSE(walking());
  ASSERT_TRUE(runUntil([&] { return log.contains("in else"); }, 2));
  EXPECT_EQ(eng::findObject("loadingCover"), nullptr);
  EXPECT_FALSE(shop().isOk);
  EXPECT_TRUE(walking());
  EXPECT_GT(lines("progress bar working.."), 30u);
  EXPECT_EQ(lines("in else"), 1u);

  ASSERT_TRUE(runUntil([&] { return !walking(); }, 2.5)) << "the walk-in never ended";
  EXPECT_EQ(obj("Character (0)").transform().localPosition(), glm::vec3(-4.06f, 0.38f, 1));
  // The pop-ins run; until the left one has landed nothing answers.
  int poppingFrames = 0;
  // The pop-in takes 0.8 s, or 48 frames at 60 a second; the lower bound of 45 below leaves room
  // for frames that ran before the count began. The limit of 120 turns a tween that never ends
  // into a failure instead of an endless loop.
  while (eng::tweenCount(obj("BtnLeft")) > 0) {
    ++poppingFrames;
    EXPECT_FALSE(tapEnabled("BtnRight"));
    EXPECT_FALSE(tapEnabled("BtnLeft"));
    EXPECT_FALSE(has<ShopDrag>("item01"));
    ASSERT_LT(poppingFrames, 120);
    frame();
  }
  EXPECT_GE(poppingFrames, 45);  // 0.3 s delay and 0.5 s of pop-in
  EXPECT_EQ(obj("BtnLeft").transform().localScale(), glm::vec3(1));
  EXPECT_EQ(obj("BtnRight").transform().localScale(), glm::vec3(1));
  EXPECT_TRUE(tapEnabled("BtnRight"));
  EXPECT_TRUE(tapEnabled("BtnLeft"));
  for (const char* p : {"item07", "item12", "item03", "item01", "item05", "item09", "item10"}) {
    EXPECT_TRUE(has<ShopDrag>(p)) << p;
    EXPECT_EQ(eng::tweenCount(obj(p)), 1u) << p << " pulses";
  }
  run(0.25);
  EXPECT_LT(obj("item03").transform().localScale().x, 0.97f) << "the pulse shrinks towards 0.9";
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// Held against each shelf end, and one step short of it: the limit is
// tested before the step, so the last step may go one step beyond.
TEST_F(Shop, HoldingAWalkButtonWalksUntilTheShelfEndTestedBeforeTheStep) {
  struct Case {
    const char* button;
    float from;
    float expected;
    const char* line;
  };
  // From 1.10 the test against 1.11 still allows a step, which lands on about 1.133, and the next
  // one is refused. From 0 it takes 34 steps to pass 1.11, and from -3 it takes 32 to pass -4.06,
  // both well within the 60 frames of the hold.
  const Case cases[] = {
      {"BtnRight", 1.11f, 1.11f, "moving fwd"},   {"BtnRight", 1.10f, 1.10f + kStepLength, "moving fwd"},
      {"BtnRight", 0.0f, 1.11f, "moving fwd"},  // lands within one step past the end
      {"BtnLeft", -4.06f, -4.06f, "moving back"}, {"BtnLeft", -4.05f, -4.05f - kStepLength, "moving back"},
      {"BtnLeft", -3.0f, -4.06f, "moving back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
    // Each case gets a fresh shop. The pairs stay balanced because the first TearDown closes the
    // world the framework set up and the framework's own TearDown closes the last one.
    TearDown();
    SetUp();
    begin();
    untilShopping();
    ASSERT_FALSE(HasFatalFailure());
    placeCharacter(c.from);
    hold(c.button, 1.0);
    // Comparing floats exactly is fine here, since both sides are the same literals. These two are
    // the long walks, whose last step may end anywhere within one step past the shelf end.
    if (c.from == 0.0f || c.from == -3.0f) {
      EXPECT_NEAR(characterX(), c.expected, kStepLength + 1e-4f);
      // The sign of the expected value tells the direction: to the right the customer must have
      // reached the end or passed it, to the left likewise downwards.
      EXPECT_TRUE(c.expected > 0 ? characterX() >= c.expected : characterX() <= c.expected);
    } else {
      EXPECT_NEAR(characterX(), c.expected, 1e-4f);
    }
    EXPECT_TRUE(walking()) << "walking while held, even against the end";
    // One second is about 60 frames. The cases that begin at a shelf end need this count too, so
    // the line is logged even when no step is taken.
    EXPECT_GT(log.count(c.line), 50u);
    release();
    run(0.1);  // the button answers once it has shrunk back
    EXPECT_FALSE(walking());
    EXPECT_FALSE(shop().walkAnimFwd);
    EXPECT_FALSE(shop().walkAnimback);
    const std::size_t lines = log.count(c.line);
    run(0.2);
    EXPECT_EQ(log.count(c.line), lines) << "no walking after the release";
  }
}

TEST_F(Shop, AFingerLiftedAfterSlidingOffAWalkButtonStopsTheWalk) {
  begin();
  untilShopping();
  // From -2, a walk of 0.3 s ends near -1.4, far from both shelf ends, so a stop can only come
  // from the lifted finger.
  placeCharacter(-2);
  hold("BtnRight", 0.3);
  ASSERT_TRUE(walking());
  moveTo({0, 0.8f});  // off the button, over the shelf
  release();
  EXPECT_TRUE(runUntil([&] { return !walking(); }, 0.2)) << "still walking after the finger was lifted";
  const float x = characterX();
  run(0.3);
  // Exact equality, because not a single step may follow the stop.
  EXPECT_EQ(characterX(), x);
}

TEST_F(Shop, FiveProductsEndTheShoppingOnceAndFreezeTheRestWhereTheyAre) {
  begin();
  untilShopping();
  for (const char* p : {"item07", "item12", "item03", "item01"}) dropInCart(p);
  run(0.1);  // the pulse under way, far from a restart
  EXPECT_FALSE(shop().cartItems);
  EXPECT_NE(eng::findObject("BtnRight"), nullptr);
  EXPECT_EQ(obj("next").transform().localScale().x, 0.0f);
  EXPECT_TRUE(has<ShopDrag>("item09"));

  dropInCart("item05");
  EXPECT_TRUE(shop().cartItems);
  // The list keeps the order in which the products went in; it is not sorted.
  EXPECT_EQ(game::Order::get().cart, (std::vector<int>{7, 12, 3, 1, 5}));
  EXPECT_EQ(eng::findObject("BtnRight"), nullptr);
  EXPECT_EQ(eng::findObject("BtnLeft"), nullptr);
  EXPECT_FALSE(walking());
  EXPECT_TRUE(obj("endtask").getComponent<eng::ParticleSystem>()->isPlaying());
  EXPECT_EQ(started("pop"), 1);
  for (const char* p : {"item09", "item10"}) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(has<ShopDrag>(p));
    EXPECT_EQ(eng::tweenCount(obj(p)), 0u);
    const float s = obj(p).transform().localScale().x;
    EXPECT_LT(s, 1.0f) << "stopped mid-pulse, not reset";
    run(0.3);
    EXPECT_EQ(obj(p).transform().localScale().x, s);
  }
  // The rest stay put when pressed.
  dragTo("item09", kCart);
  release();
  EXPECT_EQ(obj("item09").transform().position(), glm::vec3(-3, 0, 0));
  EXPECT_EQ(game::Order::get().cart.size(), 5u);

  // "next" gets its arrow effect when its pop-up has finished, so the effect serves as the signal
  // to wait for.
  ASSERT_TRUE(runUntil([&] { return has<LeftArrowEffect>("next"); }, 1));
  EXPECT_EQ(obj("next").transform().localScale(), glm::vec3(1));
  EXPECT_EQ(started("pop"), 1) << "the end steps run once";
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// The rate box comes when "next" has popped up (on every second visit), and
// one tap on either answer frees "next"; releasing "next" asks for the
// checkout, pressing it does nothing.
TEST_F(Shop, NextLoadsTheCheckoutOnReleaseAndTheRateBoxNeedsOneTap) {
  for (const char* answer : {"rateYes", "rateNo"}) {
    SCOPED_TRACE(answer);
    // Answering takes the box away, so the second answer needs a new shop and a new first visit.
    TearDown();
    SetUp();
    begin();
    untilShopping();
    fillCart();
    ASSERT_TRUE(runUntil([&] { return has<LeftArrowEffect>("next"); }, 1));
    ASSERT_NE(eng::findObject("rateBox"), nullptr) << "first visit of the run: the box";
    EXPECT_FALSE(tapEnabled("next"));
    tapUp(answer);
    EXPECT_EQ(eng::findObject("rateBox"), nullptr);
    EXPECT_TRUE(tapEnabled("next"));
    // "next" is the message the button sends on press. It is sent straight to the controller here
    // to show that the press alone loads nothing.
    eng::sendMessage(obj("s6_Shop"), "next");
    frame();
    EXPECT_TRUE(loaded.empty());
    tapUp("next");
    frame();
    EXPECT_EQ(loaded, std::vector<int>{game::kSceneCheckout});
  }
}

TEST_F(Shop, TheRateBoxOpensOnEverySecondCheckWhenReachable) {
  begin();
  for (int call = 1; call <= 4; ++call) {
    SCOPED_TRACE(call);
    // Cleared so that the line counts below belong to this call alone.
    log.lines.clear();
    shop().showRateUs();
    const bool odd = call % 2 == 1;
    EXPECT_EQ(game::Order::get().rateOffers, call);
    // Calls 1 and 3 open the box, calls 2 and 4 do not. Nobody answers it in between, so an even
    // call must also find the box gone and "next" free again.
    EXPECT_EQ(prefs->getInt("rateUsCheck"), call);
    EXPECT_EQ(eng::findObject("rateBox") != nullptr, odd);
    EXPECT_EQ(tapEnabled("next"), !odd);
    EXPECT_EQ(lines(std::to_string(call)), odd ? 1u : 0u);
    EXPECT_EQ(lines("Network is ok!"), 1u);
  }
}

TEST_F(Shop, WithoutNetworkTheRateBoxNeverOpensAndNextIsUsable) {
  begin();
  eng::AppServices::get().setNetworkReachable(false);
  // "next" is first made unusable, so that after the first call an enabled button can only be the
  // work of showRateUs.
  obj("next").getComponent<TapButton>()->setEnabled(false);
  obj("next").setActive(false);
  for (int call = 1; call <= 2; ++call) {
    shop().showRateUs();
    // The count goes up even without a network, so these calls also shift which later visit would
    // show the box.
    EXPECT_EQ(prefs->getInt("rateUsCheck"), call);
    EXPECT_EQ(eng::findObject("rateBox"), nullptr);
    EXPECT_TRUE(tapEnabled("next"));
  }
  EXPECT_EQ(log.count("Error. Check internet connection!"), 2u);
  EXPECT_FALSE(log.contains("Network is ok!"));
}

}  // namespace
