/*
 * Puts three molds into the fridge and freezes them. Tapping the lid starts showMold, which raises
 * the shared fridgeSlot, dresses the one travelling mold and the matching slot with the next mold
 * number and sends the mold along the line. dragMold then makes it draggable and switches on that
 * slot's collider. nextMold restores the mold and calls showMold again, until the fourth turn
 * rebinds the lid to closing. Closing runs the freezing sequence, and next loads the packing
 * scene.
 */
#include "game/scenes/production/s4_fridge.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_manager.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/scenes/production/s1_lipstick.h"
#include "game/scenes/production/s4_drag.h"

using eng::GameObject;

namespace {

constexpr const char* kMoldPath = "s1_Lipstick/Lipstick Mixing/mold";
constexpr const char* kFillPath = "s1_Lipstick/Lipstick Mixing/fill";
constexpr glm::vec3 kOffered = {-0.09f, -1.9f, 0};
constexpr glm::vec3 kLineStart = {-11, -1.9f, 0};
// From alpha 0 this takes about 200 steps; with 0.01 s between them the ice needs roughly 2 s or
// more to become opaque.
constexpr float kIcePerStep = 0.005f;

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

void setAlpha(GameObject& o, float a) { game::spriteOf(o).color = eng::Color{1, 1, 1, a}; }

}  // namespace

void s4_Fridge::describe(eng::ClassBuilder<s4_Fridge>& b) {
  b.field("arrayIndexCount", &s4_Fridge::arrayIndexCount)
      .field("actualMold1", &s4_Fridge::actualMold1)
      .field("actualMold2", &s4_Fridge::actualMold2)
      .field("molds1", &s4_Fridge::molds1)
      .field("molds2", &s4_Fridge::molds2);
  // Tap buttons and tween completions reach these by name.
  b.message("tapLid", &s4_Fridge::tapLid)
      .message("showMold", &s4_Fridge::showMold)
      .message("dragMold", &s4_Fridge::dragMold)
      .message("nextMold", &s4_Fridge::nextMold)
      .message("tapClose", &s4_Fridge::tapClose)
      .message("startFreezing", &s4_Fridge::startFreezing)
      .message("nextbtn", &s4_Fridge::nextbtn)
      .message("next", &s4_Fridge::next);
}

SoundManager& s4_Fridge::sound() { return SoundManager::current(); }

void s4_Fridge::start() {
  // showMold raises the slot before using it, so the first mold goes to slot 1.
  game::Order::instance().fridgeSlot = 0;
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

void s4_Fridge::update() { game::forceLandscapeLeft(); }

void s4_Fridge::tapLid() {
  // Off during the tween so that a second tap cannot start another showMold and skip a slot.
  game::setTapButtonEnabled("lid", false);
  game::hideHint("pointer1");
  eng::fluent::scale(*eng::find("lid"), {1, 0.3f, 1}, 0.7f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s4_Fridge::showMold);
}

// Gives the mold number at i if it is from 1 to 9. Otherwise it logs and falls back to i + 1: with
// a list of one entry, i = 1 offers mold 2, so the scene can go on without a full list.
int s4_Fridge::moldAt(int i) const {
  const auto& list = game::Order::instance().molds;
  if (i < static_cast<int>(list.size())) {
    const int n = list[static_cast<std::size_t>(i)];
    if (n >= 1 && n <= 9) return n;
  }
  eng::logError("fridge: no mold number at " + std::to_string(i) + ", mold " + std::to_string(i + 1) + " offered");
  return i + 1;
}

void s4_Fridge::showMold() {
  const int m = ++game::Order::instance().fridgeSlot;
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
  eng::fluent::localMove(mold, kOffered, 1.5f).ease(eng::Ease::Linear).onComplete(this, &s4_Fridge::dragMold);

  // The slot's mold matches the mold on offer.
  const int k = arrayIndexCount + 1;
  // arrayIndexCount counts from 0 and the slots from 1: on the second turn index 1 picks the
  // sprites for mold2 and moldMix2.
  game::setResourceSprite(*eng::find(numbered("mold", k)), kMoldPath, n);
  game::setResourceSprite(*eng::find(numbered("moldMix", k)), kFillPath, n);
  ++arrayIndexCount;
}

void s4_Fridge::readyToClose() {
  eng::logInfo("close the lid");
  // The same button opens and closes the lid, so its handler is switched before it is enabled
  // again.
  eng::require<TapButton>("lid").TouchUp = "tapClose";
  game::setTapButtonEnabled("lid", true);
  game::showHint("pointer2");
}

void s4_Fridge::dragMold() {
  game::lineOff();
  sound().StopLoop();
  game::stopGears();
  const int m = game::Order::instance().fridgeSlot;
  // Just the slot in turn gets its collider switched on here: col1 for the first mold, col2 for
  // the second.
  eng::require<eng::BoxCollider>(numbered("col", m)).setEnabled(true);
  GameObject& mold = *actualMold1;
  giveCollider(mold);
  mold.addComponent<s4_drag>();
  mold.addComponent<ScaleBtnEffect>();
}

void s4_Fridge::giveCollider(GameObject& mold) {
  // A collider still present is kept as it is; otherwise the new one gets the center and size that
  // start saved.
  if (mold.getComponent<eng::BoxCollider>()) return;
  auto& box = mold.addComponent<eng::BoxCollider>();
  box.center = moldBoxCenter_;
  box.size = moldBoxSize_;
}

void s4_Fridge::nextMold() {
  GameObject& mold = *actualMold1;
  // Back to the start of the line before showMold, whose tween runs from wherever the mold stands.
  mold.transform().setLocalPosition(kLineStart);
  mold.transform().setLocalScale(moldScale_);  // the pulse was stopped mid-way
  setAlpha(mold, 1);
  if (mold.childCount() > 0) setAlpha(mold.child(0), 1);
  showMold();
}

void s4_Fridge::tapClose() {
  game::setTapButtonEnabled("lid", false);
  game::hideHint("pointer2");
  eng::fluent::scale(*eng::find("lid"), {1, 1, 1}, 0.7f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s4_Fridge::startFreezing);
}

void s4_Fridge::startFreezing() {
  startSequence(freezing());
  game::playParticles("snow");
}

eng::Sequence s4_Fridge::freezing() {
  co_await eng::wait(0.5);
  for (;;) {
    GameObject& ice = *eng::find("Ice");
    // The alpha is read back from the sprite each round, so the sprite itself holds the progress
    // and ice already at 1 ends the loop at once.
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
      .onComplete(this, &s4_Fridge::nextbtn);
}

void s4_Fridge::nextbtn() {
  GameObject& next = *eng::find("next");
  if (auto* arrow = next.getComponent<LeftArrowEffect>())
    arrow->setEnabled(true);
  else
    next.addComponent<LeftArrowEffect>();
}

void s4_Fridge::next() {
  arrayIndexCount = 0;
  eng::RatePopup::get().countEvent();
  eng::loadScene(game::kScenePacking);
}
