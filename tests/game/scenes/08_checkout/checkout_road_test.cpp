#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/tap_button.h"
#include "game/scenes/07_shop/shop_floor.h"
#include "game/scenes/08_checkout/checkout_counter.h"
#include "tests/game/scenes/08_checkout/checkout_scene.h"

namespace {

using checkout_test::CheckoutScene;
using eng::GameObject;

class CheckoutRoad : public CheckoutScene {};

// Played as a child would, from the cover to "home", for two seeds: each
// price typed on the keys (a wrong digit and "clear" on the first), each
// product dragged into the bag, every note tapped in the wallet's order.
TEST_F(CheckoutRoad, FromTheCounterToTheReceiptAndHome) {
  for (std::uint64_t seed : {7u, 2026u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TearDown();
    SetUp();
    begin({3, 7, 1, 12, 5}, seed);
    GameObject& house = make("homeButton");  // the scene's house button, as the scene file has it
    house.addComponent("HomeButton");
    ASSERT_TRUE(runUntil([&] { return !checkout().isOk; }, 6));
    int sum = 0;
    for (int k = 0; k < 5; ++k) {
      const std::string p = price();
      sum += std::stoi(p);
      if (k == 0) {
        type(p == "9" ? "8" : "9");
        ASSERT_TRUE(key("clear"));
      }
      ringUp();
      ASSERT_FALSE(HasFatalFailure()) << "product " << k;
    }
    EXPECT_EQ(log.count("Values are matched"), 4u);
    EXPECT_EQ(log.count("indicator on equal"), 1u);
    EXPECT_EQ(total(), "Total = " + std::to_string(sum));
    ASSERT_TRUE(runUntil([&] { return !checkout().btnsCheck; }, 3)) << "the notes never became tappable";

    GameObject& wallet = obj("NoteParent");
    std::vector<GameObject*> toPay;
    for (std::size_t i = 0; i < wallet.childCount(); ++i) toPay.push_back(&wallet.child(i));
    int paid = 0;
    for (GameObject* n : toPay) {
      paid += std::stoi(n->name());
      tap(*n);
      ASSERT_FALSE(HasFatalFailure());
      frame();
    }
    EXPECT_EQ(paid, sum);
    ASSERT_TRUE(runUntil([&] { return logged("ok"); }, 5)) << "the end buttons never came";
    EXPECT_TRUE(log.contains("scene ends here"));
    EXPECT_FALSE(house.getComponent<TapButton>()->enabled()) << "two houses on the receipt";
    EXPECT_FALSE(house.getComponent<eng::SpriteRenderer>()->enabled()) << "two houses on the receipt";
    tap(obj("home"));
    frame();
    EXPECT_EQ(loaded, std::vector<int>{game::kSceneMainMenu});
    EXPECT_TRUE(game::Order::get().cart.empty());
    EXPECT_EQ(game::Order::get().product, 0);
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

}  // namespace
