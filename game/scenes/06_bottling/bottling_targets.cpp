// The two drop cases of the bottling scene: a cap onto its place on the
// current bottle, and a capped bottle into the box. Both run inside
// the DropTarget use, after it has logged and, for the box,
// re-armed check. Removals take effect at the end of the frame, so a case
// first makes sure its object is still held (its drag not yet going): a
// second entry before then changes nothing.
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/06_bottling/bottling_drag.h"
#include "game/scenes/06_bottling/bottling_line.h"

using eng::GameObject;

namespace {

constexpr glm::vec3 kCapOn = {0, 0.56f, 0};

// Sorting orders and place in the box of bottle N.
struct BoxSlot {
  int bottle, fill, front;
  glm::vec3 at;
};
constexpr BoxSlot kSlots[3] = {
    {6, 5, 9, {0.66f, 0.29f, 0}},
    {8, 7, 9, {0, 0.29f, 0}},
    {9, 8, 10, {-0.66f, 0.29f, 0}},
};

// The drag of an object not yet accepted, or null.
BottlingDrag* heldDrag(GameObject& o) {
  auto* d = o.getComponent<BottlingDrag>();
  return d && !d->isDestroying() ? d : nullptr;
}

void setAlpha(GameObject& o, float a) { game::spriteOf(o).color = eng::Color{1, 1, 1, a}; }

// The controller is looked up when the tween ends: the handler that started
// it may be gone by then (the cap's is retired).
void callController(void (BottlingLine::*op)()) { (eng::require<BottlingLine>("s5_Nailpolish").*op)(); }

}  // namespace

void BottlingLine::cappingCase(DropTarget& self, GameObject& place) {
  if (place.name() != numbered("cap") + "a") return;
  GameObject& cap = self.gameObject();
  BottlingDrag* drag = heldDrag(cap);
  if (!drag) return;
  auto& engine = eng::Engine::current();
  engine.destroy(*drag);
  game::retireDropTarget(cap);
  if (auto* box = place.getComponent<eng::BoxCollider>()) engine.destroy(*box);

  game::spriteOf(place).sortingOrder = 20;
  game::spriteOf(cap.child(0)).sortingOrder = 5;
  setAlpha(cap, 0);
  setAlpha(cap.child(0), 0);
  setAlpha(place, 1);
  if (self.check) {
    game::cheerUp();
    game::playEffect("otherSound");
    game::playParticles("task");
    self.check = false;
  }
  eng::fluent::localMove(place, kCapOn, 0.7f).ease(eng::Ease::OutBounce);
  eng::fluent::scale(place, {1, 1, 0}, 0.5f).ease(eng::Ease::OutElastic).onCompleteUnbound([] {
    callController(&BottlingLine::dragBottle);
  });
}

void BottlingLine::boxingCase(DropTarget& self, GameObject& b) {
  if (!b.compareTag("packs")) return;
  BottlingDrag* drag = heldDrag(b);
  if (!drag) return;
  eng::logInfo("crack2*******");
  auto& engine = eng::Engine::current();
  engine.destroy(*drag);
  if (auto* box = b.getComponent<eng::BoxCollider>()) engine.destroy(*box);
  game::killTweens(b);  // the pulse stops where it is
  game::hideHint("pointer_1");
  if (self.check) {
    game::cheerUp();
    game::playEffect("otherSound");
    game::hitBurst();
    self.check = false;
  }
  b.setParent(&*eng::find("Packs"));
  if (game::Order::get().bottle >= 1 && game::Order::get().bottle <= 3) {
    const BoxSlot& slot = kSlots[game::Order::get().bottle - 1];
    game::spriteOf(b).sortingOrder = slot.bottle;
    game::spriteOf(b.child(0)).sortingOrder = slot.fill;
    game::spriteOf(b.child(1)).sortingOrder = slot.front;
    eng::fluent::localMove(b, slot.at, 0.7f).ease(eng::Ease::OutBounce);
  }
  eng::fluent::scale(b, {1, 1, 0}, 0.5f).ease(eng::Ease::OutElastic).onCompleteUnbound([] {
    callController(&BottlingLine::nextBottle);
  });
}
