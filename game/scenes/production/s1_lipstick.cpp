/*
 * Runs the mixing lab as a chain of steps in which a tween's completion or a polled condition
 * starts the next one. start sets up the backdrop and props for the chosen product and pops in
 * three items, the last of which leads to dragItems. From then on update looks each frame at three
 * containers and counts their children: three molds, four cracks or four pipe parts mean that the
 * step is done. Each check latches its own flag, so its follow-up runs once until start clears the
 * flags.
 */
#include "game/scenes/production/s1_lipstick.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/game_manager.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/scenes/production/s1_drag.h"

using eng::GameObject;

void s1_Lipstick::describe(eng::ClassBuilder<s1_Lipstick>& b) {
  b.field("checkItems", &s1_Lipstick::checkItems)
      .field("obj1", &s1_Lipstick::obj1)
      .field("item1", &s1_Lipstick::item1)
      .field("moldCheck", &s1_Lipstick::moldCheck)
      .field("arrayIndexCount", &s1_Lipstick::arrayIndexCount)
      .field("items_selection1", &s1_Lipstick::items_selection1)
      .field("items_selection2", &s1_Lipstick::items_selection2)
      .field("items_selection3", &s1_Lipstick::items_selection3)
      .field("items_selection4", &s1_Lipstick::items_selection4)
      .field("items1_particles", &s1_Lipstick::items1_particles)
      .field("items2_particles", &s1_Lipstick::items2_particles)
      .field("items3_particles", &s1_Lipstick::items3_particles)
      .field("items4_particles", &s1_Lipstick::items4_particles)
      .field("bowl1", &s1_Lipstick::bowl1)
      .field("bowl2", &s1_Lipstick::bowl2)
      .field("bowl3", &s1_Lipstick::bowl3)
      .field("bowl4", &s1_Lipstick::bowl4)
      .field("rack1", &s1_Lipstick::rack1)
      .field("rack2", &s1_Lipstick::rack2)
      .field("actualMold1", &s1_Lipstick::actualMold1)
      .field("actualMold2", &s1_Lipstick::actualMold2)
      .field("cracksCount", &s1_Lipstick::cracksCount)
      .field("pipeParts", &s1_Lipstick::pipeParts);
  // Tap buttons and tween completions reach these by name.
  b.message("dragItems", &s1_Lipstick::dragItems)
      .message("pourIng", &s1_Lipstick::pourIng)
      .message("chemFll", &s1_Lipstick::chemFll)
      .message("itemOut", &s1_Lipstick::itemOut)
      .message("item3Out", &s1_Lipstick::item3Out)
      .message("tapStart", &s1_Lipstick::tapStart)
      .message("showWelder", &s1_Lipstick::showWelder)
      .message("dragWelder", &s1_Lipstick::dragWelder)
      .message("showAllParts", &s1_Lipstick::showAllParts)
      .message("dragParts", &s1_Lipstick::dragParts)
      .message("tapValve", &s1_Lipstick::tapValve)
      .message("camMoves", &s1_Lipstick::camMoves)
      .message("showPointer3", &s1_Lipstick::showPointer3)
      .message("moveNeedle1", &s1_Lipstick::moveNeedle1)
      .message("moveNeedle2", &s1_Lipstick::moveNeedle2)
      .message("showMold", &s1_Lipstick::showMold)
      .message("dragMolds", &s1_Lipstick::dragMolds)
      .message("showMoldsToFill", &s1_Lipstick::showMoldsToFill)
      .message("fillMold", &s1_Lipstick::fillMold)
      .message("pourMixture", &s1_Lipstick::pourMixture)
      .message("pourMix", &s1_Lipstick::pourMix)
      .message("rePosMold", &s1_Lipstick::rePosMold)
      .message("nextbtn", &s1_Lipstick::nextbtn)
      .message("next", &s1_Lipstick::next);
}

int s1_Lipstick::product() { return game::Order::instance().product; }

SoundManager& s1_Lipstick::sound() { return SoundManager::current(); }

// Picks the same holder that showProductSet switches on: actualMold2 for nail polish, actualMold1
// for the other products.
GameObject& s1_Lipstick::actualMold() const { return product() == game::kNailPolish ? *actualMold2 : *actualMold1; }

void s1_Lipstick::start() {
  game::setMainCameraAspect();
  itemCounter = 0;
  // The checks in update fire only while these are false, so they are cleared on entry whatever
  // the scene's field values hold.
  cracksCount = moldCheck = pipeParts = false;
  // Off until their step comes; valve1, for instance, is switched on by openValve1 after the pipe
  // game.
  for (const char* button : {"Start", "valve1", "valve2", "valve3", "valve4"}) game::setTapButtonEnabled(button, false);

  // Every table of the lab is indexed by the product; a lab entered without
  // one (started on its own) runs the lipstick lab.
  if (game::Order::instance().ensureProduct(game::kNailPolish))
    eng::logInfo("no product chosen: the lab runs lipstick");
  // Has to follow ensureProduct, because both the backdrop and the prop set are chosen by the
  // product number.
  game::setResourceSprite(*eng::find("bg"), "backgrounds/bg", product());
  showProductSet(product());

  using eng::fluent::scale;
  // The delays overlap the 0.7 s pops, which end at 0.8, 1.0 and 1.2 s. Item3 ends last, so its
  // completion can start the dragging with the whole row in place.
  scale(*eng::find("item1"), {1, 1, 1}, 0.7f).delay(0.1f).ease(eng::Ease::OutElastic);
  scale(*eng::find("item2"), {1, 1, 1}, 0.7f).delay(0.3f).ease(eng::Ease::OutElastic);
  scale(*eng::find("item3"), {1, 1, 1}, 0.7f)
      .delay(0.5f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &s1_Lipstick::dragItems);
}

// Expects 1 to 4. Each of the twelve objects is set either way, so calling this again with another
// product also hides the previous set.
void s1_Lipstick::showProductSet(int shown) {
  const eng::ObjectRef* sets[4][3] = {
      {&items_selection1, &items1_particles, &bowl1},
      {&items_selection2, &items2_particles, &bowl2},
      {&items_selection3, &items3_particles, &bowl3},
      {&items_selection4, &items4_particles, &bowl4},
  };
  for (int n = 1; n <= 4; ++n)
    for (const eng::ObjectRef* part : sets[n - 1]) (*part)->setActive(n == shown);
  const bool bottles = shown == game::kNailPolish;
  rack1->setActive(!bottles);
  actualMold1->setActive(!bottles);
  rack2->setActive(bottles);
  actualMold2->setActive(bottles);
}

void s1_Lipstick::update() {
  game::forceLandscapeLeft();
  moldCheckStep();
  weldingCheckStep();
  pipePartsCheckStep();
}

// Three children under moldCount end the choice of molds. While that object is absent the check
// does nothing and is tried again next frame.
void s1_Lipstick::moldCheckStep() {
  GameObject* count = eng::findObject("moldCount");
  if (!count || count->childCount() != 3 || moldCheck) return;
  moldCheck = true;  // first, so a missing object cannot make it fire again
  for (int i = 1; i <= 9; ++i) {
    GameObject* mold = eng::findObject("mold" + std::to_string(i));
    if (!mold) continue;
    if (auto* drag = mold->getComponent<s1_drag>()) {
      drag->putBack();  // a mold still held goes home; no release reaches it now
      eng::destroy(*drag);
    }
    eng::hashed::stop(*mold);
  }
  game::hideHint("pointer_5");
  game::retireDropTarget(*eng::find("beltCol"));
  game::successCue();
  // With a delay of 2.2 s and a move of 1.2 s, showMoldsToFill starts 3.4 s after the third mold
  // is counted.
  eng::fluent::localMove(*eng::find("Popup"), {5.5f, 7, 0}, 1.2f)
      .delay(2.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s1_Lipstick::showMoldsToFill);
}

void s1_Lipstick::weldingCheckStep() {
  GameObject* cracks = eng::findObject("cracks");
  if (!cracks || cracks->childCount() != 4 || cracksCount) return;
  // The child count can stay at four in later frames, so without this flag the cue and the exit
  // tween would restart each frame.
  cracksCount = true;
  GameObject& welder = *eng::find("weldmachine");
  // Without its drag and collider the welder can no longer be picked up while it slides out.
  if (auto* drag = welder.getComponent<s1_drag>()) eng::destroy(*drag);
  if (auto* box = welder.getComponent<eng::BoxCollider>()) eng::destroy(*box);
  game::successCue();
  sound().StopLoop();
  eng::fluent::localMove(welder, {-12, -1.35f, 0}, 1.0f)
      .delay(0.5f)
      .ease(eng::Ease::InOutBack)
      .onComplete(this, &s1_Lipstick::showAllParts);
}

void s1_Lipstick::pipePartsCheckStep() {
  GameObject* parts = eng::findObject("parts");
  if (!parts || parts->childCount() != 4 || pipeParts) return;
  pipeParts = true;
  game::successCue();
  eng::logInfo("mini game done");
  // The valve is offered from the completion, 1.3 s later, so it cannot be tapped while the mini
  // game is still moving away.
  eng::fluent::localMove(*eng::find("minigame"), {-4.96f, 7, 1}, 1.0f)
      .delay(0.3f)
      .ease(eng::Ease::InOutBack)
      .onComplete(this, &s1_Lipstick::openValve1);
}

void s1_Lipstick::openValve1() {
  game::showHint("pointer_1");
  game::setTapButtonEnabled("valve1", true);
}
