/*
 * Runs the shopping scene as a chain of tween callbacks beside a per-frame update. When loading
 * ends, walkIn moves the customer in, showBtns pops up the walk buttons, and Btns switches them on
 * and makes the products draggable. The buttons then only set flags and the walk animation, and
 * walk turns the flags into steps each frame. cartCheck polls "shopItems" and, at five children,
 * closes the shopping once and brings up "next", whose release loads the checkout.
 */
#include "game/scenes/07_shop/shop_floor.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/platform/app_services.h"
#include "engine/platform/prefs.h"
#include "engine/render/animation.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/loading_bar.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/tap_button.h"
#include "game/scenes/07_shop/shop_drag.h"

using eng::GameObject;

namespace {

constexpr glm::vec3 kWalkedIn = {-4.06f, 0.38f, 1};
constexpr glm::vec3 kPulse = {0.9f, 0.9f, 1};

// A tap button that is still working on a press (held, or just released).
bool pressInHand(std::string_view name) {
  // A missing object, or one without a TapButton, counts as not pressed.
  GameObject* o = eng::findObject(name);
  auto* b = o ? o->getComponent<TapButton>() : nullptr;
  return b && b->buttonDown;
}

}  // namespace

void ShopFloor::describe(eng::ClassBuilder<ShopFloor>& b) {
  b.field("walkAnimFwd", &ShopFloor::walkAnimFwd)
      .field("walkAnimback", &ShopFloor::walkAnimback)
      .field("character", &ShopFloor::character)
      .field("speed", &ShopFloor::speed)
      .field("cartItems", &ShopFloor::cartItems)
      .field("rateUsBox", &ShopFloor::rateUsBox)
      .field("nextButton", &ShopFloor::nextButton)
      .field("isOk", &ShopFloor::isOk)
      .field("Obj", &ShopFloor::Obj)
      .field("adCalled", &ShopFloor::adCalled);
  // Tap buttons and tween completions reach these by name.
  b.message("showBtns", &ShopFloor::showBtns)
      .message("Btns", &ShopFloor::Btns)
      .message("NextBtn", &ShopFloor::NextBtn)
      .message("BackBtn", &ShopFloor::BackBtn)
      .message("BtnUp", &ShopFloor::BtnUp)
      .message("nextbtn", &ShopFloor::nextbtn)
      .message("next", &ShopFloor::next)
      .message("nextUp", &ShopFloor::nextUp)
      .message("showRateUs", &ShopFloor::showRateUs);
}

void ShopFloor::start() {
  game::setMainCameraAspect();
  cartItems = false;
  // Both buttons stay off until Btns, so no walk can start while walkIn's tween is still moving
  // the customer.
  game::setTapButtonEnabled("BtnRight", false);
  game::setTapButtonEnabled("BtnLeft", false);
  game::LoadingBar::begin(isOk, Obj);
}

void ShopFloor::update() {
  game::forceLandscapeLeft();
  game::LoadingBar::step(isOk, adCalled, true, [this] { walkIn(); });
  // Runs before walk, so a lost press ends without one more step.
  stopWalkOnLostPress();
  walk();
  cartCheck();
}

void ShopFloor::walkIn() {
  isOk = false;
  setWalking(true);
  eng::fluent::localMove(*character, kWalkedIn, 2.0f).ease(eng::Ease::Linear).onComplete(this, &ShopFloor::showBtns);
  Obj->setActive(false);
}

void ShopFloor::setWalking(bool on) { eng::require<eng::Animator>(*character).setBool("Walking", on); }

void ShopFloor::showBtns() {
  setWalking(false);
  eng::fluent::scale(*eng::find("BtnRight"), {1, 1, 1}, 0.5f).delay(0.1f).ease(eng::Ease::OutElastic);
  // The left button starts 0.2 s later with the same duration, so it finishes last, at 0.8 s
  // against 0.6 s, and its callback finds both at full size.
  eng::fluent::scale(*eng::find("BtnLeft"), {1, 1, 1}, 0.5f)
      .delay(0.3f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &ShopFloor::Btns);
}

void ShopFloor::Btns() {
  game::setTapButtonEnabled("BtnRight", true);
  game::setTapButtonEnabled("BtnLeft", true);
  // A copy: adding components does not move children, but be plain about it.
  const std::vector<GameObject*> products = eng::find("Items")->children();
  for (GameObject* p : products) {
    p->addComponent<ShopDrag>();
    // Loops until killTweens stops it, either when the cart takes the product or in cartCheck when
    // the shopping ends.
    eng::fluent::scale(*p, kPulse, 0.5f).ease(eng::Ease::OutSine).loops(-1, eng::LoopKind::Restart);
  }
}

void ShopFloor::NextBtn() {
  walkAnimFwd = true;
  setWalking(true);
}

void ShopFloor::BackBtn() {
  walkAnimback = true;
  setWalking(true);
}

void ShopFloor::BtnUp() {
  walkAnimFwd = false;
  walkAnimback = false;
  setWalking(false);
}

// A finger that slid off a walk button and was lifted elsewhere sends no
// release; without this the customer would walk on to the shelf end.
void ShopFloor::stopWalkOnLostPress() {
  if (!walkAnimFwd && !walkAnimback) return;
  if (pressInHand("BtnRight") || pressInHand("BtnLeft")) return;
  BtnUp();
}

void ShopFloor::walk() {
  if (walkAnimFwd) {
    eng::logInfo("moving fwd");
    // The limit is tested before the step, so the last step may pass it: at speed 2 and a frame of
    // 0.02 s, an unrotated customer at 1.10 moves 0.04 to 1.14 and then stops.
    if (character->transform().position().x < kRightEnd) step(1);
  }
  if (walkAnimback) {
    eng::logInfo("moving back");
    if (character->transform().position().x > kLeftEnd) step(-1);
  }
}

// Along the character's own right (or left) axis, in world units.
void ShopFloor::step(float direction) {
  eng::Transform& t = character->transform();
  const float d = direction * speed * static_cast<float>(eng::time().deltaTime);
  t.setPosition(t.position() + t.rotation() * glm::vec3(d, 0, 0));
}

void ShopFloor::cartCheck() {
  // update calls this every frame; cartItems makes the ending run once, as "shopItems" still has
  // its five children afterwards.
  if (cartItems || eng::find("shopItems")->childCount() != kCartSize) return;
  walkAnimFwd = false;
  walkAnimback = false;
  setWalking(false);  // a walk button held by a second finger sends no release once hidden
  eng::find("BtnRight")->setActive(false);
  eng::find("BtnLeft")->setActive(false);
  // Products already taken are children of "shopItems" by now, so the fifth one's jump into the
  // cart is not killed here.
  const std::vector<GameObject*> rest = eng::find("Items")->children();
  for (GameObject* p : rest) {
    game::removeComponentNamed(*p, ShopDrag::kTypeName);
    game::killTweens(*p);
  }
  eng::fluent::scale(*eng::find("next"), {1, 1, 1}, 0.5f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &ShopFloor::nextbtn);
  game::endCue();
  cartItems = true;
}

void ShopFloor::nextbtn() {
  GameObject& next = *eng::find("next");
  // An effect already on the object is switched on again instead of adding a second one.
  if (auto* arrow = next.getComponent<LeftArrowEffect>())
    arrow->setEnabled(true);
  else
    next.addComponent<LeftArrowEffect>();
  // The rate box comes only when the shopping is done, and one tap on
  // either answer closes it and frees "next".
  showRateUs();
}

// The button's press message lands here; the work waits for the release in nextUp.
void ShopFloor::next() {}

void ShopFloor::nextUp() { eng::loadScene(game::kSceneCheckout); }

// The count goes up and is stored before the network test, so an offline visit uses up a turn.
// Online, an odd count such as 3 opens the box and locks "next", while 4 keeps the box closed and
// leaves "next" free.
void ShopFloor::showRateUs() {
  auto& gm = game::Order::get();
  auto& prefs = eng::Prefs::get();
  ++gm.rateOffers;
  prefs.setInt(game::keys::rateUsCheck, gm.rateOffers);
  if (!eng::AppServices::get().networkReachable()) {
    eng::logInfo("Error. Check internet connection!");
    rateUsBox->setActive(false);
    nextButton->setActive(true);
    game::setTapButtonEnabled(*nextButton, true);
    return;
  }
  if (prefs.getInt(game::keys::rateUsCheck) % 2 != 0) {
    eng::logInfo(std::to_string(gm.rateOffers));
    game::setTapButtonEnabled(*nextButton, false);
    rateUsBox->setActive(true);
  } else {
    rateUsBox->setActive(false);
    game::setTapButtonEnabled(*nextButton, true);
  }
  eng::logInfo("Network is ok!");
}
