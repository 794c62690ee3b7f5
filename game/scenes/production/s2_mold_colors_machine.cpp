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
#include "game/scenes/production/s2_mold_colors.h"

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

void s2_MoldColors::moldRePos() {
  game::lineOff();
  eng::fluent::localMove(*eng::find("Main Camera"), {4.8f, 0, -10}, 2)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s2_MoldColors::moveMachine1);
}

void s2_MoldColors::moveMachine1() {
  sound().PlayLoop(sound().robotSound);
  eng::fluent::localMove(*eng::find("Top"), {kSlotX[0], kTopY, 0}, 1)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s2_MoldColors::moveMachine1Parts);
}

void s2_MoldColors::moveMachine1Parts() {
  rotateBy("machine1", -40.44f).onComplete(this, &s2_MoldColors::machine1part1);
}

void s2_MoldColors::machine1part1() { rotateBy("LeverMach", 12.79f).onComplete(this, &s2_MoldColors::machine1part2); }

void s2_MoldColors::machine1part2() { rotateBy("Placer", 25.2f).onComplete(this, &s2_MoldColors::pickMold); }

void s2_MoldColors::pickMold() {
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

void s2_MoldColors::machineArm() { swingTo("machine1", 0).onComplete(this, &s2_MoldColors::LeverPos); }

void s2_MoldColors::LeverPos() { swingTo("LeverMach", 79.3f).onComplete(this, &s2_MoldColors::PlacerPos); }

void s2_MoldColors::PlacerPos() { swingTo("Placer", -79.3f).onComplete(this, &s2_MoldColors::positonTop); }

void s2_MoldColors::positonTop() {
  if (arrayIndexCount <= 0) {
    placeMold();  // slot 1 lies under the pick position
    return;
  }
  const float x = kSlotX[arrayIndexCount >= 2 ? 2 : 1];
  eng::fluent::localMove(*eng::find("Top"), {x, kTopY, 0}, 1)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s2_MoldColors::placeMold);
}

void s2_MoldColors::placeMold() {
  sound().StopLoop();
  eng::fluent::localMove(*eng::find("Placer"), {-0.86f, 0.03f, 0}, kSwing)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s2_MoldColors::moldPlaced);
}

// The fill goes back into the empty mold, which waits off the line, and the
// machine swings back to its start pose. The gripper also rises back to where
// it took the first fill and the fill keeps its own upright pose, so the
// next mold is picked and set down the same way.
void s2_MoldColors::resetMachine() {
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

void s2_MoldColors::moldPlaced() {
  if (arrayIndexCount >= 2) {
    eng::logInfo("scene completed");
    eng::fluent::localMove(*eng::find("Top"), {0.74f, kTopY, 0}, kSwing)
        .ease(eng::Ease::Linear)
        .onComplete(this, &s2_MoldColors::showKitPack);
    if (arrayIndexCount == 2) {
      setColor("shape3", game::Order::instance().lastColour);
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
  setColor("shape" + slot, game::Order::instance().lastColour);
  setColor("moldShape" + slot, eng::Color::clear());
  resetMachine();
  eng::fluent::localMove(*eng::find("Main Camera"), {-4.8f, 0, -10}, 2)
      .delay(0.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s2_MoldColors::sceneStart);
  ++arrayIndexCount;  // at once: the start after the pan prepares the next mold
}

void s2_MoldColors::showKitPack() {
  game::showHint("pointer");
  game::setTapButtonEnabled("Btn", true);
}

void s2_MoldColors::tapPackBtn() {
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
      .onComplete(this, &s2_MoldColors::kitOut);
}

void s2_MoldColors::kitOut() {
  eng::fluent::localMove(*eng::find("kitPack" + std::to_string(product())), {11.5f, -1.97f, 0}, 2)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s2_MoldColors::shownext);
}

void s2_MoldColors::shownext() {
  sound().StopLoop();
  game::lineOff();
  game::stopGears();
  game::spriteOf(*eng::find("Btn")).flipY = true;
  eng::fluent::scale(*eng::find("next"), {1, 1, 1}, 0.5f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &s2_MoldColors::nextbtn);
  game::endCue();
}
