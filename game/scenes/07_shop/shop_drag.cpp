/*
 * Fills in the shared drag's pick-up and put-back steps for the shop, switching the cart's drop
 * target on while a product is held and off once it is put back.
 */
#include "game/scenes/07_shop/shop_drag.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/frame/drop_target.h"

namespace {
constexpr int kHeldOrder = 60;
}

bool ShopDrag::isProduct() const { return gameObject().compareTag("items"); }

void ShopDrag::cartListening(bool on) { eng::require<DropTarget>("col").setEnabled(on); }

void ShopDrag::pickUpSteps() {
  if (!isProduct()) return;
  pauseTweens();
  setSortingOrder(kHeldOrder);
  setTrigger(true);
  // Only the depth changes here, and putBackSteps leaves it at 1.
  if (auto* box = gameObject().getComponent<eng::BoxCollider>()) box->size = {box->size.x, box->size.y, 1};
  cartListening(true);
}

void ShopDrag::putBackSteps() {
  if (!isProduct()) return;
  resumeTweens();
  setSortingOrder(sort_ord);
  goHome();
  setTrigger(false);
  cartListening(false);
}
