// The molds: the popup with nine molds, the choice of three on the belt, each
// chosen mold brought to the filler, filled through valve 4 and sent on, and
// the end of the scene.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/travel_hint.h"
#include "game/scenes/02_mixing/mixing_drag.h"
#include "game/scenes/02_mixing/mixing_lab.h"

using eng::GameObject;

namespace {

// The sprites of mold number n: molds for products 1-3, bottles for nail polish.
struct MoldLook {
  // The two paths are prefixes completed by the mold number; mixtureObject is the name of a scene
  // object.
  const char* mold;
  const char* mixture;
  const char* mixtureObject;
};
constexpr MoldLook kMolds = {"s1_Lipstick/Lipstick Mixing/mold", "s1_Lipstick/Lipstick Mixing/fill", "moldMix1"};
constexpr MoldLook kBottles = {"s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold",
                               "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/fill", "moldMix2"};

// The three stops share one height, so a mold travels straight along the belt: 3.76, then 7.9,
// then 12.
constexpr glm::vec3 kMoldStart = {3.76f, -1.9f, 0};
constexpr glm::vec3 kAtFiller = {7.9f, -1.9f, 0};
constexpr glm::vec3 kMoldGone = {12, -1.9f, 0};

// Bottle 3's fill is wider and sits further right.
bool wideFill(GameObject& mix) { return game::spriteOf(mix).spriteName() == "fill3"; }
// Decided by the sprite currently set, so the mold's sprites must be assigned before this is
// asked.
float fillWidth(GameObject& mix) { return wideFill(mix) ? 0.88f : 0.66f; }

void setAlpha(GameObject& obj, float a) { game::spriteOf(obj).color = eng::Color{1, 1, 1, a}; }

}  // namespace

// Follows the second needle's turn; the molds become draggable only once the popup has finished
// sliding in.
void MixingLab::showMold() {
  sound().PlayEffect(sound().whistle);
  eng::fluent::localMove(*eng::find("Popup"), {5.5f, 0, 0}, 1.2f)
      .ease(eng::Ease::OutBounce)
      .onComplete(this, &MixingLab::dragMolds);
}

// Makes all nine molds draggable and pulsing, then opens the belt to receive them.
void MixingLab::dragMolds() {
  for (int i = 1; i <= 9; ++i) {
    GameObject& mold = *eng::find("mold" + std::to_string(i));
    mold.addComponent<MixingDrag>();
    // The base scale is set before the tween reads it, so the pulse swings x between 0.9 and 0.8
    // and y between 0.9 and 0.95.
    mold.transform().setLocalScale({0.9f, 0.9f, 1});
    eng::hashed::scaleTo(mold, {.x = 0.8f,
                                .y = 0.95f,
                                .time = 0.5f,
                                .easing = eng::Ease::OutElastic,
                                .loop = eng::hashed::LoopType::PingPong});
  }
  eng::require<DropTarget>("beltCol").setEnabled(true);
  game::setAnimatorEnabled("Lines2", true);
  game::spinGears("gears2");
  hintNextMold();
}

// All nine molds share one target, so the function ignores which mold it is given.
void MixingLab::hintNextMold() {
  hintFirstDraggable("mold", 9, [](const GameObject&) { return std::string("beltCol"); });
}

// Head of the filling loop, entered again from rePosMold after each mold. arrayIndexCount runs
// through 0, 1 and 2 for the three molds, and at 3 the scene ends.
void MixingLab::showMoldsToFill() {
  game::stopGears("gears2");
  game::setAnimatorEnabled("Lines2", false);
  if (arrayIndexCount > 2) {
    endScene();
    return;
  }
  if (arrayIndexCount >= static_cast<int>(game::Order::get().molds.size())) {
    // The belt could not read a mold's number; finish with what was filled.
    eng::logError("mold " + std::to_string(arrayIndexCount + 1) + " has no number on the list");
    endScene();
    return;
  }
  // The list position and the mold number differ: with a list of 5, 2, 9 and a count of 1, n is 2,
  // and the sprites numbered 2 are loaded.
  const int n = game::Order::get().molds[static_cast<std::size_t>(arrayIndexCount)];
  const MoldLook& look = product() == game::kNailPolish ? kBottles : kMolds;
  GameObject& mold = actualMold();
  game::setResourceSprite(mold, look.mold, n);
  game::setResourceSprite(*eng::find(look.mixtureObject), look.mixture, n);
  // Grows the mold into view; rePosMold leaves it at scale zero for the next round.
  eng::fluent::scale(mold, {1, 1, 1}, 1.0f).ease(eng::Ease::OutElastic).onComplete(this, &MixingLab::moveMoldToFiller);
  // Counted when the mold is taken, not when it is full, so the next call already looks at the
  // following entry.
  ++arrayIndexCount;
}

// The belt runs for the length of the slide and is stopped by waitForFillValve.
void MixingLab::moveMoldToFiller() {
  game::lineOn();
  sound().PlayEffect(sound().beltSound);
  eng::fluent::localMove(actualMold(), kAtFiller, 1.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &MixingLab::waitForFillValve);
}

// The valve is enabled only when the mold stands at the filler. Tapping it runs tapValve(4), which
// disables it again and goes on to startPouring.
void MixingLab::waitForFillValve() {
  game::lineOff();
  game::showHint("pointer_4");
  game::setTapButtonEnabled("valve4", true);
}

void MixingLab::startPouring() {
  game::playParticles("mixPar");
  pourIntoMold();
}

void MixingLab::pourIntoMold() { startSequence(moldFillSteps()); }

// Bottles fill by growing in height, molds by fading in. From empty, a bottle needs about 163
// frames (0.81 / 0.005) and a mold 112 (1 / 0.009, rounded up), so the duration depends on the
// frame rate.
eng::Sequence MixingLab::moldFillSteps() {
  co_await eng::wait(0.5);
  // Both fills take a fixed step per frame.
  if (product() == game::kNailPolish) {
    eng::ObjectRef mix = eng::find("moldMix2");
    while (game::drawnSize(*mix).y <= 0.81f) {
      const bool wide = wideFill(*mix);
      // Bottle 3 needs its own offset as well as its own width; both come from the sprite's name.
      mix->transform().setLocalPosition({wide ? 0.1f : -0.017f, -0.56f, 0});
      game::setDrawnSize(*mix, {fillWidth(*mix), game::drawnSize(*mix).y + 0.005f});
      co_await game::waitForFrame();
    }
  } else {
    eng::ObjectRef mix = eng::find("moldMix1");
    while (game::spriteOf(*mix).color.a < 1) {
      setAlpha(*mix, game::spriteOf(*mix).color.a + 0.009f);
      co_await game::waitForFrame();
    }
  }
  game::stopParticles("mixPar");
  eng::logInfo("mold filled with mixture");
  game::successCue();
  // The belt is not stopped when the mold leaves: it runs on until waitForFillValve stops it for
  // the next mold, or nextbtn after the last.
  game::lineOn();
  eng::fluent::localMove(actualMold(), kMoldGone, 1.2f)
      .delay(0.5f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &MixingLab::rePosMold);
}

// Empties the mixture, hides the mold and puts it back at the start, so one object serves all
// three rounds. Without the emptying, the loop in moldFillSteps would end at once and the next
// mold would arrive already full.
void MixingLab::rePosMold() {
  if (product() == game::kNailPolish) {
    eng::logInfo("show");
    GameObject& mix = *eng::find("moldMix2");
    game::setDrawnSize(mix, {fillWidth(mix), 0});
  } else {
    setAlpha(*eng::find("moldMix1"), 0);
  }
  GameObject& mold = actualMold();
  // Shrunk to nothing before it is moved, so the jump back along the belt is not seen.
  mold.transform().setLocalScale({0, 0, 0});
  mold.transform().setLocalPosition(kMoldStart);
  showMoldsToFill();
}

// Scales up the next button; the end cue does not wait for that tween, while nextbtn does.
void MixingLab::endScene() {
  eng::fluent::scale(*eng::find("next"), {1, 1, 1}, 0.5f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &MixingLab::nextbtn);
  eng::logInfo("scene completed");
  game::endCue();
  sound().StopLoop();
}

void MixingLab::nextbtn() {
  game::lineOff();
  GameObject& next = *eng::find("next");
  // An effect that is already there is switched on again, so the button does not get a second one.
  if (auto* arrow = next.getComponent<LeftArrowEffect>())
    arrow->setEnabled(true);
  else
    next.addComponent<LeftArrowEffect>();
}

void MixingLab::next() { eng::loadScene(game::kSceneMoldColoring); }
