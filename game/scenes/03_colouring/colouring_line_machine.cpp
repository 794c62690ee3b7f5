// The machine (lipstick, blush-on, eyeshadow): the camera pans to it, the
// carriage "Top" goes over the coloured mold, arm, lever and gripper swing
// down, take the fill, swing back, the carriage goes over the kit slot and
// the gripper sets the fill down. Each step is the completion of the last
// one's tween. After the third mold the kit is packed and "next" offered.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/scenes/03_colouring/colouring_line.h"

using eng::GameObject;
using eng::fluent::RotateMode;

namespace {

constexpr float kSwing = 0.7f;
// The carriage over kit slot 2 and 3; slot 1 is under the pick position.
constexpr float kSlotX[3] = {0.75f, 1.7f, 2.46f};
constexpr float kTopY = 2.3f;

eng::fluent::Tween rotateBy(const char* name, float z) {
  return eng::fluent::rotate(*eng::find(name), {0, 0, z}, kSwing, RotateMode::LocalAxisAdd).ease(eng::Ease::Linear);
}

eng::fluent::Tween swingTo(const char* name, float z) {
  return eng::fluent::localRotate(*eng::find(name), {0, 0, z}, kSwing, RotateMode::Fast).ease(eng::Ease::Linear);
}

void setColor(const std::string& name, eng::Color c) { game::spriteOf(*eng::find(name)).color = c; }

}  // namespace

void ColouringLine::moldRePos() {
  game::lineOff();
  eng::fluent::localMove(*eng::find("Main Camera"), {4.8f, 0, -10}, 2)
      .ease(eng::Ease::Linear)
      .onComplete(this, &ColouringLine::moveMachine1);
}

void ColouringLine::moveMachine1() {
  sound().PlayLoop(sound().robotSound);
  eng::fluent::localMove(*eng::find("Top"), {kSlotX[0], kTopY, 0}, 1)
      .ease(eng::Ease::Linear)
      .onComplete(this, &ColouringLine::moveMachine1Parts);
}

void ColouringLine::moveMachine1Parts() {
  rotateBy("machine1", -40.44f).onComplete(this, &ColouringLine::machine1part1);
}

void ColouringLine::machine1part1() { rotateBy("LeverMach", 12.79f).onComplete(this, &ColouringLine::machine1part2); }

void ColouringLine::machine1part2() { rotateBy("Placer", 25.2f).onComplete(this, &ColouringLine::pickMold); }

void ColouringLine::pickMold() {
  GameObject& placer = *eng::find("Placer");
  GameObject& fill = *eng::find("colorMold");
  if (!placerHomeKnown_) {
    placerHomeKnown_ = true;
    placerHome_ = placer.transform().localPosition();
  }
  fillScale_ = fill.transform().localScale();
  fillAngles_ = fill.transform().localEulerAngles();
  fill.setParent(&placer);
  machineArm();
}

void ColouringLine::machineArm() { swingTo("machine1", 0).onComplete(this, &ColouringLine::LeverPos); }

void ColouringLine::LeverPos() { swingTo("LeverMach", 79.3f).onComplete(this, &ColouringLine::PlacerPos); }

void ColouringLine::PlacerPos() { swingTo("Placer", -79.3f).onComplete(this, &ColouringLine::positionTop); }

void ColouringLine::positionTop() {
  if (arrayIndexCount <= 0) {
    placeMold();  // slot 1 lies under the pick position
    return;
  }
  const float x = kSlotX[arrayIndexCount >= 2 ? 2 : 1];
  eng::fluent::localMove(*eng::find("Top"), {x, kTopY, 0}, 1)
      .ease(eng::Ease::Linear)
      .onComplete(this, &ColouringLine::placeMold);
}

void ColouringLine::placeMold() {
  sound().StopLoop();
  eng::fluent::localMove(*eng::find("Placer"), {-0.86f, 0.03f, 0}, kSwing)
      .ease(eng::Ease::Linear)
      .onComplete(this, &ColouringLine::moldPlaced);
}

// The fill goes back into the empty mold, which waits off the line, and the
// machine swings back to its start pose. The gripper also rises back to where
// it took the first fill and the fill keeps its own upright pose, so the
// next mold is picked and set down the same way.
void ColouringLine::resetMachine() {
  GameObject& fill = *eng::find("colorMold");
  fill.setParent(&*actualMold1);
  actualMold1->transform().setLocalPosition({-11.23f, -1.9f, 0});
  fill.transform().setLocalPosition({0, 0.06f, 0});
  fill.transform().setLocalEulerAngles(fillAngles_);
  fill.transform().setLocalScale(fillScale_);
  for (const char* part : {"machine1", "LeverMach", "Placer"})
    eng::fluent::localRotate(*eng::find(part), {0, 0, 0}, 0.1f, RotateMode::Fast);
  if (placerHomeKnown_) eng::fluent::localMove(*eng::find("Placer"), placerHome_, 0.1f);
}

void ColouringLine::moldPlaced() {
  if (arrayIndexCount >= 2) {
    eng::logInfo("scene completed");
    eng::fluent::localMove(*eng::find("Top"), {0.74f, kTopY, 0}, kSwing)
        .ease(eng::Ease::Linear)
        .onComplete(this, &ColouringLine::showKitPack);
    if (arrayIndexCount == 2) {
      setColor("shape3", game::Order::get().lastColour);
      setColor("moldShape3", eng::Color::clear());
      setColor("colorMold", eng::Color::clear());
    }
    resetMachine();
    game::lineOff();
    // The line has stopped, so its gears stand still too. The scene has one
    // gear group; the lab's belt gears are another scene's.
    game::stopGears();
    ++arrayIndexCount;
    return;
  }
  const std::string slot = std::to_string(arrayIndexCount + 1);
  eng::logInfo("mold pos");
  game::cheerUp();
  game::hitBurst();
  setColor("colorMold", eng::Color::clear());
  setColor("moldMix", eng::Color::white());
  setColor("shape" + slot, game::Order::get().lastColour);
  setColor("moldShape" + slot, eng::Color::clear());
  resetMachine();
  eng::fluent::localMove(*eng::find("Main Camera"), {-4.8f, 0, -10}, 2)
      .delay(0.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &ColouringLine::sceneStart);
  ++arrayIndexCount;  // at once: the start after the pan prepares the next mold
}

void ColouringLine::showKitPack() {
  game::showHint("pointer");
  game::setTapButtonEnabled("Btn", true);
}

void ColouringLine::tapPackBtn() {
  game::hideHint("pointer");
  game::setTapButtonEnabled("Btn", false);
  GameObject& btn = *eng::find("Btn");
  game::spriteOf(btn).flipY = false;
  game::lineOn();
  sound().PlayEffect(sound().beltSound);
  game::spinGears();
  eng::fluent::localMove(*eng::find("lipstickKit" + std::to_string(product())), {6.37f, -1.97f, -10}, 2)
      .delay(0.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &ColouringLine::kitOut);
}

void ColouringLine::kitOut() {
  eng::fluent::localMove(*eng::find("kitPack" + std::to_string(product())), {11.5f, -1.97f, 0}, 2)
      .ease(eng::Ease::Linear)
      .onComplete(this, &ColouringLine::shownext);
}

void ColouringLine::shownext() {
  sound().StopLoop();
  game::lineOff();
  game::stopGears();
  game::spriteOf(*eng::find("Btn")).flipY = true;
  eng::fluent::scale(*eng::find("next"), {1, 1, 1}, 0.5f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &ColouringLine::nextbtn);
  game::endCue();
}
