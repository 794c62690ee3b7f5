#pragma once
// The checkout: the five products from the cart are rung up one by one. Each
// slides onto the counter with a random price (1..14) on its tag, the child
// types it on the calculator and accepts it with "+" (the fifth with "equal",
// which shows the total), then drags it into the bag (s7_bag_case calls
// nextItem). After the fifth the wallet opens with notes that make the total;
// each tapped note flies into the panel, the receipt slides in, and "home" or
// "replay" leave after the production reset.
//
// What the scene file gives it: the component sits on "s7_Final", with
// priceTag = the second child of "free-tag" (a TextMesh; both children of
// "free-tag" are TextMeshes), UserAreaText / TotelAreaText = objects with a
// UIText (the display and the total), Obj = the loading cover (with "bar", a
// sliced sprite, under it), mask = an object shown when the cover goes,
// arrayOfNotesTextures = the seven note sprite paths for 1, 2, 5, 10, 20, 50,
// 100 in that order. The canvas "Canvas" holds UIButtons with target
// "s7_Final": ten digit keys "key0".."key9" (message
// "typeCharacterOnCalculator", argument their digit), "plus" (the same
// message, argument "+", interactable false at start), "clear" (message
// "removeAllTypedTextOnCalculator"), "equal" ("EqualButtonOnCalculator",
// interactable false at start). "item": a sprite, no collider needed, NOT
// tagged "items", placed left of the counter at world (-6.13, -2.41, 0), scale
// 1; "free-tag" (a sprite). "lines" with an Animator, enabled. Hints
// (sprites, alpha 0) "pointer_1" (at "plus"), "pointer_2" (at "equal"),
// "pointer_3" (at the bag). Particle effects "task", "hit1".."hit3",
// "endtask" (with an AudioSource). "col": the bag, a box collider, a rigid
// body and a CollisionScript switched off. "wallet" and "popup" at scale 0;
// "NoteParent" (empty) under "wallet"; "pbill1", "pbill2", "pbill5",
// "pbill10", "pbill20", "pbill50", "pbill100" under "popup". "slip" (the
// receipt) off screen. "home" and "replay" at scale 0, each a TapButton
// targeting "s7_Final" with TouchUp "home" / "replay" and a ButtonEffect
// switched off. A SoundManager with clickSound, whistle, otherSound and
// arrayOfCheerUps. No button is bound to rate(): it opens the store and waits
// for a parental gate.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class s7_Final : public eng::Behaviour<s7_Final> {
 public:
  static constexpr std::string_view kTypeName = "s7_Final";
  static void describe(eng::ClassBuilder<s7_Final>& b);

  int arrayIndexCount = 0;      // the product being sold (0..4), 5 once all are bagged
  eng::ObjectRef priceTag;      // the price text on the tag
  int rand = 0;                 // the current product's price
  std::string typedDataValues;  // the display after the last accepted entry
  eng::ObjectRef UserAreaText;
  std::string typedPrice;  // digits typed for the current price
  bool stop = true;        // the keypad accepts keys
  eng::ObjectRef TotelAreaText;
  int totalCash = 0;
  bool valuematch = true;  // digit entry is open
  bool CashRegistrShow = false;
  bool PriceAlert = false;  // set when the notes are created
  eng::ObjectRef CashRegister;
  int sumCash = 0;
  std::vector<std::string> arrayOfNotesTextures;  // by denomination index (1 .. 100)
  std::vector<eng::ObjectRef> arrayOfGeneratedNotes;
  std::string productPrice;
  bool btnsCheck = true;  // the note buttons are still to be added
  bool isOk = false;      // the loading cover is running
  eng::ObjectRef Obj;     // the loading cover
  eng::ObjectRef mask;
  bool adCalled = false;

  void start() override;
  void update() override;

  // Register.
  void Start1();
  void showPrice();
  void typeCharacterOnCalculator(const std::string& x);
  void removeAllTypedTextOnCalculator();
  void EqualButtonOnCalculator();
  void nextItem();

  // Payment and end.
  void generateNotes();
  int GetNotesOf(int money);
  void addBtns();
  void tapNotes(int num);
  void shwInBox();
  void generateSip();
  void showAllBtns();
  void Btns();
  void home();
  void replay();
  // Opens the store page; bound to no button until a parental gate guards it.
  void rate();

  // The largest total paid as the display shows it (a handful of notes).
  static constexpr int kMaxPayable = 999;
  // The sum of the display's entries. A sum beyond kMaxPayable (digits typed
  // on after the fifth price, up to numbers no 32-bit integer holds) gives
  // the sum of the prices rung up instead: never a wrapped number, and never
  // more notes than a wallet holds.
  static int addUp(const std::string& display, int pricesRungUp);

 private:
  void present();
  void matchedPrice();
  void acceptEntry();
  void startPulse();
  void beginPayment();
  void leave(int scene);
  std::string priceText() const;
  void setDisplay(const std::string& text);

  int pricesAccepted_ = 0;  // the prices accepted with "+"
  bool left_ = false;       // home or replay pressed
};
