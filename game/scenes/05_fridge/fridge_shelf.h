#pragma once
// The fridge: the lid opens with a tap, the three molds of the product come
// along the line one after the other and each is dragged into its own slot,
// then a second tap closes the lid and ice forms over the molds. The current
// slot is Order::fridgeSlot (1..3 while a mold is offered, 4 once the
// third is in); the slot's drop target (fridge_slot_target) accepts the mold and
// calls nextMold. Each stage is started by a tween's completion, a timed
// sequence or a tap.
//
// What the scene file gives it: the component sits on the object "s4_Fridge".
// Tap buttons targeting it: "lid" (TouchUp "tapLid"; the controller switches
// it to "tapClose" itself) and "next" (TouchUp "next", start scale 0).
// actualMold1 is "actualMold": tag "actualmold", a sprite at sorting order 11
// with a box collider (the shape is kept for every offer) and two child
// sprites, the first "moldMix"; it starts off to the left of the line at
// y -1.9. molds1 is the group of the slot molds "mold1".."mold3" (sprites,
// no colliders) with their fills "moldMix1".."moldMix3"; actualMold2 and
// molds2 are hidden at start. Slots "col1".."col3": a trigger box collider
// (disabled at start), a rigid body and a DropTarget each. Hints
// (sprites, alpha 0 except "pointer1") "pointer1", "pointer2",
// "pointer_1".."pointer_3". Particle effects "task", "snow", "endtask" (with
// an AudioSource). "Lines" with an Animator, "gears" with the gear sprites as
// children, "fridge" (new parent of the frozen molds), "Ice" (sprite, alpha
// 0), a SoundManager with beltSound, otherSound, arrayRandomSounds and
// arrayOfCheerUps.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/frame/order.h"

class SoundManager;

class FridgeShelf : public eng::Behaviour<FridgeShelf> {
 public:
  static constexpr std::string_view kTypeName = "s4_Fridge";
  static void describe(eng::ClassBuilder<FridgeShelf>& b);

  // Index in game::Order::get().molds of the next mold to offer (3 after the
  // third); back to 0 when the scene is left.
  int arrayIndexCount = 0;
  eng::ObjectRef actualMold1;  // the mold the player drags ("actualMold")
  eng::ObjectRef actualMold2;  // hidden at start
  eng::ObjectRef molds1;       // the slot molds; shown at start
  eng::ObjectRef molds2;       // hidden at start

  void start() override;
  void update() override;

  void tapLid();
  void showMold();
  void dragMold();
  void nextMold();
  void tapClose();
  void startFreezing();
  void nextbtn();
  void next();

 private:
  static SoundManager& sound();
  // The number of the mold offered at index i; a list that lacks it (a
  // fridge entered on its own) or holds no mold number gives mold i + 1.
  int moldAt(int i) const;
  eng::Color colourAt(int i) const;
  void readyToClose();
  void giveCollider(eng::GameObject& mold);
  eng::Sequence freezing();

  glm::vec3 moldScale_{1.0f};
  glm::vec3 moldBoxCenter_{0.0f};
  glm::vec3 moldBoxSize_{1.0f, 1.0f, 0.2f};
};
