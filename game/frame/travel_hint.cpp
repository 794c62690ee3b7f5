/*
 * Moves a pointer picture from one object to another in a repeating trip. The showTravelHint
 * overloads that take names end in the one that takes objects, which builds the single hint object
 * on first use and restarts its clock. From then on update() derives place and opacity from that
 * clock and the present positions of both ends.
 */
#include "game/frame/travel_hint.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/easing.h"

namespace game {

namespace {

constexpr const char* kName = "dragHint";
constexpr int kSortingOrder = 75;  // over what is dragged (60), under the ads

TravelHint* current() {
  eng::GameObject* o = eng::findObject(kName);
  return o ? o->getComponent<TravelHint>() : nullptr;
}

TravelHint& currentOrBuilt() {
  if (TravelHint* h = current()) return *h;
  eng::GameObject& o = eng::createObject(kName);
  auto& s = o.addComponent<eng::SpriteRenderer>();
  s.sprite = "ui/pointer";
  s.sortingOrder = kSortingOrder;
  s.color = eng::Color{1, 1, 1, 0};
  return o.addComponent<TravelHint>();
}

glm::vec3 at(const eng::ObjectRef& ref) { return ref->transform().position(); }

}  // namespace

bool TravelHint::shown() const { return !held && from && to && from->activeInHierarchy() && to->activeInHierarchy(); }

void TravelHint::update() {
  auto& sprite = eng::require<eng::SpriteRenderer>(gameObject());
  if (!shown()) {
    sprite.color.a = 0.0f;
    return;
  }
  // The clock stands still while the hand is hidden, so after a hold the trip goes on from where
  // it stopped unless something sets it to 0.
  clock_ += static_cast<float>(eng::time().deltaTime);
  // Takes off whole trips and keeps the remainder: with kTrip at 1.9, a clock of 4.0 loses two
  // trips and becomes 0.2.
  if (clock_ >= kTrip) clock_ -= kTrip * static_cast<float>(static_cast<int>(clock_ / kTrip));
  const float t = clock_;
  float along = 0.0f;
  float alpha = 1.0f;
  if (t < kAppear) {
    alpha = t / kAppear;
  } else if (t < kAppear + kTravel) {
    along = eng::ease(eng::Ease::InOutSine, (t - kAppear) / kTravel);
  } else {
    along = 1.0f;
    if (t > kTrip - kFade) alpha = std::max(0.0f, (kTrip - t) / kFade);
  }
  const glm::vec3 a = at(from);
  const glm::vec3 b = at(to) + landing;
  const glm::vec3 tip = a + (b - a) * along;
  // Puts the finger tip, not the picture's centre, on the path: the centre sits 0.12 right of it
  // and 0.62 below.
  transform().setPosition({tip.x - kTipX, tip.y - kTipY, std::min(a.z, b.z) - 0.5f});
  sprite.color = eng::Color{1, 1, 1, alpha};
}

void showTravelHint(eng::GameObject& from, eng::GameObject& to, glm::vec3 landing) {
  TravelHint& h = currentOrBuilt();
  h.from = from.ref();
  h.to = to.ref();
  h.landing = landing;
  h.held = false;
  h.clock_ = 0.0f;
}

void showTravelHint(eng::GameObject& from, std::string_view to) {
  if (eng::GameObject* target = eng::findObject(to)) showTravelHint(from, *target);
}

void showTravelHint(std::string_view from, std::string_view to) {
  if (eng::GameObject* thing = eng::findObject(from)) showTravelHint(*thing, to);
}

void holdTravelHint() {
  if (TravelHint* h = current()) h->held = true;
}

void resumeTravelHint() {
  if (TravelHint* h = current()) h->held = false;
}

void endTravelHint() {
  TravelHint* h = current();
  if (!h) return;
  // With empty ends shown() is false, so the next update() makes the sprite transparent; the
  // object stays for the next show.
  h->from = {};
  h->to = {};
  h->held = false;
}

void replayTravelHint() {
  if (TravelHint* h = current()) h->clock_ = 0.0f;
}

const TravelHint* travelHint() {
  const TravelHint* h = current();
  return h && h->from && h->to ? h : nullptr;
}

}  // namespace game
