/*
 * Turns its object into a gated button: awake adds a sprite and a tap button only where the object
 * has none, and a tap sends openCorner. Once the gate is passed, the panel is built on first use
 * and its reference kept in panel_, so later openings show the same object.
 */
#include "game/menus/parent_corner.h"

#include "engine/core/engine.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/parental_gate/parental_gate.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/render/sprite.h"
#include "game/frame/tap_button.h"
#include "game/menus/parent_panel.h"

void ParentCorner::describe(eng::ClassBuilder<ParentCorner>& b) {
  b.field("sortingOrder", &ParentCorner::sortingOrder).message("openCorner", &ParentCorner::openCorner);
}

void ParentCorner::awake() {
  eng::GameObject& self = gameObject();
  if (!self.getComponent<eng::SpriteRenderer>()) {
    auto& s = self.addComponent<eng::SpriteRenderer>();
    s.sprite = "parent/corner";
    s.sortingOrder = sortingOrder;
  }
  if (!self.getComponent<TapButton>()) {
    auto& b = self.addComponent<TapButton>();
    b.targetObject = self.ref();
    b.TouchUp = "openCorner";
    b.buttonPressedSound = "click";
  }
}

bool ParentCorner::covered() const {
  if (eng::ads::Sdk::get().fullScreenShowing() || eng::RatePopup::get().showing()) return true;
  if (eng::ParentalGate::get().showing()) return true;
  // panel_ is empty until the gate has been passed once, hence the test before its state is read.
  if (panel_ && panel_->activeInHierarchy()) return true;
  // The first-run notice and consent question are answered first.
  return eng::find("privacyNotice") != nullptr || eng::find("consentPanel") != nullptr;
}

void ParentCorner::openCorner() {
  if (covered()) return;
  // The gate may answer after the menu has gone, so the callback keeps an object reference instead
  // of this and looks the component up again.
  eng::ObjectRef self = gameObject().ref();
  eng::ParentalGate::get().ask("parent corner", [self] {
    eng::GameObject* o = self.get();
    if (!o) return;  // the menu is gone
    auto* corner = o->getComponent<ParentCorner>();
    if (!corner) return;
    if (!corner->panel_) corner->panel_ = ParentPanel::build().ref();
    ParentPanel::open(*corner->panel_);
  });
}
