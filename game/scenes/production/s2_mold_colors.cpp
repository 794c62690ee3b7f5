/*
 * Colours three molds or bottles one after another. sceneStart is the entry for each mold: it
 * makes sure that a product and three mold numbers exist, then brings the mold or bottle onto the
 * line with the colour buttons off. showBtns offers the buttons on arrival, and tapBtn records the
 * colour in the shared Order and starts the pour. For molds the machine steps carry the fill to
 * the kit, raise arrayIndexCount and, after the first two, come back to sceneStart, so that index
 * decides the sprites, the kit slot and whether the colour list is emptied.
 */
#include "game/scenes/production/s2_mold_colors.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_manager.h"
#include "game/frame/loading_bar.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/scenes/production/s1_lipstick.h"

using eng::GameObject;

namespace {

// The six colour buttons, in button order.
constexpr eng::Color kColors[6] = {
    {1, 0.7f, 0.4f, 1}, {1, 0.3f, 0.7f, 1},    {1, 0.2f, 0.9f, 1},
    {1, 0.1f, 0.1f, 1}, {0.2f, 0.3f, 0.9f, 1}, {0.9f, 0.9f, 0.3f, 1},
};

// Base paths that are passed to setResourceSprite together with the mold number, so the sprites of
// one mold share that number across the folders.
constexpr const char* kMoldPath = "s1_Lipstick/Lipstick Mixing/mold";
constexpr const char* kFillPath = "s1_Lipstick/Lipstick Mixing/fill";
constexpr const char* kColorPath = "s1_Lipstick/Lipstick Mixing/color";
constexpr const char* kShapePath = "s2_MoldColors/Kits/Lipstick Kit/Moulds/shape";
constexpr const char* kBottlePath = "s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold";
constexpr const char* kPolishPath = "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/fill";
constexpr const char* kPolishColorPath = "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/color";

constexpr glm::vec3 kMoldOnLine = {-5, -1.9f, 0};
constexpr glm::vec3 kBottleOnLine = {-4.91f, -1.9f, 0};

}  // namespace

void s2_MoldColors::describe(eng::ClassBuilder<s2_MoldColors>& b) {
  b.field("arrayIndexCount", &s2_MoldColors::arrayIndexCount)
      .field("lipstickKit1", &s2_MoldColors::lipstickKit1)
      .field("lipstickKit2", &s2_MoldColors::lipstickKit2)
      .field("lipstickKit3", &s2_MoldColors::lipstickKit3)
      .field("lipstickKit4", &s2_MoldColors::lipstickKit4)
      .field("actualMold1", &s2_MoldColors::actualMold1)
      .field("actualMold2", &s2_MoldColors::actualMold2)
      .field("nailPolishCount", &s2_MoldColors::nailPolishCount)
      .field("isOk", &s2_MoldColors::isOk)
      .field("Obj", &s2_MoldColors::Obj)
      .field("checkAd", &s2_MoldColors::checkAd)
      .field("adCalled", &s2_MoldColors::adCalled);
  // Tap buttons and tween completions reach these by name.
  b.message("showBtns", &s2_MoldColors::showBtns)
      .message("tapBtn", &s2_MoldColors::tapBtn)
      .message("moldColorFill", &s2_MoldColors::moldColorFill)
      .message("nailpolishMoldPos", &s2_MoldColors::nailpolishMoldPos)
      .message("nailPolishEners", &s2_MoldColors::nailPolishEners)
      .message("nextbtn", &s2_MoldColors::nextbtn)
      .message("next", &s2_MoldColors::next)
      .message("reFillColor", &s2_MoldColors::reFillColor)
      .message("moldRePos", &s2_MoldColors::moldRePos)
      .message("moveMachine1", &s2_MoldColors::moveMachine1)
      .message("moveMachine1Parts", &s2_MoldColors::moveMachine1Parts)
      .message("machine1part1", &s2_MoldColors::machine1part1)
      .message("machine1part2", &s2_MoldColors::machine1part2)
      .message("pickMold", &s2_MoldColors::pickMold)
      .message("machineArm", &s2_MoldColors::machineArm)
      .message("LeverPos", &s2_MoldColors::LeverPos)
      .message("PlacerPos", &s2_MoldColors::PlacerPos)
      .message("positonTop", &s2_MoldColors::positonTop)
      .message("placeMold", &s2_MoldColors::placeMold)
      .message("moldPlaced", &s2_MoldColors::moldPlaced)
      .message("showKitPack", &s2_MoldColors::showKitPack)
      .message("tapPackBtn", &s2_MoldColors::tapPackBtn)
      .message("kitOut", &s2_MoldColors::kitOut)
      .message("shownext", &s2_MoldColors::shownext);
}

int s2_MoldColors::product() { return game::Order::instance().product; }

SoundManager& s2_MoldColors::sound() { return SoundManager::current(); }

bool s2_MoldColors::bottles() { return product() == game::kNailPolish; }

// The index is held at 2 because arrayIndexCount goes on to 3 once the third mold is placed; a
// count of 3 still gives the third number. The list needs three entries, which ensureMoldList
// provides.
int s2_MoldColors::moldNo() const {
  return game::Order::instance().molds[static_cast<std::size_t>(std::min(arrayIndexCount, 2))];
}

void s2_MoldColors::start() { sceneStart(); }

// Keeps arrayIndexCount, so a call by name prepares the mold that is next in turn and does not
// start the visit over.
void s2_MoldColors::reFillColor() { sceneStart(); }

void s2_MoldColors::update() {
  game::forceLandscapeLeft();
  game::LoadingBar::step(isOk, adCalled, true, [this] {
    Obj->setActive(false);
    isOk = false;
  });
}

// The scene tables are indexed by product and mold; a scene entered on its
// own (without the lab) runs lipstick with molds it picks itself.
void s2_MoldColors::ensureMoldList() {
  auto& order = game::Order::instance();
  if (order.ensureProduct(game::kNailPolish)) eng::logInfo("no product chosen: the scene runs lipstick");
  // Read before the list is filled up, so that the error reports the size it came with.
  const std::size_t had = order.molds.size();
  if (order.ensureThreeMolds())
    eng::logError("the mold list holds " + std::to_string(had) + " molds: made up to three");
}

void s2_MoldColors::sceneStart() {
  game::setMainCameraAspect();
  // Cleared on first use, so the loading bar does not begin again when sceneStart returns for the
  // second and third mold.
  if (checkAd) {
    checkAd = false;
    game::LoadingBar::begin(isOk, Obj);
  }
  // Comes before the lookups below: the kit table is indexed by the product and moldNo reads the
  // mold list.
  ensureMoldList();
  // Later passes have an index of 1 or more and so keep the colours already chosen in this visit.
  if (arrayIndexCount == 0) game::Order::instance().colours.clear();
  if (!bottles()) {
    // Three entries are enough because nail polish is kept out by the test above; product 3 reads
    // index 2.
    const eng::ObjectRef* kits[3] = {&lipstickKit1, &lipstickKit2, &lipstickKit3};
    (*kits[product() - 1])->setActive(true);
    actualMold1->setActive(true);
    actualMold2->setActive(false);
  }
  game::setTapButtonEnabled("Btn", false);
  if (bottles())
    startBottle();
  else
    startMold();
}

void s2_MoldColors::startBottle() {
  actualMold1->setActive(false);
  actualMold2->setActive(true);
  // Offered only when the bottle has arrived: a tap during the slide would
  // start a pour that the arrival's showBtns then lets a second tap double.
  disableColorButtons();
  const int n = moldNo();
  game::setResourceSprite(*actualMold2, kBottlePath, n);
  GameObject& polish = *actualMold2->children().at(0);
  if (game::spriteOf(*actualMold2).spriteName() == "mold3") polish.transform().setLocalPosition({0.09f, -0.56f, 0});
  if (arrayIndexCount <= 2) {
    game::setResourceSprite(*eng::find("moldMix"), kPolishPath, n);
    game::setResourceSprite(*eng::find("colorMold"), kPolishColorPath, n);
    game::spriteOf(polish).color = eng::Color::white();
  }
  eng::fluent::localMove(*actualMold2, kBottleOnLine, 1.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s2_MoldColors::showBtns);
}

void s2_MoldColors::startMold() {
  const int n = moldNo();
  game::setResourceSprite(*actualMold1, kMoldPath, n);
  game::setResourceSprite(*eng::find("moldMix"), kFillPath, n);
  game::setResourceSprite(*eng::find("colorMold"), kColorPath, n);
  // Slots are named from 1: index 1 gives slot 2 and so moldShape2 and shape2. The cap keeps a
  // count of 3 on slot 3.
  const std::string slot = std::to_string(std::min(arrayIndexCount, 2) + 1);
  GameObject& shape = *eng::find("moldShape" + slot);
  game::setResourceSprite(shape, kShapePath, n);
  game::setResourceSprite(*eng::find("shape" + slot), kColorPath, n);
  // The empty shape stays visible in the kit until moldPlaced clears it and tints the slot's fill
  // in its place.
  game::spriteOf(shape).color = eng::Color::white();
  game::lineOn();
  disableColorButtons();
  game::spinGears();
  eng::fluent::localMove(*actualMold1, kMoldOnLine, 1.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s2_MoldColors::showBtns);
}

void s2_MoldColors::disableColorButtons() {
  for (int i = 1; i <= 6; ++i) game::setTapButtonEnabled("Button" + std::to_string(i), false);
}

// Completion of the arrival tween for both molds and bottles; it also halts the gears and the line
// that startMold set going.
void s2_MoldColors::showBtns() {
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    game::setTapButtonEnabled("Button" + n, true);
    game::showHint("pointer_" + n);
  }
  game::stopGears();
  game::lineOff();
}

void s2_MoldColors::tapBtn(int num) {
  // A binding with another number would leave the child with no button at
  // all; it is reported and the buttons stay as they are.
  if (num < 1 || num > 6) {
    eng::logError("tapBtn: no colour button " + std::to_string(num));
    return;
  }
  // The six buttons go off before anything is recorded, so one offer adds one colour to the list.
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    game::setTapButtonEnabled("Button" + n, false);
    game::hideHint("pointer_" + n);
  }
  game::Order::instance().lastColourButton = num;
  auto& par = eng::require<eng::ParticleSystem>("moldPar");
  par.sortingOrder = bottles() ? 4 : 8;
  const eng::Color c = kColors[num - 1];
  par.startColor = c;
  // The colour is set with alpha 0: the fill has its tint but stays invisible at this point.
  game::spriteOf(*eng::find("colorMold")).color = {c.r, c.g, c.b, 0};
  game::Order::instance().lastColour = c;
  game::Order::instance().colours.push_back(c);
  par.play();
  moldColorFill();
}

void s2_MoldColors::moldColorFill() { startSequence(moldColorFillSteps()); }

void s2_MoldColors::nailPolishEners() {
  showBtns();
  game::successCue();
}

void s2_MoldColors::nextbtn() {
  GameObject& next = *eng::find("next");
  // An arrow effect from an earlier call is switched on again, so a repeated call does not add a
  // second one.
  if (auto* arrow = next.getComponent<LeftArrowEffect>())
    arrow->setEnabled(true);
  else
    next.addComponent<LeftArrowEffect>();
}

void s2_MoldColors::next() {
  // Back at 0, the index makes the next sceneStart empty the colour list and begin with the first
  // mold.
  arrayIndexCount = 0;
  eng::loadScene(game::sceneAfterMoldColoring(product()));
}
