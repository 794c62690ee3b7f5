/*
 * Takes a product dropped on the shopping bag out of the child's hands and sends it into the bag
 * with three tweens running side by side. The end of the jump calls CheckoutCounter::nextItem,
 * which moves the sale on to the next product or to the payment.
 */
#include "game/scenes/08_checkout/bag_target.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/08_checkout/checkout_counter.h"

using eng::GameObject;

namespace game {

namespace {

constexpr glm::vec3 kInBag = {0.67f, -1.56f, 0};

void behindTheBag(GameObject& item) {
  // The orders rise from product to tag to tag text, 7, 8 and 9, so the tag covers the product and
  // the price stays on top.
  spriteOf(item).sortingOrder = 7;
  GameObject& tag = *eng::find("free-tag");
  spriteOf(tag).sortingOrder = 8;
  for (std::size_t i = 0; i < tag.childCount() && i < 2; ++i)
    if (auto* text = tag.child(i).getComponent<eng::TextMesh>()) text->sortingOrder = 9;
}

}  // namespace

void checkoutBagCase(DropTarget& self, GameObject& item) {
  if (item.name() != "item") return;
  CheckoutCounter& controller = eng::require<CheckoutCounter>("s7_Final");
  removeComponentNamed(item, "s7_drag");
  if (auto* box = item.getComponent<eng::BoxCollider>()) eng::destroy(*box);
  behindTheBag(item);
  // Must come before the tweens below: it ends the endless pulse, which works on the same scale as
  // the shrink, and placed after them it would stop the jump too.
  game::killTweens(item);
  if (self.check) {
    cheerUp();
    hitBurst();
    playParticles("task");
    playEffect("otherSound");
    self.check = false;
  }
  hideHint("pointer_3");
  eng::fluent::localJump(item, kInBag, 1.0f, 1, 0.7f)
      .ease(eng::Ease::Linear)
      .onComplete(&controller, &CheckoutCounter::nextItem);
  eng::fluent::scale(item, glm::vec3(0.0f), 1.2f).ease(eng::Ease::Linear);
  eng::fluent::rotate(item, {0, 0, 180}, 1.2f, eng::fluent::RotateMode::Beyond360).ease(eng::Ease::Linear);
}

}  // namespace game
