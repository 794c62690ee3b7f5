/*
 * Counts runs and events in the prefs store and, once both reach their minimum, asks the parental
 * gate to let a dialog appear. A parent already behind the gate gets the same dialog directly.
 * Either way a button press ends in answer(), which removes the dialog and records what the next
 * check will see. startRun() has to come after the prefs store is installed, or the run is counted
 * in the memory-only one.
 */
#include "engine/platform/rate_popup/rate_popup.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/open_url.h"
#include "engine/platform/parental_gate/parental_gate.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace eng {

namespace {
const std::string kRuns = std::string(kRatePopupKeyPrefix) + "runs";
const std::string kEvents = std::string(kRatePopupKeyPrefix) + "events";
const std::string kAnswered = std::string(kRatePopupKeyPrefix) + "answered";

// One more, stopping at the largest value: a counter read back from an edited
// file may already be there.
std::int32_t plusOne(std::int32_t n) { return n < INT32_MAX ? n + 1 : n; }

constexpr int kSortingOrder = 31000;  // above the game and the banner, below a full-screen ad
constexpr float kDepth = 0.7f;        // nearer the camera than any scene object

void addSprite(GameObject& o, const char* path, int order) {
  auto& s = o.addComponent<SpriteRenderer>();
  s.sprite = path;
  s.sortingOrder = order;
}

GameObject& createDialog() {
  GameObject& panel = createObject("RatePopup");
  panel.setSurviveLoads(true);
  addSprite(panel, "rate_popup/panel", kSortingOrder);
  panel.addComponent<BoxCollider>().size = {10.0f, 7.0f, 0.2f};
  struct ButtonSpec {
    const char* name;
    const char* sprite;
    float x;
    RatePopup::Answer answer;
  };
  const ButtonSpec buttons[] = {
      {"RatePopupRate", "rate_popup/rate", -1.8f, RatePopup::Answer::Rate},
      {"RatePopupLater", "rate_popup/later", 0.0f, RatePopup::Answer::Later},
      {"RatePopupNever", "rate_popup/never", 1.8f, RatePopup::Answer::Never},
  };
  for (const auto& b : buttons) {
    GameObject& button = createObject(b.name, &panel);
    // The offset of -0.1 puts the button nearer the camera than the panel: its collider's front
    // face is at -0.2 and the panel's at -0.1, so the big panel collider does not cover the
    // buttons.
    button.transform().setLocalPosition({b.x, -0.6f, -0.1f});
    addSprite(button, b.sprite, kSortingOrder + 1);
    button.addComponent<BoxCollider>().size = {1.4f, 1.4f, 0.2f};
    button.addComponent<RatePopupButton>().answer = b.answer;
  }
  glm::vec3 at{0.0f, 0.0f, -10.0f};
  if (Camera* cam = Camera::main()) at = cam->transform().position();
  // Without a main camera the panel lands at z = -10 + 0.7 = -9.3.
  panel.transform().setPosition({at.x, at.y, at.z + kDepth});
  return panel;
}
}  // namespace

RatePopup& RatePopup::get() {
  static RatePopup p;
  return p;
}

// The current run is included in the count, so with minRuns at 2 the second start already
// qualifies. The old dialog's handle is dropped, not destroyed.
void RatePopup::startRun() {
  dialog_ = {};
  askedThisRun_ = false;
  Prefs::get().setInt(kRuns, plusOne(runs()));
}

void RatePopup::countEvent() { Prefs::get().setInt(kEvents, plusOne(events())); }

int RatePopup::runs() const { return Prefs::get().getInt(kRuns); }
int RatePopup::events() const { return Prefs::get().getInt(kEvents); }
bool RatePopup::answered() const { return Prefs::get().getInt(kAnswered) != 0; }

bool RatePopup::conditionsMet() const {
  return !answered() && events() >= conditions_.minEvents && runs() >= conditions_.minRuns;
}

bool RatePopup::showing() const { return dialog_.alive() && !dialog_->isDestroying(); }

bool RatePopup::showIfReady() {
  if (showing()) return true;
  if (!conditionsMet() || !Engine::currentOrNull() || askedThisRun_) return false;
  // It asks the parent, so a grown-up first; once per run, passed or not.
  askedThisRun_ = true;
  // True here means only that the gate is up; the dialog follows later, from the callback. A gate
  // that refuses because it is resting or already up has still used this run's one ask.
  return ParentalGate::get().ask("rate popup", [this] {
    // Checked again because time passes between the ask and the right keys, and a second dialog
    // would overwrite the handle of the first.
    if (!showing() && Engine::currentOrNull()) dialog_ = createDialog().ref();
  });
}

// Leaves askedThisRun_ alone, so a dialog opened this way does not use up the run's own ask.
bool RatePopup::showForParent() {
  if (showing()) return true;
  if (!Engine::currentOrNull()) return false;
  logInfo("rate popup shown: asked by the parent");
  dialog_ = createDialog().ref();
  return true;
}

void RatePopup::answer(Answer a) {
  if (GameObject* d = dialog_.get()) destroy(*d);
  dialog_ = {};
  switch (a) {
    case Answer::Rate:
      // Stored as 1 for Rate or 3 for Never; any non-zero value makes answered() true. It is
      // written before the store page opens, and also when no URL is set.
      Prefs::get().setInt(kAnswered, static_cast<int>(a));
      if (!storeUrl_.empty()) UrlOpener::get().openPassed(storeUrl_);  // the gate came before the dialog
      break;
    case Answer::Never:
      Prefs::get().setInt(kAnswered, static_cast<int>(a));
      break;
    case Answer::Later:
      // Only the events start over, the runs stay: with minEvents at 3, three more countEvent()
      // calls meet the conditions again.
      Prefs::get().setInt(kEvents, 0);
      break;  // as many new events before asking again
  }
}

}  // namespace eng
