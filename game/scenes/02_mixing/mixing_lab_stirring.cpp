// Stirring, the blush-on repair game (welding four cracks, fitting four pipe
// parts), the valves, the camera pan to the machine and the heating.
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/travel_hint.h"
#include "game/scenes/02_mixing/mixing_drag.h"
#include "game/scenes/02_mixing/mixing_lab.h"

using eng::GameObject;
using eng::fluent::RotateMode;

namespace {

// The stirring picture of each product and what fades out while the final
// mixture fades in, in order (the picture last).
constexpr const char* kStirring[4] = {"lipstickmix", "blushonmix", "eyeshadowmix", "nailpolishmix"};
// Indexed by product() - 1, like kStirring, whose picture stands last in each row.
constexpr const char* kFading[4][4] = {
    {"cheminbowl", "greeninbowl", "butter", "lipstickmix"},
    {"cheminbowl", "greeninbowl", "oilinbowl", "blushonmix"},
    {"cheminbowl", "greeninbowl", "oilinbowl", "eyeshadowmix"},
    {"cheminbowl", "greeninbowl", "oilinbowl", "nailpolishmix"},
};
// Alpha change per step of 0.1 seconds: from 0 to 1 takes 34 steps, about 3.4 seconds.
constexpr float kFadeStep = 0.03f;

// Each valve's turn and what follows it.
struct ValveTurn {
  glm::vec3 to;
  RotateMode mode;
  // Runs when the turn has ended, so this table sets the order of the later stages.
  void (MixingLab::*then)();
};
// Valve num uses entry num - 1. The full turns need Beyond360, since 360 degrees is the same
// orientation as 0.
constexpr ValveTurn kValves[4] = {
    {{0, 0, -360}, RotateMode::Beyond360, &MixingLab::camMoves},
    {{0, 0, -74}, RotateMode::Fast, &MixingLab::showPointer3},
    {{0, 0, -360}, RotateMode::Beyond360, &MixingLab::moveNeedle1},
    {{360, 0, 0}, RotateMode::Beyond360, &MixingLab::startPouring},
};

// Part 4 starts last and all four tweens are equally long, so its end, 1.4 seconds in, is the end
// of them all.
constexpr float kPartDelays[4] = {0.1f, 0.3f, 0.5f, 0.7f};

void setAlpha(GameObject& obj, float a) { game::spriteOf(obj).color = eng::Color{1, 1, 1, a}; }
float alphaOf(GameObject& obj) { return game::spriteOf(obj).color.a; }

}  // namespace

// The button is disabled first so that a second tap cannot start a second fade. The stirring
// picture is made opaque here because bowlMixingSteps fades it out again.
void MixingLab::tapStart() {
  game::setTapButtonEnabled("Start", false);
  game::hideHint("pointer1");
  game::playParticles("MixingPar");
  const char* stirring = kStirring[product() - 1];
  setAlpha(*eng::find(stirring), 1);
  game::setAnimatorEnabled(stirring, true);
  sound().PlayLoop(sound().mixSound);
  bowlMixing();
}

void MixingLab::bowlMixing() { startSequence(bowlMixingSteps()); }

// Cross-fades the layers into the final mixture, then branches: blush-on goes through the repair
// game, the other products straight to valve 1.
eng::Sequence MixingLab::bowlMixingSteps() {
  co_await eng::wait(0.5);
  const int p = product();
  eng::ObjectRef mixture = eng::find("finalmixture");
  // No clamping: a faded layer goes on below 0 and stays invisible.
  while (alphaOf(*mixture) < 1) {
    setAlpha(*mixture, alphaOf(*mixture) + kFadeStep);
    // Each layer loses as much alpha as the mixture gains in the same step.
    for (const char* name : kFading[p - 1]) {
      GameObject& layer = *eng::find(name);
      setAlpha(layer, alphaOf(layer) - kFadeStep);
    }
    co_await eng::wait(0.1);
  }
  game::stopParticles("MixingPar");
  game::playParticles("PipePar");
  game::setAnimatorEnabled(kStirring[p - 1], false);
  sound().StopLoop();
  game::successCue();
  if (p != game::kBlushOn) {
    openValve1();
    eng::logInfo("final mixture ready");
    co_return;
  }
  eng::fluent::localMove(*eng::find("minigame"), {-4.96f, 0, 1}, 1.0f)
      .delay(0.3f)
      .ease(eng::Ease::OutBounce)
      .onComplete(this, &MixingLab::showWelder);
  eng::logInfo("starts mini game here");
}

void MixingLab::showWelder() {
  eng::fluent::localMove(*eng::find("weldmachine"), {-8.48f, -1.35f, 1}, 1.0f)
      .ease(eng::Ease::OutBack)
      .onComplete(this, &MixingLab::dragWelder);
}

// The drag is added only after the machine has slid into place, so it cannot be grabbed on the
// way.
void MixingLab::dragWelder() {
  for (int i = 1; i <= 4; ++i) setAlpha(*eng::find("arrw" + std::to_string(i)), 1);
  GameObject& welder = *eng::find("weldmachine");
  welder.addComponent<MixingDrag>();
  welder.addComponent<ScaleBtnEffect>();
  hintNextCrack();
}

// Points the hand from the welder to the lowest-numbered crack still open; with cracks 1 and 2
// healed, that is crack 3. If no crack or no welder is left, the hint ends.
void MixingLab::hintNextCrack() {
  GameObject* welder = eng::findObject("weldmachine");
  // A crack that is gone, or whose target is already being destroyed, does not count as open.
  const auto open = [](GameObject* crack) {
    const auto* target = crack ? crack->getComponent<DropTarget>() : nullptr;
    return target && !target->isDestroying();
  };
  GameObject* next = nullptr;
  for (int k = 1; k <= 4 && !next; ++k)
    if (GameObject* crack = eng::findObject("crack" + std::to_string(k)); open(crack)) next = crack;
  if (!welder || !next) {
    game::endTravelHint();
    return;
  }
  // A crack heals under a held welder: the hand, retargeted, waits for the release.
  const game::TravelHint* now = game::travelHint();
  // Read before the hint is shown anew, so that the held state can be put back afterwards.
  const bool held = now && now->held;
  // Taken at the welder's resting size: it pulses, and the flame with it.
  const GameObject* flame = eng::findObject("Flame");
  // The flame, not the machine's centre, has to meet the crack, so the landing point is shifted by
  // the flame's offset reversed: a flame at (-0.5, 0.2) gives (0.5, -0.2). A flame that is not a
  // direct child of the welder gives no shift.
  const glm::vec3 landing = flame && flame->parent() == welder ? -flame->transform().localPosition() : glm::vec3(0);
  game::showTravelHint(*welder, *next, {landing.x, landing.y, 0});
  if (held) game::holdTravelHint();
}

// Pops up the four pipe parts one after another and makes them draggable when the last has
// arrived.
void MixingLab::showAllParts() {
  for (int k = 1; k <= 4; ++k) {
    auto tween = eng::fluent::scale(*eng::find("part" + std::to_string(k)), {1, 1, 1}, 0.7f)
                     .delay(kPartDelays[k - 1])
                     .ease(eng::Ease::OutElastic);
    if (k == 4) tween.onComplete(this, &MixingLab::dragParts);
  }
}

void MixingLab::dragParts() {
  for (int k = 1; k <= 4; ++k) {
    GameObject& part = *eng::find("part" + std::to_string(k));
    part.addComponent<MixingDrag>();
    part.addComponent<ScaleBtnEffect>();
  }
  hintNextPart();
}

// Each part has its own target, named after it with an "a" added: "part2" belongs to "part2a".
void MixingLab::hintNextPart() {
  hintFirstDraggable("part", 4, [](const GameObject& part) { return part.name() + "a"; });
}

// Shared by all four valves: it locks the tapped valve, hides its pointer, turns it and lets
// kValves choose the next stage. The range check protects both the table index and the object
// names.
void MixingLab::tapValve(int num) {
  if (num < 1 || num > 4) {
    eng::logError("tapValve: no valve " + std::to_string(num));
    return;
  }
  const std::string n = std::to_string(num);
  // Disabled before the turn starts, because a second tap would run the follow-up stage twice.
  game::setTapButtonEnabled("valve" + n, false);
  game::hideHint("pointer_" + n);
  // Valve 1 leads to the camera pan, which ends at x 4.8, so the task is moved to about that x
  // beforehand.
  if (num == 1) eng::find("task")->transform().setLocalPosition({4.75f, 0.04f, 0});
  const ValveTurn& turn = kValves[num - 1];
  eng::fluent::rotate(*eng::find("valve" + n), turn.to, 0.5f, turn.mode)
      .ease(eng::Ease::Linear)
      .onComplete(this, turn.then);
  if (num == 2) sound().PlayEffect(sound().bowlingSound);
}

// Pans along x only; heating starts once the camera has stopped.
void MixingLab::camMoves() {
  game::successCue();
  eng::fluent::localMove(*eng::find("Main Camera"), {4.8f, 0, -10}, 1.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &MixingLab::bowlHeat);
}

void MixingLab::bowlHeat() { startSequence(bowlHeatSteps()); }

// Valve 2 stays locked until the mix has risen past 0.79, about 159 frames from zero at 0.005 per
// frame.
eng::Sequence MixingLab::bowlHeatSteps() {
  co_await eng::wait(0.5);
  eng::ObjectRef mix = eng::find("Lipstick mix");
  // A fixed step per frame, as the machine's gauge was tuned.
  while (game::drawnSize(*mix).y <= 0.79f) {
    game::setDrawnSize(*mix, {2.08f, game::drawnSize(*mix).y + 0.005f});
    co_await game::waitForFrame();
  }
  game::showHint("pointer_2");
  game::setTapButtonEnabled("valve2", true);
}

// Lights the fire after valve 2 has turned and only now unlocks valve 3.
void MixingLab::showPointer3() {
  game::playParticles("fire");
  game::showHint("pointer_3");
  game::setTapButtonEnabled("valve3", true);
}

// The needles turn one after the other, and the end of the second brings in the mold popup.
void MixingLab::moveNeedle1() {
  eng::fluent::rotate(*eng::find("needle1"), {0, 0, -34}, 0.5f, RotateMode::Fast)
      .ease(eng::Ease::Linear)
      .onComplete(this, &MixingLab::moveNeedle2);
}

void MixingLab::moveNeedle2() {
  eng::fluent::rotate(*eng::find("needle2"), {0, 0, -34}, 0.5f, RotateMode::Fast)
      .ease(eng::Ease::Linear)
      .onComplete(this, &MixingLab::showMold);
}
