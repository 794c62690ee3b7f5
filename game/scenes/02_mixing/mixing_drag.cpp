/*
 * Takes the mixing lab's objects through press, drag and release. A press sets the object up for
 * its kind, each drag step tests whether a container, the dropper or a pipe part has arrived, and
 * a release undoes the press and sends the object home. An arrival removes the drag component and
 * then calls MixingLab to go on: itemRotate, liquidDrop or hintNextPart. The flag held_ ties these
 * paths together: the press sets it, arrival and release clear it, and putBack does nothing
 * without it.
 */
#include "game/scenes/02_mixing/mixing_drag.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/game_rules.h"
#include "game/frame/off_button_answer.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/travel_hint.h"
#include "game/scenes/02_mixing/mixing_lab.h"

using eng::GameObject;

namespace {

// The bowl zone; the borders themselves are outside.
constexpr float kBowlLeft = -5.67f, kBowlRight = -3.25f, kBowlBottom = -0.56f, kBowlTop = 0.89f;

bool insideBowl(glm::vec3 p) { return p.x > kBowlLeft && p.x < kBowlRight && p.y > kBowlBottom && p.y < kBowlTop; }

// Where an arrived container is placed for pouring, per product (lipstick's
// third ingredient, the butter, sits higher). -1: the children keep theirs.
struct Placement {
  glm::vec3 at;
  // Sorting order of the container itself; `children` is the one given to its child sprites.
  int own;
  int children;
  bool dripping;
};
constexpr Placement kLipstickPlacement = {{2.03f, 1.9f, 0}, 20, 21, true};
constexpr Placement kButterPlacement = {{2.03f, 2.25f, 0}, 11, 21, false};
// Indexed by product number minus one, so the rows must stay in product order.
constexpr Placement kPlacement[] = {
    kLipstickPlacement,                  // lipstick, ingredients 1 and 2
    {{2.03f, 2.07f, 0}, 11, -1, false},  // blush-on
    {{2.03f, 2.07f, 0}, 11, -1, false},  // eyeshadow
    {{1.6f, 2.17f, 0}, 11, -1, false},   // nail polish
};

constexpr glm::vec3 kLidAway = {0, -10, 1};
constexpr glm::vec3 kDropperPlace = {4.21f, 2.04f, 0};

int product() { return game::Order::get().product; }

// Built from the lab's counter at the moment of the call: with itemCounter 2 it gives "p2". The
// press, arrival and put-back of one ingredient must therefore run before the counter moves on.
std::string hintParticle() { return "p" + std::to_string(MixingLab::itemCounter); }

eng::SpriteRenderer* spriteIfAny(GameObject& o) { return o.getComponent<eng::SpriteRenderer>(); }

void setOrder(GameObject& o, int order) {
  if (auto* s = spriteIfAny(o)) s->sortingOrder = order;
}

void setEveryChildOrder(GameObject& o, int order) {
  for (GameObject* c : o.children()) setOrder(*c, order);
}

void setTriggerOf(GameObject& o, bool trigger) {
  if (auto* box = o.getComponent<eng::BoxCollider>()) box->isTrigger = trigger;
}

// Replaces the whole colour, so a tint on the sprite turns to white along with the new alpha.
void setAlpha(GameObject& o, float a) { game::spriteOf(o).color = eng::Color{1, 1, 1, a}; }

void moveLidAway(GameObject& lid) { eng::fluent::localMove(lid, kLidAway, 0.5f).delay(0.1f).ease(eng::Ease::Linear); }

SoundManager& sound() { return SoundManager::current(); }

}  // namespace

bool MixingDrag::isItem() const { return gameObject().compareTag("items"); }
bool MixingDrag::isDropper() const { return gameObject().name() == "item3front"; }
bool MixingDrag::isMold() const { return gameObject().compareTag("molds"); }
bool MixingDrag::isWelder() const { return gameObject().name() == "weldmachine"; }
bool MixingDrag::isPart() const { return gameObject().compareTag("parts"); }

// The smaller of the two counts keeps the index inside both lists: with three children and two
// recorded orders it is 2, with no children 0.
std::size_t MixingDrag::recordedChildren() const { return std::min(gameObject().childCount(), childOrder.size()); }

void MixingDrag::setChildOrder(std::size_t i, int order) { setOrder(gameObject().child(i), order); }

void MixingDrag::recordHome() {
  SceneDrag::recordHome();
  if (product() == game::kBlushOn) return;
  // A child without a sprite renderer is passed over and its entry keeps the value it had.
  for (std::size_t i = 0; i < recordedChildren(); ++i)
    if (auto* s = spriteIfAny(gameObject().child(i))) childOrder[i] = s->sortingOrder;
}

// ---- press -----------------------------------------------------------------

void MixingDrag::pickUpSteps() {
  // Set before the steps for the kind, so that a controller taking the component away from now on
  // can have the object put back through putBack.
  held_ = true;
  GameObject& self = gameObject();
  if (isItem()) pickUpItem();
  if (isMold()) {
    pauseTweens();
    game::showHint("pointer_5");
    setSortingOrder(60);
    setTrigger(true);
  }
  if (isWelder()) {
    pauseTweens();
    setAlpha(self.child(0), 1);
    sound().PlayLoop(sound().sparkSound);
    setTriggerOf(*eng::find("Flame"), true);
  }
  if (isPart()) {
    pauseTweens();
    // The outline of the part's own place shows at half strength while the part is held; a release
    // hides it again and a fit makes it fully opaque.
    setAlpha(*eng::find(self.name() + "a"), 0.5f);
    setSortingOrder(60);
    setTrigger(true);
  }
  if (isDropper()) {
    setSortingOrder(60);
    game::showHint("pointer");
    game::hideHint("pointer_dropper");
  }
}

void MixingDrag::pickUpItem() {
  GameObject& self = gameObject();
  // The raise is computed from the recorded order, not from the current one, so the product cases
  // below replace it rather than add to it. A blush-on child recorded as 0 goes to 50 here and
  // then to 61, not to 111.
  for (std::size_t i = 0; i < recordedChildren(); ++i) setChildOrder(i, childOrder[i] + 50);
  sound().PlayEffect(sound().whistle);
  pauseTweens();
  game::showHint("pointer");

  const bool hasChildren = self.childCount() > 0;
  switch (product()) {
    case game::kBlushOn:
      if (hasChildren) {
        setSortingOrder(60);
        for (std::size_t i = 0; i < recordedChildren(); ++i) setChildOrder(i, childOrder[i] + 61);
      }
      if (self.name() == "item1" && hasChildren) moveLidAway(self.child(0));
      break;
    case game::kEyeshadow:
      if (hasChildren) {
        setSortingOrder(60);
        for (std::size_t i = 0; i < recordedChildren(); ++i) setChildOrder(i, childOrder[i] + 50);
      }
      if (self.name() == "item2" && self.childCount() > 1) {
        // For this container the second child is the lid. It gets 61, one above the container's
        // 60, after the loop has set the recorded children, since the loop would overwrite it.
        setChildOrder(1, 61);
        moveLidAway(self.child(1));
      }
      break;
    case game::kNailPolish:
      setSortingOrder(60);
      setEveryChildOrder(self, 61);
      break;
    default:  // lipstick
      setSortingOrder(60);
      break;
  }
  game::stopParticles(hintParticle());
}

// ---- drag step -------------------------------------------------------------

void MixingDrag::dragSteps() {
  // The position is read once, before any arrival moves the object to its pouring place.
  GameObject& self = gameObject();
  const bool inBowl = insideBowl(transform().position());
  if (isItem() && inBowl) arriveItem();
  if (isDropper() && inBowl) arriveDropper();
  if (isPart()) place_sprites(self.name(), self.name() + "a");
}

void MixingDrag::removeSelfAndCollider(bool collider) {
  // Cleared first, so a putBack that still reaches this component does not send an arrived object
  // home.
  held_ = false;
  auto& engine = eng::Engine::current();
  if (collider)
    if (auto* box = gameObject().getComponent<eng::BoxCollider>()) engine.destroy(*box);
  engine.destroy(*this);
}

// The component is marked for removal at the start, yet the rest of the method still uses it. The
// container keeps its collider, unlike the dropper. The call to itemRotate comes last, when
// position, sorting orders and sound are set for pouring.
void MixingDrag::arriveItem() {
  GameObject& self = gameObject();
  removeSelfAndCollider(false);
  game::hideHint("pointer");
  game::endTravelHint();
  game::stopParticles(hintParticle());
  sound().playRandomSound();
  game::hitBurst();

  const int k = MixingLab::itemCounter;
  const int p = std::clamp(product(), 1, 4);
  // Lipstick with itemCounter 3 takes the butter's row at height 2.25; with 1 or 2 it takes the
  // first row at 1.9. The clamp keeps the index within the table: product 0 becomes 1 and reads
  // row 0.
  const Placement& place = p == game::kLipstick && k == 3 ? kButterPlacement : kPlacement[p - 1];
  transform().setLocalPosition(place.at);
  setSortingOrder(place.own);
  if (place.children >= 0) setEveryChildOrder(self, place.children);
  // Compares addresses, not contents, so `place` must stay a reference; a copy would never match.
  if (&place == &kButterPlacement) setOrder(*eng::find("butter"), 12);
  if (place.dripping) sound().PlayLoop(sound().drippingSound);

  eng::require<MixingLab>("s1_Lipstick").itemRotate(self);
}

void MixingDrag::arriveDropper() {
  removeSelfAndCollider(true);
  transform().setLocalPosition(kDropperPlace);
  setSortingOrder(16);
  game::hideHint("pointer");
  game::hideHint("pointer_dropper");
  game::endTravelHint();
  game::stopParticles(hintParticle());
  eng::require<MixingLab>("s1_Lipstick").liquidDrop(gameObject());
}

void MixingDrag::place_sprites(const std::string& first, const std::string& second) {
  GameObject& part = *eng::find(first);
  GameObject& outline = *eng::find(second);
  const glm::vec3 a = part.transform().position();
  const glm::vec3 b = outline.transform().position();
  // The borders do not count: with the outline at x 2.5, a part at x 2.0 does not fit and one at
  // 2.1 does, if y agrees as well.
  if (!(a.x > b.x - 0.5f && a.x < b.x + 0.5f && a.y > b.y - 0.5f && a.y < b.y + 0.5f)) return;

  auto& engine = eng::Engine::current();
  // The drag is taken from the named part, not from `this`, because the method is public and may
  // be called for another object. It has to be marked for removal before hintNextPart runs, which
  // skips drags being destroyed and would otherwise point at this part again.
  if (auto* drag = part.getComponent<MixingDrag>()) {
    drag->held_ = false;
    engine.destroy(*drag);
  }
  if (auto* box = part.getComponent<eng::BoxCollider>()) engine.destroy(*box);
  eng::hashed::stop(part);
  setAlpha(part, 0);
  setAlpha(outline, 1);
  eng::fluent::scale(outline, {1, 1, 1}, 0.5f).ease(eng::Ease::OutElastic);
  // The lab counts the children of "parts" every frame and ends the pipe game at four, so this
  // move is what reports the fit.
  outline.setParent(&*eng::find("parts"));
  sound().playRandomSound();
  if (auto* lab = eng::requireIfPresent<MixingLab>("s1_Lipstick")) lab->hintNextPart();
}

// ---- release ---------------------------------------------------------------

void MixingDrag::putBackSteps() {
  held_ = false;
  eng::Input::get().setCursorVisible(true);
  GameObject& self = gameObject();
  if (isItem()) putBackItem();
  if (isMold()) putBackDropped("pointer_5");
  if (isWelder()) {
    putBackDropped("");
    setAlpha(self.child(0), 0);
    sound().StopLoop();
  }
  if (isPart()) {
    // Tested before putBackDropped, because goHome moves the part away from where it was let go.
    const bool onAnotherWell = overAnotherWell();
    putBackDropped("");
    setAlpha(*eng::find(self.name() + "a"), 0);
    if (onAnotherWell) answerWrongWell();
    game::showTravelHint(self, self.name() + "a");  // the way for the part the child chose
  }
  if (isDropper()) {
    setSortingOrder(sort_ord);
    setOrder(self.child(0), 10);
    goHome();
    setTrigger(false);
    game::hideHint("pointer");
    game::showHint("pointer_dropper");
  }
}

// A part let go over another part's place ("part2" on "part3a").
bool MixingDrag::overAnotherWell() const {
  const glm::vec3 at = transform().position();
  // The part's own place is skipped, and a place that cannot be found is passed over. The distance
  // test matches place_sprites: 0.4 away in both x and y counts as over the well, exactly 0.5 does
  // not.
  for (int n = 1; n <= 4; ++n) {
    const std::string well = "part" + std::to_string(n) + "a";
    if (well == gameObject().name() + "a") continue;
    const GameObject* w = eng::findObject(well);
    if (!w) continue;
    const glm::vec3 b = w->transform().position();
    if (std::abs(at.x - b.x) < 0.5f && std::abs(at.y - b.y) < 0.5f) return true;
  }
  return false;
}

// Not that one: the part shakes at home with the soft sound.
void MixingDrag::answerWrongWell() {
  GameObject& self = gameObject();
  auto* no = self.getComponent<OffButtonAnswer>();
  // Added at the first wrong drop and reused afterwards, so a part never collects a second one
  // here.
  if (!no) no = &self.addComponent<OffButtonAnswer>();
  no->answer();
}

void MixingDrag::putBack() {
  // After a release or an arrival there is nothing left to undo, so a late call must not move the
  // object.
  if (!held_) return;
  putBackSteps();
}

// Undoes the press of a mold, welder or part. An empty hint means that the kind has none to hide,
// as for the welder and the parts.
void MixingDrag::putBackDropped(std::string_view hint) {
  resumeTweens();
  setSortingOrder(sort_ord);
  goHome();
  setTrigger(false);
  if (!hint.empty()) game::hideHint(hint);
}

void MixingDrag::putBackItem() {
  auto& log = eng::Log::get();
  for (std::size_t i = 0; i < recordedChildren(); ++i) {
    log.info(std::to_string(childOrder[i]));
    setChildOrder(i, childOrder[i]);
  }
  if (product() == game::kBlushOn) {
    // Blush-on records no child orders, so the values just restored are replaced with the fixed
    // 16.
    for (std::size_t i = 0; i < recordedChildren(); ++i) {
      log.info(std::to_string(childOrder[i]));
      setChildOrder(i, 16);
    }
  }
  resumeTweens();
  setSortingOrder(sort_ord);
  goHome();
  // The ingredient is still on offer after a failed drag, so the particles that pickUpItem stopped
  // play again.
  game::playParticles(hintParticle());
  game::hideHint("pointer");
}
