#pragma once
// The mixing lab's controller, one for all four products. The scene is a fixed
// chain of stages: three ingredients poured into the bowl, stirring, for
// blush-on a welding and pipe-fitting game, three valves that heat the
// mixture, then three molds chosen on a belt and filled one after the other.
// Each stage is started by a tween's completion, a timed sequence, a per-frame
// check or a tap, never by a timer of its own.
//
// Only the shown product set is active, so every lookup by a shared name
// ("item1", "p1", "cheminbowl" ...) reaches the chosen product's object.
// Its class-level list of chosen molds outlives the scene: the colouring,
// fridge and bottling scenes read it.
//
// What the scene file gives it: the component sits on the object
// "s1_Lipstick", which the tap buttons "Start", "valve1".."valve4" (numbers
// 1..4, tapValve) and "next" target; the object fields below are set there.
// obj1 and item1 are swapped by their active flags; the product sets, racks
// and actual molds are shown and hidden the same way. The belt's
// DropTarget starts disabled; the stirring pictures, "Lines" and
// "Lines2" carry Animators.
//
// The code is split by stage: mixing_lab.cpp (start, per-frame checks),
// mixing_lab_ingredients.cpp, mixing_lab_stirring.cpp, mixing_lab_molds.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class SoundManager;

class MixingLab : public eng::Behaviour<MixingLab> {
 public:
  static constexpr std::string_view kTypeName = "s1_Lipstick";
  static void describe(eng::ClassBuilder<MixingLab>& b);

  // Number of the ingredient on offer: 1..3 while pouring, 4 when all are in
  // (nail polish ends at 3). Zero again at every scene start.
  static inline int itemCounter = 0;

  eng::ObjectRef checkItems;  // the container being poured
  eng::ObjectRef obj1;        // lipstick: the first ingredient's pouring picture
  eng::ObjectRef item1;       // lipstick: its still picture, hidden while it pours
  bool moldCheck = false;     // the mold choice has closed
  int arrayIndexCount = 0;    // index into moldNumber of the next mold to fill
  eng::ObjectRef items_selection1, items_selection2, items_selection3, items_selection4;
  eng::ObjectRef items1_particles, items2_particles, items3_particles, items4_particles;
  eng::ObjectRef bowl1, bowl2, bowl3, bowl4;
  eng::ObjectRef rack1, rack2;              // rack2 for nail polish
  eng::ObjectRef actualMold1, actualMold2;  // the filled mold; actualMold2 the bottle
  bool weldingDone = false;                 // the welding is over
  bool pipeParts = false;                   // the pipe parts are placed

  void start() override;
  void update() override;

  // Ingredients.
  void dragItems();
  void itemRotate(eng::GameObject& item);
  void pourIng();
  void chemFll();
  void itemOut();
  void liquidDrop(eng::GameObject& dropper);
  void dropperFill();
  void item3Out();

  // Stirring, the blush-on repair game, valves and heating.
  void tapStart();
  void bowlMixing();
  void showWelder();
  void dragWelder();
  void showAllParts();
  void dragParts();
  // The travelling hand from the welder to the first open crack, ending where
  // the welder puts its flame on it; none once all are healed.
  void hintNextCrack();
  // The hand from the first loose pipe part to its well; none once all fit.
  void hintNextPart();
  void tapValve(int num);
  void camMoves();
  void bowlHeat();
  void showPointer3();
  void moveNeedle1();
  void moveNeedle2();

  // Molds and the end of the scene.
  void showMold();
  void dragMolds();
  // The travelling hand from the first mold still in the popup to the belt.
  void hintNextMold();
  void showMoldsToFill();
  void moveMoldToFiller();
  void waitForFillValve();
  void startPouring();
  void pourIntoMold();
  void rePosMold();
  void nextbtn();
  void next();

 private:
  static int product();
  static SoundManager& sound();
  eng::GameObject& actualMold() const;
  void showProductSet(int product);
  // The tank's mixture, the pipe's bubbles and the filler's drops in the
  // colour of the product's cream.
  void colourMachine(int product);
  // The hand from the first of STEM1..STEMcount still to drag to its target;
  // none once all have arrived.
  static void hintFirstDraggable(std::string_view stem, int count, std::string (*target)(const eng::GameObject&));
  void openValve1();
  void endScene();
  void moldCheckStep();
  void weldingCheckStep();
  void pipePartsCheckStep();
  eng::Sequence chemFllSteps();
  eng::Sequence dropperFillSteps();
  eng::Sequence bowlMixingSteps();
  eng::Sequence bowlHeatSteps();
  eng::Sequence moldFillSteps();
};
