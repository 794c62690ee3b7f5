#include "game/scenes/07_shop/cart_target.h"

#include <cctype>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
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

void jumpIntoCart(GameObject& product) {
  auto& rnd = eng::Random::get();
  const float x = rnd.range(-0.99f, 0.04f);
  const float y = rnd.range(-0.44f, -0.04f);
  eng::fluent::localJump(product, {x, y, 0}, 1.0f, 1, 0.5f).ease(eng::Ease::Linear);
}

}  // namespace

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

  product.setParent(&cart);
  game::killTweens(product);
  jumpIntoCart(product);
}

}  // namespace game
