/*
 * Rings up five products on one reused "item" object. present slides a product in with a random
 * price, the keypad handlers compare the typed digits with the tag, and a finished entry starts
 * the pulse and the drag; the bag then calls nextItem, which starts the next round or the payment.
 * keypadOpen gates the whole keypad, valuematch tells whether digits or "+" are expected, and
 * typedDataValues keeps the display as it was after the last accepted entry.
 */
#include "game/scenes/08_checkout/checkout_counter.h"

#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "game/frame/loading_bar.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/08_checkout/checkout_drag.h"

using eng::GameObject;

namespace {

constexpr const char* kItemSprites = "8 Cosmetics Shop/AllItems/item";
constexpr glm::vec3 kCounter = {-2.24f, -2.41f, 1};
constexpr glm::vec3 kItemStart = {-6.13f, -2.41f, 0};
// Zero-based like arrayIndexCount, so this is the fifth product.
constexpr int kLastProduct = 4;
constexpr int kTagTextOrder = 61;

void setKey(std::string_view name, bool on) { eng::require<eng::UIButton>(name).interactable = on; }

}  // namespace

void CheckoutCounter::describe(eng::ClassBuilder<CheckoutCounter>& b) {
  // The registered strings are separate from the member names: "stop" stands for keypadOpen and
  // "TotelAreaText" for totalAreaText.
  b.field("arrayIndexCount", &CheckoutCounter::arrayIndexCount)
      .field("priceTag", &CheckoutCounter::priceTag)
      .field("rand", &CheckoutCounter::rand)
      .field("typedDataValues", &CheckoutCounter::typedDataValues)
      .field("UserAreaText", &CheckoutCounter::UserAreaText)
      .field("typedPrice", &CheckoutCounter::typedPrice)
      .field("stop", &CheckoutCounter::keypadOpen)
      .field("TotelAreaText", &CheckoutCounter::totalAreaText)
      .field("totalCash", &CheckoutCounter::totalCash)
      .field("valuematch", &CheckoutCounter::valuematch)
      .field("CashRegistrShow", &CheckoutCounter::CashRegistrShow)
      .field("PriceAlert", &CheckoutCounter::PriceAlert)
      .field("CashRegister", &CheckoutCounter::CashRegister)
      .field("sumCash", &CheckoutCounter::sumCash)
      .field("arrayOfNotesTextures", &CheckoutCounter::arrayOfNotesTextures)
      .field("arrayOfGeneratedNotes", &CheckoutCounter::arrayOfGeneratedNotes)
      .field("productPrice", &CheckoutCounter::productPrice)
      .field("btnsCheck", &CheckoutCounter::btnsCheck)
      .field("isOk", &CheckoutCounter::isOk)
      .field("Obj", &CheckoutCounter::Obj)
      .field("mask", &CheckoutCounter::mask)
      .field("adCalled", &CheckoutCounter::adCalled);
  // Canvas keys, tap buttons and tween completions reach these by name.
  // rate stays unregistered: no scene may bind it before a parental gate.
  b.message("Start1", &CheckoutCounter::Start1)
      .message("showPrice", &CheckoutCounter::showPrice)
      .message("typeCharacterOnCalculator", &CheckoutCounter::typeCharacterOnCalculator)
      .message("removeAllTypedTextOnCalculator", &CheckoutCounter::removeAllTypedTextOnCalculator)
      .message("EqualButtonOnCalculator", &CheckoutCounter::EqualButtonOnCalculator)
      .message("nextItem", &CheckoutCounter::nextItem)
      .message("generateNotes", &CheckoutCounter::generateNotes)
      .message("addBtns", &CheckoutCounter::addBtns)
      .message("tapNotes", &CheckoutCounter::tapNotes)
      .message("shwInBox", &CheckoutCounter::shwInBox)
      .message("generateSip", &CheckoutCounter::generateSip)
      .message("showAllBtns", &CheckoutCounter::showAllBtns)
      .message("Btns", &CheckoutCounter::Btns)
      .message("home", &CheckoutCounter::home)
      .message("replay", &CheckoutCounter::replay);
}

void CheckoutCounter::start() {
  game::setMainCameraAspect();
  mask->setActive(false);
  present();
  game::LoadingBar::begin(isOk, Obj);
}

void CheckoutCounter::update() {
  game::forceLandscapeLeft();
  game::LoadingBar::step(isOk, adCalled, false, [this] {
    isOk = false;
    mask->setActive(true);
    Obj->setActive(false);
  });
}

void CheckoutCounter::present() {
  // A checkout entered with fewer than five products (started on its own)
  // shows the first item for the missing ones rather than reading past the list.
  const auto& items = game::Order::get().cart;
  const int n = arrayIndexCount < static_cast<int>(items.size()) ? items[arrayIndexCount] : 1;
  GameObject& item = *eng::find("item");
  // Reset before the slide starts, so a price accepted early waits for this product's arrival and
  // is not let through by the previous one's.
  arrived_ = false;
  dragWaiting_ = false;
  game::setResourceSprite(item, kItemSprites, n);
  // The upper bound is exclusive, giving prices from 1 to 14, so five of them add up to 70 at
  // most.
  rand = eng::Random::get().range(1, 15);
  eng::require<eng::TextMesh>(*priceTag).setText(std::to_string(rand));
  eng::fluent::localMove(item, kCounter, 1.0f).ease(eng::Ease::Linear).onComplete(this, &CheckoutCounter::showPrice);
}

void CheckoutCounter::Start1() { present(); }

void CheckoutCounter::showPrice() {
  game::setAnimatorEnabled("lines", false);
  arrived_ = true;
  // Only a price accepted during the slide leaves a drag to add here; otherwise startPulse adds it
  // later.
  if (!dragWaiting_) return;
  dragWaiting_ = false;
  eng::find("item")->addComponent<CheckoutDrag>();
}

std::string CheckoutCounter::priceText() const { return eng::require<eng::TextMesh>(*priceTag).text; }

void CheckoutCounter::setDisplay(const std::string& text) { eng::require<eng::UIText>(*UserAreaText).setText(text); }

void CheckoutCounter::typeCharacterOnCalculator(const std::string& x) {
  game::playEffect("clickSound");
  if (!keypadOpen) return;
  eng::UIText& display = eng::require<eng::UIText>(*UserAreaText);
  if (valuematch) {
    // "+" stays interactable after the first accepted entry, so a press in the middle of a number
    // has to be dropped here.
    if (x == "+") return;
    display.setText(display.text + x);
    typedPrice += x;
    // Compared as whole text: for a tag of 12, "1" does not match yet and "12" does, while a wrong
    // "7" typed in front has to be cleared first.
    if (typedPrice == priceText()) matchedPrice();
    return;
  }
  if (x != "+" || arrayIndexCount == kLastProduct) return;
  display.setText(display.text + "+");
  game::hideHint("pointer_1");
  if (typedPrice == priceText()) acceptEntry();
}

void CheckoutCounter::matchedPrice() {
  // The fifth entry is closed by "equal" rather than "+", so valuematch stays true here.
  if (arrayIndexCount == kLastProduct) {
    setKey("equal", true);
    eng::logInfo("indicator on equal");
    game::showHint("pointer_2");
    setKey("clear", false);
    return;
  }
  setKey("plus", true);
  eng::logInfo("indicator on plus");
  game::showHint("pointer_1");
  valuematch = false;
}

void CheckoutCounter::acceptEntry() {
  eng::logInfo("Values are matched");
  // Only entries closed with "+" are added; the fifth price comes in as rand in
  // EqualButtonOnCalculator.
  pricesAccepted_ += rand;
  startPulse();
  // "+" stays on, so each later press of it still clicks. A "clear" now would
  // undo a price already on its way into the bag.
  setKey("plus", true);
  setKey("clear", false);
  // The "+" is already in the display, so after a first price of 7 this keeps "7+", and "clear"
  // during the next product goes back to that.
  typedDataValues = eng::require<eng::UIText>(*UserAreaText).text;
  keypadOpen = false;
  valuematch = true;
  typedPrice.clear();
}

void CheckoutCounter::startPulse() {
  GameObject& item = *eng::find("item");
  // A price typed while the product still slides in: the drag waits for it
  // to arrive, so its home is the counter and the slide does not fight the finger.
  if (arrived_)
    item.addComponent<CheckoutDrag>();
  else
    dragWaiting_ = true;
  const float to = item.transform().localScale().x - 0.05f;
  eng::fluent::scale(item, glm::vec3(to), 0.5f).loops(-1, eng::LoopKind::Restart);
}

void CheckoutCounter::removeAllTypedTextOnCalculator() {
  if (!keypadOpen) return;
  setDisplay(typedDataValues);
  typedPrice.clear();
  game::hideHint("pointer_1");
  setKey("plus", false);
  // Digit entry opens again, also when a full match had already switched to waiting for "+".
  valuematch = true;
  keypadOpen = true;
}

// Adds up the numbers between the "+" signs: "7+12+3" brings total to 7, 19 and then 22. A "+" at
// the end leaves an empty last piece, which counts as 0.
int CheckoutCounter::addUp(const std::string& display, int pricesRungUp) {
  std::int64_t total = 0;
  std::size_t from = 0;
  while (from <= display.size()) {
    std::size_t to = display.find('+', from);
    if (to == std::string::npos) to = display.size();
    std::int64_t piece = 0;
    // Stopping once piece passes kMaxPayable keeps it at 9999 or less however many digits follow,
    // so it cannot overflow, and the test on total below then returns pricesRungUp.
    for (std::size_t i = from; i < to && piece <= kMaxPayable; ++i) {
      const char c = display[i];
      if (c < '0' || c > '9') return pricesRungUp;  // not a number the keys type
      piece = piece * 10 + (c - '0');
    }
    total += piece;
    if (total > kMaxPayable) return pricesRungUp;
    // Steps past the "+"; after the last piece from becomes size + 1, which ends the loop.
    from = to + 1;
  }
  return static_cast<int>(total);
}

void CheckoutCounter::EqualButtonOnCalculator() {
  if (!keypadOpen || arrayIndexCount != kLastProduct) return;
  eng::logInfo("press equal button");
  game::hideHint("pointer_2");
  game::successCue();
  game::playEffect("otherSound");
  const std::string display = eng::require<eng::UIText>(*UserAreaText).text;
  if (display.empty()) return;
  const int total = addUp(display, pricesAccepted_ + rand);
  setDisplay("");
  eng::require<eng::UIText>(*totalAreaText).setText("Total = " + std::to_string(total));
  totalCash = total;
  // The fifth price does not pass through acceptEntry, so its pulse and drag are started here.
  startPulse();
  valuematch = false;
  keypadOpen = false;
}

void CheckoutCounter::nextItem() {
  // Counted first, because present picks the sprite by arrayIndexCount.
  ++arrayIndexCount;
  if (arrayIndexCount >= 5) {
    beginPayment();
    return;
  }
  GameObject& item = *eng::find("item");
  // The bag's jump ends after 0.7 s but its shrink and turn run for 1.2 s; without this they would
  // go on changing the product that is reset below.
  game::killTweens(item);
  item.transform().setPosition(kItemStart);
  // Depth scale 1, not 0: a flat box cannot be pressed again.
  item.transform().setLocalScale({1, 1, 1});
  item.transform().setLocalEulerAngles({0, 0, 0});
  setKey("clear", true);
  GameObject& tag = *eng::find("free-tag");
  for (std::size_t i = 0; i < tag.childCount(); ++i)
    if (auto* text = tag.child(i).getComponent<eng::TextMesh>()) text->sortingOrder = kTagTextOrder;
  Start1();
  keypadOpen = true;
  valuematch = true;
}

void CheckoutCounter::beginPayment() {
  eng::logInfo("take out wallet");
  game::retireDropTarget(*eng::find("col"));
  // The notes' parent sits under the wallet, so they are made only once it has reached full scale.
  eng::fluent::scale(*eng::find("wallet"), {1, 1, 1}, 0.7f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &CheckoutCounter::generateNotes);
  eng::fluent::scale(*eng::find("popup"), {1, 1, 1}, 0.7f).ease(eng::Ease::OutElastic);
  game::playEffect("whistle");
}
