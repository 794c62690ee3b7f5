#include "game/scenes/07_shop/cart_target.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/travel_hint.h"
#include "game/scenes/07_shop/shop_drag.h"
#include "game/scenes/07_shop/shop_floor.h"

using eng::GameObject;

namespace game {

namespace {

constexpr int kInCartOrder = 9;

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The two digits after "item"; false when the name carries none.
bool numberText(const std::string& name, std::string& out) {
  if (name.size() < 6 || !digit(name[4]) || !digit(name[5])) return false;
  out = name.substr(4, 2);
  return true;
}

void feedback(DropTarget& self) {
  if (!self.check) return;
  self.check = false;  // first, so a missing effect cannot make it play again
  cheerUp();
  hitBurst();
  playParticles("task");
  playEffect("otherSound");
}

// Products are 1.4 units across on the shelf; at half size three fit side by
// side over the basket's rim (1.88 wide) and two in the basket under them
// (0.9 deep), none hiding another. In "shopItems" the rim's centre is at
// (-0.49, -0.72); the back row stands on the rim, the front row in the
// basket, behind its light grid.
constexpr float kInCartScale = 0.5f;
constexpr float kColumn = 0.72f;  // one product's width in the cart, and a little air
constexpr glm::vec2 kRimCentre = {-0.49f, -0.72f};
constexpr float kUpperRow = kRimCentre.y + 0.24f;
constexpr float kLowerRow = kRimCentre.y - 0.48f;

constexpr std::array<glm::vec2, ShopFloor::kCartSize> kSlots = {{
    {kRimCentre.x - kColumn / 2, kLowerRow},
    {kRimCentre.x + kColumn / 2, kLowerRow},
    {kRimCentre.x - kColumn, kUpperRow},
    {kRimCentre.x, kUpperRow},
    {kRimCentre.x + kColumn, kUpperRow},
}};

void jumpIntoCart(GameObject& product, int slot) {
  const CartSlot place = cartSlot(slot);
  eng::fluent::localJump(product, place.at, 1.0f, 1, 0.5f).ease(eng::Ease::Linear);
  eng::fluent::scale(product, {place.scale, place.scale, 1}, 0.5f).ease(eng::Ease::Linear);
}

}  // namespace

CartSlot cartSlot(int k) {
  const auto i = static_cast<std::size_t>(std::clamp(k, 0, ShopFloor::kCartSize - 1));
  return {{kSlots[i].x, kSlots[i].y, 0}, kInCartScale};
}

void shopCartCase(DropTarget& self, GameObject& product) {
  if (!product.compareTag("items")) return;
  std::string number;
  if (!numberText(product.name(), number)) {
    eng::logError("cart: \"" + product.name() + "\" is not named item and two digits; not taken");
    return;
  }
  GameObject& cart = *eng::find("shopItems");
  // Two fingers may land two products in one step; the checkout sells five.
  if (cart.childCount() >= static_cast<std::size_t>(ShopFloor::kCartSize)) {
    eng::logInfo("cart full: \"" + product.name() + "\" not taken");
    return;
  }
  auto& engine = eng::Engine::current();
  removeComponentNamed(product, ShopDrag::kTypeName);
  if (auto* box = product.getComponent<eng::BoxCollider>()) engine.destroy(*box);
  spriteOf(product).sortingOrder = kInCartOrder;

  game::Order::get().lastCartItem = number;
  game::Order::get().cart.push_back(std::stoi(number));
  eng::logInfo(number);
  feedback(self);
  endTravelHint();  // the controller shows the next nearest product

  const int slot = static_cast<int>(cart.childCount());
  product.setParent(&cart);
  game::killTweens(product);
  jumpIntoCart(product, slot);
}

}  // namespace game
