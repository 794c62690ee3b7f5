#pragma once
// The mold colouring controller. Each of the three molds chosen in the lab
// slides onto the colouring line and gets one of six colours. For lipstick,
// blush-on and eyeshadow the colour fades in and a machine carries the fill
// into its slot of the product's kit; after the third the kit is packed. For
// nail polish the molds are bottles that fill with coloured polish one after
// the other. Every stage is started by a tween's completion, a timed sequence
// or a tap. The colours chosen in the current visit outlive the scene:
// nail polish bottling colours its bottles from them.
//
// What the scene file gives it. The component sits on the object
// "s2_MoldColors"; its fields lipstickKit1..3, actualMold1, actualMold2 and
// Obj (the loading cover "loadingCover") are set there. Tap buttons, all
// targeting "s2_MoldColors": "Button1".."Button6" (ObjectNumber 1..6, TouchUp
// "tapBtn"), "Btn" (TouchUp "tapPackBtn"), "next" (TouchUp "next").
// Objects: "Main Camera" at (-4.8, 0, -10); "Lines" with an Animator;
// "gears" (each child turns); hints "pointer_1".."pointer_6" and "pointer";
// particle effects "moldPar", "task", "hit1".."hit3" and "endtask" with an
// AudioSource; "actualMold1" with children "moldMix" and "colorMold";
// "actualMold2" whose first child is its "moldMix", with its own "colorMold"
// (sliced: the polish rises by drawn height); the machine nested "Top" >
// "machine1" > "LeverMach" > "Placer"; the kits "lipstickKit1".."3", each
// holding "moldShape1".."3", "shape1".."3" and its "kitPack"p; "bar" (sliced)
// inside the cover; a SoundManager with otherSound, robotSound, beltSound
// and cheer-ups.
// Start states: the three kits inactive (the start shows the product's and
// hides none). Alpha 0: the hints, "shape1".."3", the molds' "colorMold".
// Scale 0: "next" (its LeftArrowEffect absent or disabled). The cover, the
// two molds' active flags, the colour buttons and "Btn" may start either way
// (the start sets them). The molds wait off the line to the left
// ((-11.23, -1.9, 0) and (-13, -1.59, 1)); the machine parts at rotation 0.
// The cover needs a collider in front of the colour buttons: the first mold
// arrives before the bar is full, and nothing may be tapped through it.
//
// The code is split by stage: colouring_line.cpp (start, colour choice,
// exit), colouring_line_fill.cpp (the pour and the bottle sequence),
// colouring_line_machine.cpp (the machine and the kits).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/frame/order.h"

class SoundManager;

class ColouringLine : public eng::Behaviour<ColouringLine> {
 public:
  static constexpr std::string_view kTypeName = "s2_MoldColors";
  static void describe(eng::ClassBuilder<ColouringLine>& b);

  // Index into game::Order::get().molds of the mold being coloured; 3 after
  // the last, 0 again when the scene is left.
  int arrayIndexCount = 0;
  eng::ObjectRef lipstickKit1, lipstickKit2, lipstickKit3;
  eng::ObjectRef lipstickKit4;  // no step uses it
  eng::ObjectRef actualMold1;   // the mold of lipstick, blush-on, eyeshadow
  eng::ObjectRef actualMold2;   // the nail polish bottle
  int nailPolishCount = 0;      // no step uses it
  // The loading bar overlay, once per visit: checkAd is true only in a new
  // controller and is cleared when the overlay starts.
  bool isOk = false;
  eng::ObjectRef Obj;
  bool checkAd = true;
  bool adCalled = false;

  void start() override;
  void update() override;

  // Colour choice and fill.
  void showBtns();
  void tapBtn(int num);
  void moldColorFill();
  void nailpolishMoldPos();
  void bottleFilled();
  void nextbtn();
  void next();
  void reFillColor();

  // The machine and the kits.
  void moldRePos();
  void moveMachine1();
  void moveMachine1Parts();
  void machine1part1();
  void machine1part2();
  void pickMold();
  void machineArm();
  void LeverPos();
  void PlacerPos();
  void positionTop();
  void placeMold();
  void moldPlaced();
  void showKitPack();
  void tapPackBtn();
  void kitOut();
  void shownext();

 private:
  static int product();
  static SoundManager& sound();
  static bool bottles();
  // The current mold's number, from the lab's list.
  int moldNo() const;
  void sceneStart();
  void ensureMoldList();
  void startBottle();
  void startMold();
  void disableColorButtons();
  void resetMachine();
  eng::Sequence moldColorFillSteps();

  // Where the gripper and the carried fill sat before the first pick, so
  // every mold is picked and set down from the same pose.
  bool placerHomeKnown_ = false;
  glm::vec3 placerHome_{0};
  glm::vec3 fillScale_{1};
  glm::vec3 fillAngles_{0};
};
