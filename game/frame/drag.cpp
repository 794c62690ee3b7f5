/*
 * Moves an object with the finger and offers the steps for picking it up and putting it back. A
 * press stores the object's offset from the finger, each drag places it at finger plus offset, and
 * each stage runs its virtual hook before raising its event. The scene steps rely on the home
 * position and sorting order having been recorded before a pick-up changes them.
 */
#include "game/frame/drag.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/hash_tween.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/travel_hint.h"

namespace game {

DragEvent::Token DragEvent::subscribe(Callback fn) {
  subs_.emplace_back(next_, std::move(fn));
  // Tokens only count up and are not reused after an unsubscribe, so an old token cannot remove a
  // later callback.
  return next_++;
}

bool DragEvent::unsubscribe(Token token) {
  auto it = std::find_if(subs_.begin(), subs_.end(), [&](auto& s) { return s.first == token; });
  if (it == subs_.end()) return false;
  subs_.erase(it);
  return true;
}

void DragEvent::raise() {
  // Callbacks may subscribe or unsubscribe while we run, so walk a snapshot
  // of tokens and look each one up before calling it.
  std::vector<Token> tokens;
  tokens.reserve(subs_.size());
  for (auto& s : subs_) tokens.push_back(s.first);
  for (Token t : tokens) {
    auto it = std::find_if(subs_.begin(), subs_.end(), [&](auto& s) { return s.first == t; });
    if (it == subs_.end()) continue;
    Callback fn = it->second;  // a copy: the callback may unsubscribe itself
    fn();
  }
}

bool DragFrame::pointerWorld(glm::vec2 p, glm::vec3& out) const {
  const eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  out = cam->screenToWorldPoint({p.x, p.y, screenPoint.z});
  return true;
}

void DragFrame::onPointerDown(const eng::PointerEvent& ev) {
  // The child has found the thing: the travelling hand waits (put back, it returns).
  holdTravelHint();
  pressBegins();
  glm::vec3 at;
  // Without a camera the press ends here, with no offset, pick-up or event, though the hint is
  // already held and the home recorded.
  if (!pointerWorld(ev.position, at)) return;
  // Keeps the object from jumping to the finger: an object at x 3 pressed at x 2.5 gets offset
  // 0.5, so a finger moved to x 4 puts it at 4.5.
  offset = transform().position() - at;
  pickUpSteps();
  if (ActionDownEvent.hasSubscribers()) ActionDownEvent.raise();
}

void DragFrame::onPointerDrag(const eng::PointerEvent& ev) {
  glm::vec3 at;
  if (!pointerWorld(ev.position, at)) return;
  const glm::vec3 p = at + offset;
  transform().setPosition({p.x, p.y, 0.0f});
  dragSteps();
  if (ActionMoveEvent.hasSubscribers()) ActionMoveEvent.raise();
}

void DragFrame::onPointerUp(const eng::PointerEvent&) {
  resumeTravelHint();
  putBackSteps();
  if (ActionUpEvent.hasSubscribers()) ActionUpEvent.raise();
}

void SceneDrag::recordHomeOnce() {
  // Later presses must keep the first recording, or a raised sorting order or a dragged position
  // could become the home.
  if (homeRecorded_) return;
  homeRecorded_ = true;
  recordHome();
}

void SceneDrag::recordHome() {
  pos = transform().position();
  sort_ord = spriteOf(gameObject()).sortingOrder;
}

void SceneDrag::usualPickUp(std::string_view hint, int sortingOrder) {
  pauseTweens();
  if (!hint.empty()) showHint(hint);
  setSortingOrder(sortingOrder);
  setTrigger(true);
  playEffect("whistle");
}

void SceneDrag::usualPutBack(std::string_view hint) {
  resumeTweens();
  setSortingOrder(sort_ord);
  goHome();
  setTrigger(false);
  if (!hint.empty()) hideHint(hint);
}

void SceneDrag::pauseTweens() { eng::hashed::pause(gameObject()); }

void SceneDrag::resumeTweens() { eng::hashed::resume(gameObject()); }

void SceneDrag::setSortingOrder(int order) { spriteOf(gameObject()).sortingOrder = order; }

void SceneDrag::setTrigger(bool trigger) {
  if (auto* box = gameObject().getComponent<eng::BoxCollider>()) box->isTrigger = trigger;
}

void SceneDrag::goHome() { transform().setPosition(pos); }

void SceneDrag::ensureBoxCollider() {
  if (!gameObject().getComponent<eng::BoxCollider>()) gameObject().addComponent<eng::BoxCollider>();
}

}  // namespace game
