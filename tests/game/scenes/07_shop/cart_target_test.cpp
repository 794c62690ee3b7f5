// The cart's drop case and the product drag, on the shop built in code.
#include <gtest/gtest.h>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/07_shop/cart_target.h"
#include "game/scenes/07_shop/shop_drag.h"
#include "game/scenes/07_shop/shop_floor.h"
#include "tests/game/scenes/07_shop/shop_scene.h"

namespace {

using eng::GameObject;
using shop_test::ShopScene;

// Starts its tests with the shop already open, because the products carry no ShopDrag and cannot
// be picked up until the walk-in and the buttons' pop-in are over.
class Cart : public ShopScene {
 protected:
  void SetUp() override {
    ShopScene::SetUp();
    begin();
    untilShopping();
  }
  bool playing(const std::string& name) { return obj(name).getComponent<eng::ParticleSystem>()->isPlaying(); }
  int started(const std::string& clip) { return audio->count(eng::RecordingAudio::Event::Start, clip); }
  // The drop target's enabled flag, which is off while no product is held; picking one up turns it
  // on and letting go turns it off again.
  bool cartListens() { return obj("col").getComponent<DropTarget>()->enabled(); }
  eng::BoxCollider* box(const std::string& name) { return obj(name).getComponent<eng::BoxCollider>(); }
};

// item07 wears the picture of item 3, so a number taken from the sprite would put 3 in the cart
// instead of 7.
TEST_F(Cart, TheNumberIsTheTwoDigitsOfTheNameNotTheSprite) {
  struct Case {
    const char* product;
    const char* text;
    // The whole cart after this drop. The cases share one shop and the list grows from case to
    // case, so their order matters.
    std::vector<int> list;
  };
  const Case cases[] = {
      {"item07", "07", {7}},  // shows the picture of item 3
      {"item12", "12", {7, 12}},
      {"item10", "10", {7, 12, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    // The log keeps the lines of the earlier cases, so the count before the drop is the base for
    // "one more line" after it.
    const std::size_t rack = lines("rack items*******");
    dropInCart(c.product);
    EXPECT_EQ(game::Order::get().lastCartItem, c.text);
    EXPECT_EQ(game::Order::get().cart, c.list);
    EXPECT_EQ(lines(c.text), 1u);
    EXPECT_EQ(lines("rack items*******"), rack + 1) << "one entry, one line";
  }
  EXPECT_EQ(game::spriteOf(obj("item07")).sprite, "8 Cosmetics Shop/AllItems/item3");
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Cart, AnAcceptedProductJumpsIntoTheCartWithTheSuccessFeedbackAndStays) {
  // dragTo leaves the pointer down, so all that is checked before release() has happened while the
  // finger still holds the product: the cart accepts on contact, not on letting go.
  dragTo("item12", kCart);
  GameObject& p = obj("item12");
  EXPECT_FALSE(has<ShopDrag>("item12"));
  EXPECT_EQ(p.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(p.parent(), &obj("shopItems"));
  EXPECT_EQ(order("item12"), 9);
  EXPECT_EQ(started("cheer_great"), 1);
  EXPECT_EQ(started("other"), 1);
  EXPECT_TRUE(playing("task"));
  // Any one of the three hit effects will do; the test does not fix which one plays.
  EXPECT_TRUE(playing("hit1") || playing("hit2") || playing("hit3"));
  EXPECT_EQ(eng::tweenCount(p), 2u) << "the pulse gone, the jump and the shrink running";
  release();  // nothing: the drag is gone
  run(0.5);
  // The first product takes the cart's first place, the next one the second.
  EXPECT_EQ(p.transform().localPosition(), game::cartSlot(0).at);
  EXPECT_EQ(p.transform().localScale(), glm::vec3(game::cartSlot(0).scale, game::cartSlot(0).scale, 1));
  EXPECT_EQ(eng::tweenCount(p), 0u);
  EXPECT_EQ(p.parent(), &obj("shopItems"));
  dragTo("item03", kCart);
  run(0.5);
  // Places go by order of arrival, not by product number: item03 comes after item12 and gets the
  // second place.
  EXPECT_EQ(obj("item03").transform().localPosition(), game::cartSlot(1).at);
}

TEST_F(Cart, AHeldProductKeepsPulsingAndGoesBackWithItsSortingOrder) {
  // Position and sorting order are taken before the press, since the press already raises the
  // order to 60 and the release has to bring back exactly these values.
  const glm::vec3 home = obj("item03").transform().position();
  const int homeOrder = order("item03");
  EXPECT_FALSE(cartListens());
  press({home.x, home.y});
  EXPECT_EQ(order("item03"), 60);
  EXPECT_TRUE(box("item03")->isTrigger);
  EXPECT_EQ(box("item03")->size.z, 1.0f);
  EXPECT_TRUE(cartListens());
  moveTo({-2, 0.7f});                         // over the shelf, away from the cart
  eng::Input::get().setCursorVisible(false);  // as a platform may hide it while dragging
  // The scale is read once and compared 0.1 s later; a pulse stopped by the pick-up would leave
  // the two equal.
  const float s = obj("item03").transform().localScale().x;
  run(0.1);
  EXPECT_NE(obj("item03").transform().localScale().x, s) << "still pulsing while held";
  release();
  EXPECT_TRUE(eng::Input::get().cursorVisible());
  EXPECT_EQ(obj("item03").transform().position(), home);
  EXPECT_EQ(order("item03"), homeOrder);
  EXPECT_FALSE(box("item03")->isTrigger);
  EXPECT_FALSE(cartListens());
  EXPECT_TRUE(has<ShopDrag>("item03"));
  // One tween is the pulse alone. A second would mean that going back had started another pulse on
  // top of the running one.
  EXPECT_EQ(eng::tweenCount(obj("item03")), 1u);
  EXPECT_TRUE(game::Order::get().cart.empty());
  EXPECT_EQ(started("whistle"), 0) << "no sound on pick-up";
}

// Only a product named "item" and two digits, and only while the cart has
// room, goes in; anything else stays where it is and draggable.
TEST_F(Cart, TheCartRefusesWhatItCannotSell) {
  auto& cart = *obj("col").getComponent<DropTarget>();
  GameObject& unnamed = obj("item09");
  // The case is called directly, without a drag, so the refusal is tested apart from the pointer
  // and the physics. After the rename the object has to be looked up as itemXY.
  unnamed.setName("itemXY");
  game::shopCartCase(cart, unnamed);
  EXPECT_TRUE(has<ShopDrag>("itemXY"));
  EXPECT_EQ(errors().size(), 1u);

  // The name item10 would be accepted, so the missing tag is the one thing that can keep this
  // product out.
  GameObject& untagged = obj("item10");
  untagged.setTag("Untagged");
  game::shopCartCase(cart, untagged);
  EXPECT_TRUE(has<ShopDrag>("item10"));

  // Five plain children fill shopItems while Order's cart list stays empty, so the refusal that
  // follows shows that room is judged by the children of shopItems and not by the length of the
  // list.
  for (int k = 0; k < 5; ++k) engine->createObject("full" + std::to_string(k), &obj("shopItems"));
  game::shopCartCase(cart, obj("item01"));
  EXPECT_TRUE(has<ShopDrag>("item01"));
  // An accepted product loses its collider and moves under shopItems; a refused one must keep both
  // its collider and its old parent.
  EXPECT_NE(box("item01"), nullptr);
  EXPECT_EQ(obj("item01").parent(), &obj("Items"));
  EXPECT_TRUE(game::Order::get().cart.empty()) << "the checkout sells five";
  EXPECT_EQ(started("other"), 0);
}

}  // namespace
