/*
 * Sets up the lab for the chosen product and watches for the end of its drag stages. start shows
 * one product set, locks the buttons and grows the ingredients in, the last of which leads to
 * dragItems. From then on update polls the child counts of "moldCount", "cracks" and "parts",
 * which the drop targets and MixingDrag fill by moving objects under them. When a count is
 * reached, a flag closes that stage for good and a tween's completion starts the next, so each
 * count must be hit exactly.
 */
#include "game/scenes/02_mixing/mixing_lab.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/game_rules.h"
#include "game/frame/off_button_answer.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/travel_hint.h"
#include "game/scenes/02_mixing/mixing_drag.h"

using eng::GameObject;

namespace {

// The cream's colour in each product's bowl (the base colour of its art).
constexpr eng::Color kMixColour[4] = {eng::Color::bytes(0xff, 0x8f, 0xb8), eng::Color::bytes(0xff, 0x9f, 0x80),
                                      eng::Color::bytes(0xc9, 0xa7, 0xff), eng::Color::bytes(0x8f, 0xd3, 0xff)};

}  // namespace

void MixingLab::describe(eng::ClassBuilder<MixingLab>& b) {
  // The strings are the names that scene files and callers use, and some differ from the members:
  // "cracksCount" is weldingDone, and "fillMold" calls moveMoldToFiller. Renaming a member must
  // leave its string alone.
  b.field("checkItems", &MixingLab::checkItems)
      .field("obj1", &MixingLab::obj1)
      .field("item1", &MixingLab::item1)
      .field("moldCheck", &MixingLab::moldCheck)
      .field("arrayIndexCount", &MixingLab::arrayIndexCount)
      .field("items_selection1", &MixingLab::items_selection1)
      .field("items_selection2", &MixingLab::items_selection2)
      .field("items_selection3", &MixingLab::items_selection3)
      .field("items_selection4", &MixingLab::items_selection4)
      .field("items1_particles", &MixingLab::items1_particles)
      .field("items2_particles", &MixingLab::items2_particles)
      .field("items3_particles", &MixingLab::items3_particles)
      .field("items4_particles", &MixingLab::items4_particles)
      .field("bowl1", &MixingLab::bowl1)
      .field("bowl2", &MixingLab::bowl2)
      .field("bowl3", &MixingLab::bowl3)
      .field("bowl4", &MixingLab::bowl4)
      .field("rack1", &MixingLab::rack1)
      .field("rack2", &MixingLab::rack2)
      .field("actualMold1", &MixingLab::actualMold1)
      .field("actualMold2", &MixingLab::actualMold2)
      .field("cracksCount", &MixingLab::weldingDone)
      .field("pipeParts", &MixingLab::pipeParts);
  // Tap buttons and tween completions reach these by name.
  b.message("dragItems", &MixingLab::dragItems)
      .message("pourIng", &MixingLab::pourIng)
      .message("chemFll", &MixingLab::chemFll)
      .message("itemOut", &MixingLab::itemOut)
      .message("item3Out", &MixingLab::item3Out)
      .message("tapStart", &MixingLab::tapStart)
      .message("showWelder", &MixingLab::showWelder)
      .message("dragWelder", &MixingLab::dragWelder)
      .message("showAllParts", &MixingLab::showAllParts)
      .message("dragParts", &MixingLab::dragParts)
      .message("tapValve", &MixingLab::tapValve)
      .message("camMoves", &MixingLab::camMoves)
      .message("showPointer3", &MixingLab::showPointer3)
      .message("moveNeedle1", &MixingLab::moveNeedle1)
      .message("moveNeedle2", &MixingLab::moveNeedle2)
      .message("showMold", &MixingLab::showMold)
      .message("dragMolds", &MixingLab::dragMolds)
      .message("showMoldsToFill", &MixingLab::showMoldsToFill)
      .message("fillMold", &MixingLab::moveMoldToFiller)
      .message("pourMixture", &MixingLab::waitForFillValve)
      .message("pourMix", &MixingLab::startPouring)
      .message("rePosMold", &MixingLab::rePosMold)
      .message("nextbtn", &MixingLab::nextbtn)
      .message("next", &MixingLab::next);
}

int MixingLab::product() { return game::Order::get().product; }

SoundManager& MixingLab::sound() { return SoundManager::current(); }

// Dereferences the scene's reference directly, so the one for the current product must be set.
GameObject& MixingLab::actualMold() const { return product() == game::kNailPolish ? *actualMold2 : *actualMold1; }

void MixingLab::start() {
  game::setMainCameraAspect();
  // A static outlives the scene, so a second visit would otherwise start with the last visit's
  // count.
  itemCounter = 0;
  weldingDone = moldCheck = pipeParts = false;
  // Each of these stays locked until its stage comes; openValve1, for one, unlocks "valve1".
  for (const char* button : {"Start", "valve1", "valve2", "valve3", "valve4"}) game::setTapButtonEnabled(button, false);

  // Every table of the lab is indexed by the product; a lab entered without
  // one (started on its own) runs the lipstick lab.
  if (game::Order::get().ensureProduct(game::kNailPolish)) eng::logInfo("no product chosen: the lab runs lipstick");
  game::setResourceSprite(*eng::find("bg"), "backgrounds/bg", product());
  // Has to come before the lookups of "item1" to "item3" below, since the product sets share those
  // names and the active set decides which objects are found.
  showProductSet(product());

  using eng::fluent::scale;
  scale(*eng::find("item1"), {1, 1, 1}, 0.7f).delay(0.1f).ease(eng::Ease::OutElastic);
  scale(*eng::find("item2"), {1, 1, 1}, 0.7f).delay(0.3f).ease(eng::Ease::OutElastic);
  // The last to finish, at 0.5 + 0.7 = 1.2 seconds against 0.8 and 1.0 for the others, so dragging
  // starts when all three have grown.
  scale(*eng::find("item3"), {1, 1, 1}, 0.7f)
      .delay(0.5f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &MixingLab::dragItems);
}

void MixingLab::showProductSet(int shown) {
  const eng::ObjectRef* sets[4][3] = {
      {&items_selection1, &items1_particles, &bowl1},
      {&items_selection2, &items2_particles, &bowl2},
      {&items_selection3, &items3_particles, &bowl3},
      {&items_selection4, &items4_particles, &bowl4},
  };
  // Compares each set's number with `shown`: product 3 turns on the third row and turns off the
  // rest. A number outside 1 to 4 hides all four sets, and the lookup below then yields null.
  for (int n = 1; n <= 4; ++n)
    for (const eng::ObjectRef* part : sets[n - 1]) (*part)->setActive(n == shown);
  // An ingredient pressed before its turn, or Start before all three are in,
  // answers with a shake and shows the way to the next ingredient again.
  const auto answering = [](eng::GameObject* o) {
    // Skips null, objects without a collider, and those that already have the answer, so calling
    // this again adds no second one.
    if (o && o->getComponent<eng::BoxCollider>() && !o->getComponent<OffButtonAnswer>())
      o->addComponent<OffButtonAnswer>();
  };
  if (eng::GameObject* set = shown >= 1 && shown <= 4 ? sets[shown - 1][0]->get() : nullptr)
    for (eng::GameObject* item : set->children()) answering(item);
  answering(eng::findObject("item3front"));
  answering(eng::findObject("Start"));
  const bool bottles = shown == game::kNailPolish;
  rack1->setActive(!bottles);
  actualMold1->setActive(!bottles);
  rack2->setActive(bottles);
  actualMold2->setActive(bottles);
  colourMachine(shown);
}

void MixingLab::colourMachine(int shown) {
  // A number outside 1 to 4 falls back to the lipstick colour instead of reading past the table;
  // eyeshadow, 3, reads entry 2.
  const eng::Color colour = kMixColour[(shown >= 1 && shown <= 4 ? shown : game::kLipstick) - 1];
  // The tank and the particle objects are optional: one that is not found simply keeps its colour.
  if (GameObject* tank = eng::findObject("Lipstick mix")) game::spriteOf(*tank).color = colour;
  for (const char* name : {"PipePar", "mixPar"})
    if (GameObject* o = eng::findObject(name))
      if (auto* particles = o->getComponent<eng::ParticleSystem>()) particles->setStartColor(colour);
}

// The checks run in every frame and do not depend on each other; each returns at once while its
// parent object is absent, its count is not met or its flag is set.
void MixingLab::update() {
  game::forceLandscapeLeft();
  moldCheckStep();
  weldingCheckStep();
  pipePartsCheckStep();
}

void MixingLab::moldCheckStep() {
  GameObject* count = eng::findObject("moldCount");
  if (!count || count->childCount() != 3 || moldCheck) return;
  moldCheck = true;  // first, so a missing object cannot make it fire again
  // Goes by name through the nine possible molds, so those left in the popup lose their drag too;
  // gaps in the numbering are skipped.
  for (int i = 1; i <= 9; ++i) {
    GameObject* mold = eng::findObject("mold" + std::to_string(i));
    if (!mold) continue;
    if (auto* drag = mold->getComponent<MixingDrag>()) {
      drag->putBack();  // a mold still held goes home; no release reaches it now
      eng::destroy(*drag);
    }
    eng::hashed::stop(*mold);
  }
  game::hideHint("pointer_5");
  game::endTravelHint();
  // The belt stops accepting here, so that no fourth mold can join the three chosen.
  game::retireDropTarget(*eng::find("beltCol"));
  game::successCue();
  // Waits 2.2 seconds and moves for 1.2, so showMoldsToFill runs about 3.4 seconds after the third
  // mold lands.
  eng::fluent::localMove(*eng::find("Popup"), {5.5f, 7, 0}, 1.2f)
      .delay(2.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &MixingLab::showMoldsToFill);
}

void MixingLab::weldingCheckStep() {
  GameObject* cracks = eng::findObject("cracks");
  if (!cracks || cracks->childCount() != 4 || weldingDone) return;
  // Set before the lookups and the tween, so the next frame, which still finds four cracks, does
  // not start the exit again.
  weldingDone = true;
  GameObject& welder = *eng::find("weldmachine");
  if (auto* drag = welder.getComponent<MixingDrag>()) eng::destroy(*drag);
  if (auto* box = welder.getComponent<eng::BoxCollider>()) eng::destroy(*box);
  game::successCue();
  // The last crack heals while the welder is still held, and with its drag gone no release follows
  // to end the spark loop.
  sound().StopLoop();
  eng::fluent::localMove(welder, {-12, -1.35f, 0}, 1.0f)
      .delay(0.5f)
      .ease(eng::Ease::InOutBack)
      .onComplete(this, &MixingLab::showAllParts);
}

void MixingLab::pipePartsCheckStep() {
  // Counts the outlines that place_sprites moves here, one for each fitted part; the loose parts
  // themselves stay where they are in the hierarchy.
  GameObject* parts = eng::findObject("parts");
  if (!parts || parts->childCount() != 4 || pipeParts) return;
  pipeParts = true;
  game::successCue();
  eng::logInfo("mini game done");
  // The valve opens once the panel has left, 0.3 + 1.0 = 1.3 seconds after the fourth part fits.
  eng::fluent::localMove(*eng::find("minigame"), {-4.96f, 7, 1}, 1.0f)
      .delay(0.3f)
      .ease(eng::Ease::InOutBack)
      .onComplete(this, &MixingLab::openValve1);
}

void MixingLab::openValve1() {
  game::showHint("pointer_1");
  game::setTapButtonEnabled("valve1", true);
}

void MixingLab::hintFirstDraggable(std::string_view stem, int count, std::string (*target)(const GameObject&)) {
  for (int i = 1; i <= count; ++i) {
    GameObject* thing = eng::findObject(std::string(stem) + std::to_string(i));
    const MixingDrag* drag = thing ? thing->getComponent<MixingDrag>() : nullptr;
    // A drag marked for removal can still be found in the same step, so it is skipped like a
    // missing one. With part1 just fitted and part2 loose, the hand goes to part2.
    if (!drag || drag->isDestroying()) continue;
    game::showTravelHint(*thing, target(*thing));
    return;
  }
  // Reached when nothing from 1 to `count` can still be dragged; without it the hand would keep
  // showing the last way.
  game::endTravelHint();
}
