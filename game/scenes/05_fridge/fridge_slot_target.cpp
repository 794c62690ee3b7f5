#include "game/scenes/05_fridge/fridge_slot_target.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/05_fridge/fridge_shelf.h"

using eng::GameObject;

namespace game {

namespace {

void hide(GameObject& o) { spriteOf(o).color = eng::Color{1, 1, 1, 0}; }

void acceptMold(DropTarget& self, GameObject& mold, int m) {
  eng::logInfo("crack2*******");
  auto& engine = eng::Engine::current();
  removeComponentNamed(mold, "s4_drag");
  // The pulse is added with the drag at every offer, so it goes with it.
  removeComponentNamed(mold, "ScaleBtnEffect");
  if (auto* box = mold.getComponent<eng::BoxCollider>()) engine.destroy(*box);
  eng::hashed::stop(mold);
  retireDropTarget(self.gameObject());
  hideHint("pointer_" + std::to_string(m));

  GameObject& shown = *eng::find("actualMold");
  hide(shown);
  if (shown.childCount() > 0) {
    GameObject& fill = shown.child(0);
    hide(fill);
    // The colour over the fill goes with it.
    for (std::size_t i = 0; i < fill.childCount(); ++i)
      if (fill.child(i).getComponent<eng::SpriteRenderer>()) hide(fill.child(i));
  }

  GameObject& slotMold = *eng::find("mold" + std::to_string(m));
  eng::fluent::scale(slotMold, {0.6f, 0.6f, 1}, 0.5f).ease(eng::Ease::OutElastic);
  slotMold.setParent(&*eng::find("fridge"));

  eng::require<FridgeShelf>("s4_Fridge").nextMold();
}

}  // namespace

void fridgeSlotCase(DropTarget& self, GameObject& entering) {
  if (entering.compareTag("actualmold")) acceptMold(self, entering, game::Order::get().fridgeSlot);
  if (!self.check) return;
  self.check = false;  // first, so a missing effect cannot make it play again
  cheerUp();
  playEffect("otherSound");
  if (auto* task = eng::requireIfPresent<eng::ParticleSystem>("task")) task->play();  // optional feedback
}

}  // namespace game
