/*
 * Brings molds or nail polish bottles onto the line and colours them with the button the player
 * taps. sceneStart prepares a round and startMold or startBottle slides the piece in; on arrival
 * showBtns unlocks the buttons, and tapBtn locks them again and starts the pour. reFillColor runs
 * sceneStart once more for another round. The rounds share arrayIndexCount as their position,
 * while game::Order holds the product, the mold numbers and the chosen colours. ensureMoldList has
 * to run before the product or mold list is used as an index.
 */
#include "game/scenes/03_colouring/colouring_line.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/loading_bar.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"

using eng::GameObject;

namespace {

// The six colour buttons, in button order.
constexpr eng::Color kColors[6] = {
    {1, 0.7f, 0.4f, 1}, {1, 0.3f, 0.7f, 1},    {1, 0.2f, 0.9f, 1},
    {1, 0.1f, 0.1f, 1}, {0.2f, 0.3f, 0.9f, 1}, {0.9f, 0.9f, 0.3f, 1},
};

// These paths are prefixes; setResourceSprite receives the mold number separately.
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

// Publishes fields and methods to the engine under string names. Some strings differ from the
// method they reach, such as "nailPolishEners" for bottleFilled and "positonTop" for positionTop,
// so renaming a method must leave its string unchanged.
void ColouringLine::describe(eng::ClassBuilder<ColouringLine>& b) {
  b.field("arrayIndexCount", &ColouringLine::arrayIndexCount)
      .field("lipstickKit1", &ColouringLine::lipstickKit1)
      .field("lipstickKit2", &ColouringLine::lipstickKit2)
      .field("lipstickKit3", &ColouringLine::lipstickKit3)
      .field("lipstickKit4", &ColouringLine::lipstickKit4)
      .field("actualMold1", &ColouringLine::actualMold1)
      .field("actualMold2", &ColouringLine::actualMold2)
      .field("nailPolishCount", &ColouringLine::nailPolishCount)
      .field("isOk", &ColouringLine::isOk)
      .field("Obj", &ColouringLine::Obj)
      .field("checkAd", &ColouringLine::checkAd)
      .field("adCalled", &ColouringLine::adCalled);
  // Tap buttons and tween completions reach these by name.
  b.message("showBtns", &ColouringLine::showBtns)
      .message("tapBtn", &ColouringLine::tapBtn)
      .message("moldColorFill", &ColouringLine::moldColorFill)
      .message("nailpolishMoldPos", &ColouringLine::nailpolishMoldPos)
      .message("nailPolishEners", &ColouringLine::bottleFilled)
      .message("nextbtn", &ColouringLine::nextbtn)
      .message("next", &ColouringLine::next)
      .message("reFillColor", &ColouringLine::reFillColor)
      .message("moldRePos", &ColouringLine::moldRePos)
      .message("moveMachine1", &ColouringLine::moveMachine1)
      .message("moveMachine1Parts", &ColouringLine::moveMachine1Parts)
      .message("machine1part1", &ColouringLine::machine1part1)
      .message("machine1part2", &ColouringLine::machine1part2)
      .message("pickMold", &ColouringLine::pickMold)
      .message("machineArm", &ColouringLine::machineArm)
      .message("LeverPos", &ColouringLine::LeverPos)
      .message("PlacerPos", &ColouringLine::PlacerPos)
      .message("positonTop", &ColouringLine::positionTop)
      .message("placeMold", &ColouringLine::placeMold)
      .message("moldPlaced", &ColouringLine::moldPlaced)
      .message("showKitPack", &ColouringLine::showKitPack)
      .message("tapPackBtn", &ColouringLine::tapPackBtn)
      .message("kitOut", &ColouringLine::kitOut)
      .message("shownext", &ColouringLine::shownext);
}

// Read from the order on each call and not cached, so a product filled in by ensureMoldList takes
// effect at once.
int ColouringLine::product() { return game::Order::get().product; }

SoundManager& ColouringLine::sound() { return SoundManager::current(); }

bool ColouringLine::bottles() { return product() == game::kNailPolish; }

// The index is held at 2, so a count of 3 still gives the third mold. The list must have three
// entries, which ensureMoldList sees to.
int ColouringLine::moldNo() const {
  return game::Order::get().molds[static_cast<std::size_t>(std::min(arrayIndexCount, 2))];
}

void ColouringLine::start() { sceneStart(); }

// Repeats the whole scene start for another round, so whatever belongs to the first round alone
// has to be guarded inside sceneStart.
void ColouringLine::reFillColor() { sceneStart(); }

void ColouringLine::update() {
  game::forceLandscapeLeft();
  // The callback hides the loading object and clears isOk.
  game::LoadingBar::step(isOk, adCalled, true, [this] {
    Obj->setActive(false);
    isOk = false;
  });
}

// The scene tables are indexed by product and mold; a scene entered on its
// own (without the lab) runs lipstick with molds it picks itself.
void ColouringLine::ensureMoldList() {
  auto& order = game::Order::get();
  if (order.ensureProduct(game::kNailPolish)) eng::logInfo("no product chosen: the scene runs lipstick");
  // Taken before the list is filled up, so that the message gives the size found.
  const std::size_t had = order.molds.size();
  if (order.ensureThreeMolds())
    eng::logError("the mold list holds " + std::to_string(had) + " molds: made up to three");
}

// Runs at the scene's start and again for each refill. It settles the product and mold list first,
// then shows the matching objects, and ends by sliding in a bottle or a mold.
void ColouringLine::sceneStart() {
  game::setMainCameraAspect();
  // Clearing the flag keeps a refill from starting the loading bar again.
  if (checkAd) {
    checkAd = false;
    game::LoadingBar::begin(isOk, Obj);
  }
  ensureMoldList();
  // Only the first round empties the list; later rounds add to it, so the colours stay in the
  // order they were tapped.
  if (arrayIndexCount == 0) game::Order::get().colours.clear();
  if (!bottles()) {
    // Three entries are enough because nail polish, the fourth product, is excluded by the test
    // above.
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

void ColouringLine::startBottle() {
  actualMold1->setActive(false);
  actualMold2->setActive(true);
  // Offered only when the bottle has arrived: a tap during the slide would
  // start a pour that the arrival's showBtns then lets a second tap double.
  disableColorButtons();
  // Bottles use the same numbering as molds, with their own sprite paths.
  const int n = moldNo();
  game::setResourceSprite(*actualMold2, kBottlePath, n);
  // The bottle's first child is its polish, so the order of the children matters here.
  GameObject& polish = *actualMold2->children().at(0);
  // The name is checked after the new sprite is set; the fill of bottle 3 sits further right than
  // the others.
  if (game::spriteOf(*actualMold2).spriteName() == "mold3") polish.transform().setLocalPosition({0.09f, -0.56f, 0});
  if (arrayIndexCount <= 2) {
    game::setResourceSprite(*eng::find("moldMix"), kPolishPath, n);
    game::setResourceSprite(*eng::find("colorMold"), kPolishColorPath, n);
    // White is the neutral tint, so no earlier colour shows on the new polish.
    game::spriteOf(polish).color = eng::Color::white();
  }
  eng::fluent::localMove(*actualMold2, kBottleOnLine, 1.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &ColouringLine::showBtns);
}

// Sets the sprites of the mold on the line and of its shape in the kit, then slides the mold in.
// The running line and gears are stopped by showBtns on arrival.
void ColouringLine::startMold() {
  const int n = moldNo();
  game::setResourceSprite(*actualMold1, kMoldPath, n);
  game::setResourceSprite(*eng::find("moldMix"), kFillPath, n);
  game::setResourceSprite(*eng::find("colorMold"), kColorPath, n);
  // Kit places count from 1 and stop at 3: a count of 0 gives "moldShape1", and counts of 2 and 3
  // both give "moldShape3".
  const std::string slot = std::to_string(std::min(arrayIndexCount, 2) + 1);
  GameObject& shape = *eng::find("moldShape" + slot);
  game::setResourceSprite(shape, kShapePath, n);
  game::setResourceSprite(*eng::find("shape" + slot), kColorPath, n);
  game::spriteOf(shape).color = eng::Color::white();
  game::lineOn();
  // Locked for the length of the slide; showBtns unlocks the buttons when the mold has arrived.
  disableColorButtons();
  game::spinGears();
  eng::fluent::localMove(*actualMold1, kMoldOnLine, 1.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &ColouringLine::showBtns);
}

// Leaves the pointer hints alone; tapBtn hides those itself.
void ColouringLine::disableColorButtons() {
  for (int i = 1; i <= 6; ++i) game::setTapButtonEnabled("Button" + std::to_string(i), false);
}

// Called when a piece arrives and again by bottleFilled, so it must cope with a line and gears
// that were not started, as with bottles.
void ColouringLine::showBtns() {
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    game::setTapButtonEnabled("Button" + n, true);
    game::showHint("pointer_" + n);
  }
  game::stopGears();
  game::lineOff();
}

// Takes the tapped colour, records it in the order and starts the pour. Buttons 1 to 6 use entries
// 0 to 5 of kColors.
void ColouringLine::tapBtn(int num) {
  // A binding with another number would leave the child with no button at
  // all; it is reported and the buttons stay as they are.
  if (num < 1 || num > 6) {
    eng::logError("tapBtn: no colour button " + std::to_string(num));
    return;
  }
  // All six are locked, not just the tapped one, so no second pour can begin during this one.
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    game::setTapButtonEnabled("Button" + n, false);
    game::hideHint("pointer_" + n);
  }
  game::Order::get().lastColourButton = num;
  auto& par = eng::require<eng::ParticleSystem>("moldPar");
  // The particles are drawn in a different layer for bottles than for molds.
  par.sortingOrder = bottles() ? 4 : 8;
  const eng::Color c = kColors[num - 1];
  par.startColor = c;
  // The layer gets the chosen hue but starts fully transparent, while the order keeps the colour
  // with its alpha of 1.
  game::spriteOf(*eng::find("colorMold")).color = {c.r, c.g, c.b, 0};
  game::Order::get().lastColour = c;
  game::Order::get().colours.push_back(c);
  par.play();
  moldColorFill();
}

void ColouringLine::moldColorFill() { startSequence(moldColorFillSteps()); }

// Unlocks the colour buttons again, with their hints, before the success cue.
void ColouringLine::bottleFilled() {
  showBtns();
  game::successCue();
}

void ColouringLine::nextbtn() {
  GameObject& next = *eng::find("next");
  // Reuses an arrow effect that is already on the button, so repeated calls do not stack them.
  if (auto* arrow = next.getComponent<LeftArrowEffect>())
    arrow->setEnabled(true);
  else
    next.addComponent<LeftArrowEffect>();
}

void ColouringLine::next() {
  // A count of 0 is what sceneStart takes for a new batch, the case in which it clears the
  // colours.
  arrayIndexCount = 0;
  // The following scene depends on the product, so it is looked up and not fixed here.
  eng::loadScene(game::sceneAfterMoldColoring(product()));
}
