/*
 * Runs the visit as a chain in which a tween's completion names the next method. tapLid leads to
 * showMold and dragMold; the chain then waits until the slot's drop handler calls nextMold, which
 * resets the one draggable mold and re-enters showMold. Two counters move together:
 * arrayIndexCount picks mold and colour from 0, Order::fridgeSlot names the slot from 1. The
 * fourth showMold turns to closing the lid, which ends in the freezing sequence and the "next"
 * button.
 */
#include "game/scenes/05_fridge/fridge_shelf.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/mold_look.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/scenes/05_fridge/fridge_drag.h"

using eng::GameObject;

namespace {

constexpr const char* kMoldPath = "s1_Lipstick/Lipstick Mixing/mold";
constexpr const char* kFillPath = "s1_Lipstick/Lipstick Mixing/fill";
constexpr glm::vec3 kOffered = {-0.09f, -1.9f, 0};
constexpr glm::vec3 kLineStart = {-11, -1.9f, 0};
// Alpha gained per 0.01 s wait: from 0 to 1 takes about 200 steps, so two seconds or a little
// more.
constexpr float kIcePerStep = 0.005f;

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

void setAlpha(GameObject& o, float a) { game::spriteOf(o).color = eng::Color{1, 1, 1, a}; }

}  // namespace

void FridgeShelf::describe(eng::ClassBuilder<FridgeShelf>& b) {
  b.field("arrayIndexCount", &FridgeShelf::arrayIndexCount)
      .field("actualMold1", &FridgeShelf::actualMold1)
      .field("actualMold2", &FridgeShelf::actualMold2)
      .field("molds1", &FridgeShelf::molds1)
      .field("molds2", &FridgeShelf::molds2);
  // Tap buttons and tween completions reach these by name.
  b.message("tapLid", &FridgeShelf::tapLid)
      .message("showMold", &FridgeShelf::showMold)
      .message("dragMold", &FridgeShelf::dragMold)
      .message("nextMold", &FridgeShelf::nextMold)
      .message("tapClose", &FridgeShelf::tapClose)
      .message("startFreezing", &FridgeShelf::startFreezing)
      .message("nextbtn", &FridgeShelf::nextbtn)
      .message("next", &FridgeShelf::next);
}

SoundManager& FridgeShelf::sound() { return SoundManager::current(); }

void FridgeShelf::start() {
  // showMold raises this before using it, so 0 makes the first offer slot 1.
  game::Order::get().fridgeSlot = 0;
  game::showHint("pointer1");
  game::setMainCameraAspect();
  actualMold1->setActive(true);
  molds1->setActive(true);
  actualMold2->setActive(false);
  molds2->setActive(false);

  // The slot case takes the mold's collider and stops its pulse; every offer
  // gives it back as it was.
  GameObject& mold = *actualMold1;
  moldScale_ = mold.transform().localScale();
  if (auto* box = mold.getComponent<eng::BoxCollider>()) {
    moldBoxCenter_ = box->center;
    moldBoxSize_ = box->size;
  }
  eng::RatePopup::get().showIfReady();  // it decides by its own conditions
}

void FridgeShelf::update() { game::forceLandscapeLeft(); }

void FridgeShelf::tapLid() {
  // Off before the tween starts: a second tap during the 0.7 s could run showMold twice and skip a
  // slot.
  game::setTapButtonEnabled("lid", false);
  game::hideHint("pointer1");
  eng::fluent::scale(*eng::find("lid"), {1, 0.3f, 1}, 0.7f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &FridgeShelf::showMold);
}

// Needs i of 0 or more. With molds {4, 12}, index 0 gives 4, index 1 gives 2 because 12 is outside
// 1 to 9, and index 2 gives 3 because the list has ended.
int FridgeShelf::moldAt(int i) const {
  const auto& list = game::Order::get().molds;
  if (i < static_cast<int>(list.size())) {
    const int n = list[static_cast<std::size_t>(i)];
    if (n >= 1 && n <= 9) return n;
  }
  eng::logError("fridge: no mold number at " + std::to_string(i) + ", mold " + std::to_string(i + 1) + " offered");
  return i + 1;
}

eng::Color FridgeShelf::colourAt(int i) const { return game::colourOfOrder(static_cast<std::size_t>(i)); }

void FridgeShelf::showMold() {
  // The first call gives slot 1 with arrayIndexCount 0, the third slot 3 with index 2. The fourth
  // gives 4 and returns before the index is touched, leaving it at 3.
  const int m = ++game::Order::get().fridgeSlot;
  if (m >= 4) {
    readyToClose();
    return;
  }
  game::lineOn();
  sound().PlayLoop(sound().beltSound);
  game::spinGears();

  const int n = moldAt(arrayIndexCount);
  GameObject& mold = *actualMold1;
  game::setResourceSprite(mold, kMoldPath, n);
  game::setResourceSprite(*eng::find("moldMix"), kFillPath, n);
  game::showColouredMold(*eng::find("moldColour"), n, colourAt(arrayIndexCount));
  eng::fluent::localMove(mold, kOffered, 1.5f).ease(eng::Ease::Linear).onComplete(this, &FridgeShelf::dragMold);

  // The slot's mold matches the mold on offer.
  const int k = arrayIndexCount + 1;
  game::setResourceSprite(*eng::find(numbered("mold", k)), kMoldPath, n);
  game::setResourceSprite(*eng::find(numbered("moldMix", k)), kFillPath, n);
  game::showColouredMold(*eng::find(numbered("moldColour", k)), n, colourAt(arrayIndexCount));
  ++arrayIndexCount;
}

void FridgeShelf::readyToClose() {
  eng::logInfo("close the lid");
  // Switched before the button is enabled, so a tap now closes the lid rather than running tapLid
  // again.
  eng::require<TapButton>("lid").TouchUp = "tapClose";
  game::setTapButtonEnabled("lid", true);
  game::showHint("pointer2");
}

void FridgeShelf::dragMold() {
  game::lineOff();
  sound().StopLoop();
  game::stopGears();
  const int m = game::Order::get().fridgeSlot;
  // The slot's collider is switched on once the mold has arrived, not while it travels.
  eng::require<eng::BoxCollider>(numbered("col", m)).setEnabled(true);
  GameObject& mold = *actualMold1;
  giveCollider(mold);
  mold.addComponent<FridgeDrag>();
  mold.addComponent<ScaleBtnEffect>();
}

void FridgeShelf::giveCollider(GameObject& mold) {
  // The first offer still has the scene's collider. Later ones lost it in the slot case, whose
  // removal is done by the time the 1.5 s travel ends.
  if (mold.getComponent<eng::BoxCollider>()) return;
  auto& box = mold.addComponent<eng::BoxCollider>();
  box.center = moldBoxCenter_;
  box.size = moldBoxSize_;
}

// The slot case calls this after hiding the mold and its fill, so position, scale and alpha are
// restored here before the same object is offered again.
void FridgeShelf::nextMold() {
  GameObject& mold = *actualMold1;
  mold.transform().setLocalPosition(kLineStart);
  mold.transform().setLocalScale(moldScale_);  // the pulse was stopped mid-way
  setAlpha(mold, 1);
  if (mold.childCount() > 0) setAlpha(mold.child(0), 1);
  showMold();
}

void FridgeShelf::tapClose() {
  game::setTapButtonEnabled("lid", false);
  game::hideHint("pointer2");
  eng::fluent::scale(*eng::find("lid"), {1, 1, 1}, 0.7f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &FridgeShelf::startFreezing);
}

void FridgeShelf::startFreezing() {
  startSequence(freezing());
  game::playParticles("snow");
}

eng::Sequence FridgeShelf::freezing() {
  co_await eng::wait(0.5);
  for (;;) {
    GameObject& ice = *eng::find("Ice");
    // Read back from the sprite, so the fade starts at whatever alpha the scene gave the ice.
    const float a = game::spriteOf(ice).color.a;
    if (a >= 1) break;
    setAlpha(ice, a + kIcePerStep);
    co_await eng::wait(0.01);
  }
  eng::logInfo("mold freeezed");
  game::stopParticles("snow");
  game::endCue();
  eng::fluent::scale(*eng::find("next"), {1, 1, 1}, 0.5f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &FridgeShelf::nextbtn);
}

void FridgeShelf::nextbtn() {
  GameObject& next = *eng::find("next");
  // An effect already on the button is enabled instead of adding a second one.
  if (auto* arrow = next.getComponent<LeftArrowEffect>())
    arrow->setEnabled(true);
  else
    next.addComponent<LeftArrowEffect>();
}

void FridgeShelf::next() {
  // fridgeSlot is left as it is; start sets it to 0 on the next visit.
  arrayIndexCount = 0;
  eng::RatePopup::get().countEvent();
  eng::loadScene(game::kScenePacking);
}
