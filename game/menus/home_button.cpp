/*
 * Gives a scene its way home, by tap or back key. Every update() works out afresh whether
 * something covers the button and shows or hides it to match. Both inputs end in goHome(), which
 * loads a menu scene directly or, from kSceneMixingLab on, opens a question that is built once and
 * reused.
 */
#include "game/menus/home_button.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/tap_button.h"
#include "game/menus/leave_question.h"

void HomeButton::describe(eng::ClassBuilder<HomeButton>& b) {
  b.field("hideWhileActive", &HomeButton::hideWhileActive)
      .field("sortingOrder", &HomeButton::sortingOrder)
      .message("goHome", &HomeButton::goHome)
      .message("standAside", &HomeButton::standAside);
}

void HomeButton::awake() {
  eng::GameObject& self = gameObject();
  if (!self.getComponent<eng::SpriteRenderer>()) {
    auto& s = self.addComponent<eng::SpriteRenderer>();
    s.sprite = "ui/home";
    s.sortingOrder = sortingOrder;
  }
  // A TapButton already on the object is left as it is, so it must name its own target and the
  // "goHome" operation.
  if (!self.getComponent<TapButton>()) {
    auto& b = self.addComponent<TapButton>();
    b.targetObject = self.ref();
    b.TouchUp = "goHome";
    b.buttonPressedSound = "click";
  }
}

bool HomeButton::covered() const {
  if (eng::ads::Sdk::get().fullScreenShowing() || eng::RatePopup::get().showing()) return true;
  if (question_ && question_->activeInHierarchy()) return true;
  for (const eng::ObjectRef& o : hideWhileActive)
    if (o && o->activeInHierarchy()) return true;
  return false;
}

// Switches the components and not the object, so this component stays enabled and its update() can
// show the button again.
void HomeButton::show(bool on) {
  if (on == shown_) return;
  shown_ = on;
  eng::GameObject& self = gameObject();
  if (auto* s = self.getComponent<eng::SpriteRenderer>()) s->setEnabled(on);
  if (auto* b = self.getComponent<TapButton>()) b->setEnabled(on);
  if (auto* c = self.getComponent<eng::BoxCollider>()) c->setEnabled(on);
}

void HomeButton::update() {
  show(!covered() && !aside_);
  if (eng::currentScene() < game::kSceneMixingLab) return;  // the menus have their own back key
  eng::Input& input = eng::Input::get();
  if (question_ && question_->activeInHierarchy()) {
    if (input.takeKeyDown(eng::Key::Back))
      if (auto* q = question_->getComponent<LeaveQuestion>()) q->leaveNo();
    // The press is used up by the answer; without this return the same frame could go on to the
    // branch that asks.
    return;
  }
  if (!covered() && input.keyDown(eng::Key::Back)) {
    // Taken only when it is acted on: while a cover is up the key press is left for others.
    input.takeKeyDown(eng::Key::Back);
    goHome();
  }
}

void HomeButton::goHome() {
  if (covered()) return;  // a press begun just before a cover came up
  // (standing aside it takes no press; the back key still comes here)
  if (eng::currentScene() == game::kSceneShelf) {
    eng::loadScene(game::kSceneSelection);  // as the shelf's back key: nothing is lost
    return;
  }
  if (eng::currentScene() < game::kSceneMixingLab) {
    eng::loadScene(game::kSceneMainMenu);  // as the selection's back key
    return;
  }
  if (!question_) question_ = LeaveQuestion::build().ref();
  LeaveQuestion::open(*question_);
  // Hides the button at once; from the next update() on, covered() sees the open question and
  // keeps it hidden.
  show(false);
}
