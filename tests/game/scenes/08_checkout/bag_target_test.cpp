/*
 * Plays the bagging step of the checkout: a product whose price was typed correctly is picked up,
 * dropped beside the bag or into it, and followed until the next one stands on the counter. The
 * bag's drop target sleeps until a product is held. Taking a product strips its drag and collider,
 * and a little later the same object comes back as the next product. After the fifth the bag loses
 * its own components and payment begins.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/08_checkout/bag_target.h"
#include "game/scenes/08_checkout/checkout_counter.h"
#include "game/scenes/08_checkout/checkout_drag.h"
#include "tests/game/scenes/08_checkout/checkout_scene.h"
#include "tests/support/log_capture.h"

namespace {

using checkout_test::CheckoutScene;
using eng::GameObject;

// Most tests start from accepted(), because a product has no CheckoutDrag, and so cannot be picked
// up, until its price has been typed.
class Bag : public CheckoutScene {
 protected:
  // The first product on the counter with its price accepted.
  void accepted() {
    // The wait of 1.1 lets the first product reach the counter; then its price and "+" are typed,
    // as a player would.
    begin();
    run(1.1);
    type(price() + "+");
    ASSERT_NE(obj("item").getComponent<CheckoutDrag>(), nullptr);
  }
  DropTarget& bagScript() { return *obj("col").getComponent<DropTarget>(); }
  int order(const std::string& name) { return game::spriteOf(obj(name)).sortingOrder; }
};

TEST_F(Bag, AHeldProductWakesTheBagAndGoesBackWhenDroppedBeside) {
  accepted();
  GameObject& item = obj("item");
  const glm::vec3 home = item.transform().position();
  // Taken before the press, which raises the product to order 60.
  const int homeOrder = order("item");
  press({home.x, home.y});
  EXPECT_EQ(order("item"), 60);
  EXPECT_EQ(alpha("pointer_3"), 1.0f);
  EXPECT_TRUE(bagScript().enabled());
  EXPECT_TRUE(obj("col").getComponent<eng::BoxCollider>()->isTrigger);
  EXPECT_EQ(item.getComponent<eng::BoxCollider>()->size.z, 1.0f);
  moveTo({0, 1.5f});
  EXPECT_FLOAT_EQ(item.transform().position().z, CheckoutDrag::kHeldDepth);  // in front, not at 0
  EXPECT_NEAR(item.transform().position().y, 1.5f, 1e-3f);
  release();
  // Compared exactly, not nearly: the product must return to the very spot it was taken from.
  EXPECT_EQ(item.transform().position(), home);
  EXPECT_EQ(order("item"), homeOrder);
  EXPECT_EQ(alpha("pointer_3"), 0.0f);
  EXPECT_FALSE(bagScript().enabled());
  EXPECT_FALSE(item.getComponent<eng::BoxCollider>()->isTrigger);
  EXPECT_EQ(checkout().arrayIndexCount, 0);
  EXPECT_EQ(started("whistle"), 0);  // no pick-up sound
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Bag, TheBagTakesTheProductOnceAndTheNextOneArrives) {
  accepted();
  // Kept from before the bagging, because the display is compared with this price once the second
  // product has come.
  const int firstPrice = checkout().rand;
  testing_support::LogCapture log;
  bagItem();
  EXPECT_EQ(log.count("rack items*******"), 0u) << "the shop's cart has no part in the checkout";
  GameObject& item = obj("item");
  EXPECT_EQ(item.getComponent<CheckoutDrag>(), nullptr);
  EXPECT_EQ(item.getComponent<eng::BoxCollider>(), nullptr);
  // Inside the bag the layers keep their order: product 7, tag 8, the tag's texts 9, so the price
  // stays readable on top.
  EXPECT_EQ(order("item"), 7);
  EXPECT_EQ(order("free-tag"), 8);
  for (const char* t : {"label", "price"}) EXPECT_EQ(obj(t).getComponent<eng::TextMesh>()->sortingOrder, 9) << t;
  EXPECT_EQ(alpha("pointer_3"), 0.0f);
  EXPECT_EQ(started("other"), 1);
  EXPECT_EQ(started("cheer_great"), 1);
  EXPECT_TRUE(obj("task").getComponent<eng::ParticleSystem>()->isPlaying());
  EXPECT_FALSE(bagScript().check);

  // Something else in the bag is not taken, and the product is not taken twice.
  game::checkoutBagCase(bagScript(), obj("free-tag"));
  // The handler is called directly, as if the contact were reported again; "other" still having
  // played once shows that the second call did nothing.
  game::checkoutBagCase(bagScript(), item);
  EXPECT_EQ(started("other"), 1);

  // The count goes up some time after the drop, so the checks on the next product wait for it.
  ASSERT_TRUE(runUntil([&] { return checkout().arrayIndexCount == 1; }, 1));
  // The object is reused, so the size and turn it got on its way into the bag must be undone
  // before it shows the next product.
  EXPECT_EQ(item.transform().localScale(), glm::vec3(1, 1, 1));
  EXPECT_EQ(item.transform().localEulerAngles(), glm::vec3(0));
  EXPECT_EQ(game::spriteOf(item).sprite, "8 Cosmetics Shop/AllItems/item7");
  EXPECT_TRUE(keyOn("clear"));
  // One above the 60 of a held product, so the texts are not hidden behind it.
  for (const char* t : {"label", "price"}) EXPECT_EQ(obj(t).getComponent<eng::TextMesh>()->sortingOrder, 61) << t;
  EXPECT_TRUE(checkout().keypadOpen);
  EXPECT_TRUE(checkout().valuematch);
  // The first price and its "+" stay on the display, so the second price is added to a running
  // sum.
  EXPECT_EQ(display(), std::to_string(firstPrice) + "+");
  EXPECT_TRUE(eng::findObject("col")->getComponent<DropTarget>());  // still the bag
  run(1.1);
  EXPECT_EQ(item.transform().localPosition(), glm::vec3(-2.24f, -2.41f, 1));
  // The second product is pressable again (its depth scale is not flat).
  type(price() + "+");
  const glm::vec3 at = item.transform().position();
  press({at.x, at.y});
  EXPECT_EQ(alpha("pointer_3"), 1.0f);
  release();
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Bag, AfterTheFifthTheBagRetiresAndTheWalletOpens) {
  begin();
  ringUpAll();
  // A failed ASSERT inside ringUpAll() returns only from that helper, so the test has to stop here
  // itself.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(log.contains("take out wallet"));
  frame();
  GameObject& bag = obj("col");
  EXPECT_EQ(bag.getComponent<DropTarget>(), nullptr);
  EXPECT_EQ(bag.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(bag.getComponent<eng::Rigidbody>(), nullptr);
  EXPECT_GE(started("whistle"), 1);
  // Gives the wallet and the popup time to grow from nothing to full size.
  run(0.75);
  EXPECT_EQ(obj("wallet").transform().localScale(), glm::vec3(1));
  EXPECT_EQ(obj("popup").transform().localScale(), glm::vec3(1));
  EXPECT_TRUE(checkout().PriceAlert);
  EXPECT_FALSE(obj("NoteParent").childCount() == 0);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
