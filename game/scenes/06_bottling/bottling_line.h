#pragma once
// The nail polish bottling controller. The three molds of the lab come back as
// three bottles, handled one after the other: the box slides in, the bottle
// (shape of its mold, colour chosen for it) travels to the capping place, its
// cap slides in and pulses, the child drags the cap onto the bottle, then the
// capped bottle into the box. After the third the box is covered and "next"
// pops up. Every stage is started by a tween's completion or a drop.
//
// The current bottle number outlives the scene; the drag component and the
// two drop cases (capping: the cap's own handler, added by dragcap; boxing:
// "boxCol") read it to build names. The first bottle is number 1: the start
// raises bottleCheck from 0 once and runs the set-up without raising it again.
//
// What the scene file gives it. The component sits on the object
// "s5_Nailpolish"; its field Obj is the loading cover "loadingCover", which
// holds "bar" (sliced or tiled). Tap button: "next" (targetObject
// "s5_Nailpolish", TouchUp "next"). A SoundManager with whistle, otherSound
// and cheer-ups; "Main Camera" (orthographic).
// Objects:
//   "pack1".."pack3"  active, waiting off the conveyor; tag "packs", a box
//       collider DISABLED, sorting order below 60; child 0 "colorMold"N (the
//       fill, behind), child 1 the glass or label (front), child 2 "cap"N"a"
//       (so the cap travels with its bottle).
//   "cap1a".."cap3a"  a sprite and a box collider (no rigid body), alpha 0,
//       scale not 0 (a flattened collider never meets the cap).
//   "cap1".."cap3"  tag "caps", a Rigidbody, a sprite and child 0 its picture;
//       a box collider may be given (BottlingDrag adds one of the sprite's drawn
//       size otherwise). Where a cap lands (local (-0.51, 0.72, 0)) it must
//       not already touch its place, or the press would cap at once.
//   "box", "cover" (lands at local (2.75, -1.14, 0)), "Packs" (scale 1: the
//       boxed bottles are scaled to 1 in it).
//   "boxCol"  a trigger box collider DISABLED, a Rigidbody and a
//       DropTarget switched OFF; it must not touch a bottle at its
//       capping place.
//   "pointer_1" (alpha 0), "Lines" with an Animator, "gears" (each child
//       turns), particle effects "task", "hit1".."hit3" and "endtask" with an
//       AudioSource.
//   "next"  scale 0, its LeftArrowEffect absent or disabled.
// The bottles' start sprites and their fills' places are the scene's: the fill
// of a bottle drawn as "mold3" is moved to the tall bottle's place, every
// other fill is kept at (or put back to) the place the scene gave it.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class DropTarget;

class BottlingLine : public eng::Behaviour<BottlingLine> {
 public:
  static constexpr std::string_view kTypeName = "s5_Nailpolish";
  static void describe(eng::ClassBuilder<BottlingLine>& b);

  // Bottles set up so far in this visit (0..3); during a set-up, the index of
  // that bottle's entries in the lab's mold list and the chosen colours.
  std::int32_t arrayIndexCount = 0;
  // The loading bar overlay.
  bool isOk = false;
  eng::ObjectRef Obj;
  bool adCalled = false;

  void start() override;
  void update() override;

  void Start1();
  void showBottle();
  void showcap();
  void dragcap();
  void dragBottle();
  void nextBottle();
  void shownext();
  void nextbtn();
  void next();

  // The drop cases, registered as DropTarget uses by the
  // scene registration. Capping: own object a cap, entering its place
  // "cap"N"a". Boxing: own object "boxCol", entering a bottle (tag "packs").
  static void cappingCase(DropTarget& self, eng::GameObject& entering);
  static void boxingCase(DropTarget& self, eng::GameObject& entering);

  // "pack2" for N = 2.
  static std::string numbered(std::string_view stem);

 private:
  // Where the bottle of the current visit is; dragBottle and nextBottle act
  // only in their own stage, so a repeated completion cannot skip a bottle.
  enum class Stage { SettingUp, Capping, Boxing, Done };

  void setUp();
  void dressBottle(int k);
  void placeFills();
  static void pulse(eng::GameObject& obj);

  Stage stage_ = Stage::SettingUp;
  // The fills' places as the scene gave them, for every shape but 3.
  std::array<glm::vec3, 3> fillHome_{};
};
