/*
 * Raises a held cap or bottle in the drawing order, shows where it goes, and reverses this on
 * release. The object's tag picks the branch, so one with neither tag just whistles when pressed.
 * Pick-up pauses the tweens and turns the collider into a trigger; release resumes them and ends
 * the trigger state.
 */
#include "game/scenes/06_bottling/bottling_drag.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/frame/drop_target.h"
#include "game/frame/scene_helpers.h"

using eng::GameObject;

namespace {

void setOrder(GameObject& o, int order) { game::spriteOf(o).sortingOrder = order; }

void setBoxTarget(bool on) { eng::require<DropTarget>("boxCol").setEnabled(on); }

}  // namespace

bool BottlingDrag::isCap() const { return gameObject().compareTag("caps"); }
bool BottlingDrag::isBottle() const { return gameObject().compareTag("packs"); }

void BottlingDrag::awake() {
  if (gameObject().getComponent<eng::BoxCollider>()) return;
  auto& box = gameObject().addComponent<eng::BoxCollider>();
  // The caps come without one: as large as the drawn cap.
  if (auto* s = gameObject().getComponent<eng::SpriteRenderer>()) {
    const glm::vec2 wh = s->drawnSize();
    // A sprite with no drawn size leaves the box at its default rather than flattening it.
    if (wh.x > 0 && wh.y > 0) box.size = {wh.x, wh.y, 0.2f};
  }
}

void BottlingDrag::pickUpSteps() {
  game::playEffect("whistle");
  GameObject& self = gameObject();
  if (isCap()) {
    pauseTweens();
    game::spriteOf(*eng::find(self.name() + "a")).color = eng::Color{1, 1, 1, 0.5f};
    setSortingOrder(60);
    setOrder(self.child(0), 59);
    setTrigger(true);
  }
  if (isBottle()) {
    pauseTweens();
    game::showHint("pointer_1");
    // The fill at 58 and the front at 61 keep their layering around the lifted bottle.
    setSortingOrder(60);
    setOrder(self.child(0), 58);
    setOrder(self.child(1), 61);
    setBoxTarget(true);
    setTrigger(true);
  }
}

void BottlingDrag::putBackSteps() {
  eng::Input::get().setCursorVisible(true);
  GameObject& self = gameObject();
  if (isCap()) {
    resumeTweens();
    setSortingOrder(sort_ord);
    setOrder(self.child(0), 19);
    goHome();
    setTrigger(false);
    game::hideHint(self.name() + "a");
  }
  if (isBottle()) {
    resumeTweens();
    setSortingOrder(sort_ord);
    setOrder(self.child(0), 5);  // the front keeps 61
    goHome();
    setTrigger(false);
    game::hideHint("pointer_1");
    // Off again, so the box's target listens just while a bottle is held.
    setBoxTarget(false);
  }
}
