// The payment after the fifth product: the notes, the receipt and the end.
#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/tap_button.h"
#include "game/scenes/08_checkout/checkout_counter.h"

using eng::GameObject;

namespace {

// The value decides how often a note is handed out, and the sprite index picks its picture. The
// table runs from large to small while the picture indices run the other way, so the index is
// stored with the value and not derived from its place in the table.
struct Denomination {
  int value;
  int sprite;  // index in arrayOfNotesTextures
};
// Largest first: the greedy split gives the fewest notes.
constexpr std::array<Denomination, 7> kNotes = {{{100, 6}, {50, 5}, {20, 4}, {10, 3}, {5, 2}, {2, 1}, {1, 0}}};

constexpr glm::vec3 kNotesStart = {0, -0.2f, 0};
// One note a row, largest first, so no note hides another (a note is 0.5
// tall in NoteParent's frame). A hundred starts a row higher. Five rows fill
// the wallet; a sum typed far past five prices wraps into further columns.
constexpr float kFirstRow = -1.2f;
constexpr float kRowGap = 0.5f;
constexpr int kRowsPerColumn = 5;
constexpr float kColumnGap = 1.2f;  // the widest note and a little air
constexpr int kNoteOrder = 11;

}  // namespace

// Takes as many notes of one value as fit out of totalCash and leaves the remainder there for the
// next, smaller value. From 36 the call for 20 gives 1 and leaves 16, 10 gives 1 and leaves 6, 5
// gives 1 and leaves 1, and 1 gives the last note. The guard also keeps a zero value from reaching
// the division.
int CheckoutCounter::GetNotesOf(int money) {
  if (money <= 0 || totalCash <= 0) return 0;
  const int count = totalCash / money;
  totalCash %= money;
  return count;
}

// Splits totalCash into notes and slides them into rows under NoteParent. The split uses the sum
// up: since the last value is 1, a positive totalCash ends at 0, so code that still needs the
// amount must read it before this call.
void CheckoutCounter::generateNotes() {
  PriceAlert = true;
  // All counts are taken before any note is placed, because the height of the top row depends on
  // whether there is a hundred.
  std::array<int, kNotes.size()> counts{};
  for (std::size_t g = 0; g < kNotes.size(); ++g) counts[g] = GetNotesOf(kNotes[g].value);

  GameObject& parent = *eng::find("NoteParent");
  // With a hundred the first note lands at -1.2, without one at -1.7.
  const float top = counts[0] != 0 ? kFirstRow : kFirstRow - kRowGap;
  int placed = 0;
  for (std::size_t g = 0; g < kNotes.size(); ++g) {
    const auto idx = static_cast<std::size_t>(kNotes[g].sprite);
    // Checked only for values that are handed out, so a short texture list matters only once one
    // of its absent pictures is needed.
    if (counts[g] != 0 && idx >= arrayOfNotesTextures.size())
      throw eng::MissingObject("s7_Final has no note picture " + std::to_string(idx));
    for (int i = 0; i < counts[g]; ++i) {
      // The name is the plain value, such as "20", and tapNotes builds the name of the note's
      // place in the panel from it.
      GameObject& note = eng::createObject(std::to_string(kNotes[g].value), &parent);
      auto& sprite = note.addComponent<eng::SpriteRenderer>();
      sprite.sprite = arrayOfNotesTextures[idx];
      sprite.sortingOrder = kNoteOrder;
      note.transform().setPosition(kNotesStart);
      // The seventh note has placed = 6, which gives row 1 and column 1: x 1.2, one row gap below
      // the top.
      const int row = placed % kRowsPerColumn, column = placed / kRowsPerColumn;
      ++placed;
      // Each note reports to addBtns when it lands, so that method is called once per note.
      eng::hashed::moveTo(note, {.x = kColumnGap * static_cast<float>(column),
                                 .y = top - kRowGap * static_cast<float>(row),
                                 .time = 0.7f,
                                 .delay = 0.3f,
                                 .easing = eng::Ease::OutSine,
                                 .local = true,
                                 .onComplete = "addBtns",
                                 .onCompleteTarget = eng::ObjectRef(&gameObject())});
      // The position in this list must match the note's child index in NoteParent, because addBtns
      // numbers the children and tapNotes looks the number up here. Another child placed before
      // the notes would shift the numbers.
      arrayOfGeneratedNotes.push_back(&note);
    }
  }
}

// Makes the notes tappable once they have landed. The first call gives each child of NoteParent
// its button and clears btnsCheck, so the calls from the other notes return early and no note gets
// a second button.
void CheckoutCounter::addBtns() {
  if (!btnsCheck) return;
  GameObject& parent = *eng::find("NoteParent");
  for (std::size_t k = 0; k < parent.childCount(); ++k) {
    auto& button = parent.child(k).addComponent<TapButton>();
    // Numbers start at 1, and tapNotes subtracts 1 again to reach the list index.
    button.ObjectNumber = static_cast<int>(k) + 1;
    button.targetObject = eng::find("s7_Final");
    button.TouchUp = "tapNotes";
  }
  btnsCheck = false;
}

// Pays one note by moving it from the wallet to the popup panel, and starts the ending when the
// wallet is empty. Paid notes stay in arrayOfGeneratedNotes, so the numbers of the remaining ones
// keep their meaning.
void CheckoutCounter::tapNotes(int num) {
  game::playEffect("clickSound");
  if (num < 1 || num > static_cast<int>(arrayOfGeneratedNotes.size())) {
    eng::logInfo("tapNotes: no note " + std::to_string(num) + " in the wallet");
    return;
  }
  GameObject* note = arrayOfGeneratedNotes[static_cast<std::size_t>(num) - 1].get();
  GameObject& popup = *eng::find("popup");
  // A note already in the panel is paid; a second message must not pay it again.
  if (!note || note->parent() == &popup) return;
  if (note->getComponent<TapButton>()) game::setTapButtonEnabled(*note, false);
  // The parent changes before the tween starts, because the target spot is local to the panel. The
  // new parent also marks the note as paid for the check above and the count below.
  note->setParent(&popup);
  // A note named "20" goes to "pbill20", so several notes of one value share a spot.
  const glm::vec3 spot = eng::find("pbill" + note->name())->transform().localPosition();
  const eng::ObjectRef self(&gameObject());
  eng::hashed::moveTo(*note, {.x = spot.x,
                              .y = spot.y,
                              .time = 0.7f,
                              .easing = eng::Ease::OutSine,
                              .local = true,
                              .onComplete = "shwInBox",
                              .onCompleteTarget = self});
  eng::hashed::rotateTo(*note, {.z = 90.0f, .time = 0.7f, .easing = eng::Ease::OutSine, .local = true});

  GameObject& wallet = *eng::find("NoteParent");
  // The sum equals the panel's own count only when the wallet has no children left. Three in the
  // panel and one in the wallet give 4, not 3, and the method returns.
  const std::size_t inBoth = popup.childCount() + wallet.childCount();
  eng::logInfo(std::to_string(inBoth));
  if (inBoth != popup.childCount()) return;
  // The one second delay outlasts the 0.7 second flight of the last note, so it lands before the
  // panel shrinks. Only the wallet's tween carries the callback, which keeps generateSip to one
  // call.
  eng::fluent::scale(*eng::find("wallet"), {0, 0, 0}, 0.7f)
      .delay(1.0f)
      .ease(eng::Ease::InOutElastic)
      .onComplete(this, &CheckoutCounter::generateSip);
  eng::fluent::scale(popup, {0, 0, 0}, 0.7f).delay(1.0f).ease(eng::Ease::InOutElastic);
}

void CheckoutCounter::shwInBox() {
  game::playEffect("whistle");
  game::playParticles("task");
}

// Hides the canvas, then slides the receipt in. The buttons wait for the end of that slide.
void CheckoutCounter::generateSip() {
  eng::find("Canvas")->setActive(false);
  eng::fluent::localMove(*eng::find("slip"), {-0.42f, 0.5f, 1}, 0.5f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &CheckoutCounter::showAllBtns);
}

void CheckoutCounter::showAllBtns() {
  eng::logInfo("scene ends here");
  game::endCue();
  // The receipt's own "home" takes over: one house on the screen.
  if (GameObject* house = eng::findObject("homeButton")) eng::sendMessage(*house, "standAside");
  // This tween ends after 0.8 seconds and the one for "replay" after 1.0, so the callback sits on
  // the later one and Btns runs when both buttons have their full size.
  eng::fluent::scale(*eng::find("home"), {1, 1, 1}, 0.7f).delay(0.1f).ease(eng::Ease::OutElastic);
  eng::fluent::scale(*eng::find("replay"), {1, 1, 1}, 0.7f)
      .delay(0.3f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &CheckoutCounter::Btns);
}

void CheckoutCounter::Btns() {
  eng::logInfo("ok");
  eng::require<ButtonEffect>("home").setEnabled(true);
  eng::require<ButtonEffect>("replay").setEnabled(true);
}

// Shared way out for both buttons. The order is reset before the next scene is loaded, and the
// banner is skipped when there is no ad network instance.
void CheckoutCounter::leave(int scene) {
  if (left_) return;  // both buttons in one frame would load twice
  left_ = true;
  game::Order::get().reset(game::Order::From::Checkout);
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
  eng::loadScene(scene);
}

void CheckoutCounter::home() { leave(game::kSceneMainMenu); }
void CheckoutCounter::replay() { leave(game::kSceneSelection); }

void CheckoutCounter::rate() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->RateUs();
}
