/*
 * Moves the product between two states, held and put back, and acts only on an object named
 * "item". Picking up pauses its tweens, raises its drawing order and enables the bag's drop
 * target; putting back resumes the tweens, restores the order and sends the product home. The two
 * steps mirror each other, so a change to one usually needs its counterpart in the other.
 */
#include "game/scenes/08_checkout/checkout_drag.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/frame/drop_target.h"
#include "game/frame/scene_helpers.h"

namespace {

constexpr const char* kBagHint = "pointer_3";
constexpr int kHeldOrder = 60;

// The bag only listens while the product is held.
void wakeBag(bool on) {
  eng::GameObject& bag = *eng::find("col");
  // Only waking touches the collider; going to sleep leaves it a trigger and just disables the
  // drop target.
  if (on) eng::require<eng::BoxCollider>(bag).isTrigger = true;
  eng::require<DropTarget>(bag).setEnabled(on);
}

}  // namespace

bool CheckoutDrag::isItem() const { return gameObject().name() == "item"; }

void CheckoutDrag::pickUpSteps() {
  if (!isItem()) return;
  // A tween still running on the product would otherwise pull against the finger.
  pauseTweens();
  setSortingOrder(kHeldOrder);
  wakeBag(true);
  // The collider follows the picture the product shows now.
  const glm::vec2 size = game::spriteOf(gameObject()).drawnSize();
  eng::require<eng::BoxCollider>(gameObject()).size = {size.x, size.y, 1.0f};
  game::showHint(kBagHint);
}

void CheckoutDrag::dragSteps() {
  if (!isItem()) return;
  const glm::vec3 p = transform().position();
  // Keeps x and y as they are and replaces only the depth.
  transform().setPosition({p.x, p.y, kHeldDepth});
}

void CheckoutDrag::putBackSteps() {
  if (!isItem()) return;
  resumeTweens();
  setSortingOrder(sort_ord);
  goHome();
  setTrigger(false);
  wakeBag(false);
  game::hideHint(kBagHint);
}
