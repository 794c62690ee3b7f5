// What a child sees in the shop of scene file 7: the customer is never
// hidden behind a walk arrow, and the products in the cart stand side by
// side, none hiding another.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "game/frame/drop_target.h"
#include "game/frame/order.h"
#include "game/scenes/07_shop/cart_target.h"
#include "game/scenes/07_shop/shop_floor.h"
#include "tests/support/components.h"
#include "tests/support/scene_test.h"
#include "tests/support/world_rect.h"

namespace {

using eng::GameObject;
using testing_support::component;
using testing_support::spriteRect;
using testing_support::WorldRect;

const WorldRect kView{{-4.8f, -3.2f}, {4.8f, 3.2f}};
constexpr glm::vec3 kWalkInEnd = {-4.06f, 0.38f, 1};  // where the customer stops after walking in

class ShopLayout : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    usePrefsFolder("cw_shop_layout");
    startWorld(sceneFiles());
    loadFile("7_shop.json");
    game::Order::get().cart.clear();
  }
  void TearDown() override {
    game::Order::get().cart.clear();
    stopWorld();
    dropPrefsFolder();
  }
  WorldRect drawn(const std::string& name) { return spriteRect(component<eng::SpriteRenderer>(obj(name))); }
};

// The arrows pop in to full size; the customer walks from the walk-in's end
// to one step past either shelf end. At the walk-in's end, where the child
// first looks, the cart is clear of them too.
TEST_F(ShopLayout, NoWalkArrowHidesTheCustomer) {
  for (const char* b : {"BtnLeft", "BtnRight"}) obj(b).transform().setLocalScale({1, 1, 1});
  eng::Transform& walker = obj("Character (0)").transform();
  const glm::vec3 start = walker.position();
  const float step = 2.0f / 60;  // the speed's step in one frame
  for (float x = ShopFloor::kLeftEnd - step; x <= ShopFloor::kRightEnd + step; x += 0.05f) {
    walker.setPosition({x, start.y, start.z});
    for (const char* b : {"BtnLeft", "BtnRight"})
      EXPECT_FALSE(drawn("Character (0)").overlaps(drawn(b))) << b << " over the customer at x " << x;
  }
  walker.setLocalPosition(kWalkInEnd);
  for (const char* b : {"BtnLeft", "BtnRight"})
    EXPECT_FALSE(drawn("cartBack").overlaps(drawn(b))) << b << " over the cart where the customer stops";
}

// However many products go in, up to a full cart, each lands in view in the
// cart on a place of its own.
TEST_F(ShopLayout, ProductsInTheCartStandSideBySide) {
  obj("Character (0)").transform().setLocalPosition(kWalkInEnd);
  auto& cart = component<DropTarget>(obj("col"));
  std::vector<GameObject*> shelf = obj("Items").children();
  ASSERT_GE(shelf.size(), static_cast<std::size_t>(ShopFloor::kCartSize));
  for (int k = 0; k < ShopFloor::kCartSize; ++k) game::shopCartCase(cart, *shelf[static_cast<std::size_t>(k)]);
  run(0.6);
  ASSERT_EQ(obj("shopItems").childCount(), static_cast<std::size_t>(ShopFloor::kCartSize));
  const WorldRect basket = drawn("cartBack");
  std::vector<WorldRect> placed;
  for (GameObject* p : obj("shopItems").children()) {
    SCOPED_TRACE(p->name());
    const WorldRect r = spriteRect(component<eng::SpriteRenderer>(*p));
    EXPECT_TRUE(r.inside(kView)) << r;
    EXPECT_GT(r.centre().x, basket.lo.x);
    EXPECT_LT(r.centre().x, basket.hi.x);
    // The basket reaches from the cart's top to 1.1 below it (the wheels under it).
    EXPECT_GT(r.centre().y, basket.hi.y - 1.1f) << "in the basket, not under it";
    EXPECT_LT(r.lo.y, basket.hi.y) << "in the basket, not over it";
    for (const WorldRect& other : placed) EXPECT_FALSE(r.overlaps(other)) << r << " hides " << other;
    placed.push_back(r);
  }
}

}  // namespace
