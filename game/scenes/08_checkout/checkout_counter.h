#pragma once
// The checkout: the five products from the cart are rung up one by one. Each
// slides onto the counter with a random price (1..14) on its tag, the child
// types it on the calculator and accepts it with "+" (the fifth with "equal",
// which shows the total), then drags it into the bag (bag_target calls
// nextItem). After the fifth the wallet opens with notes that make the total;
// each tapped note flies into the panel, the receipt slides in, and "home" or
// "replay" leave after the production reset.
//
// What the scene file gives it: the component sits on "s7_Final", with
// priceTag = the second child of "free-tag" (a TextMesh; both children of
// "free-tag" are TextMeshes), UserAreaText / totalAreaText = objects under
// "Canvas" with a UIText (the display and the total, empty at start), Obj =
// the loading cover "loadingCover" (active, with "bar", a sliced sprite of
// drawn size (0, 0.28), somewhere in the scene), mask = an object shown when
// the cover goes, arrayOfNotesTextures = the seven note sprite paths for
// 1, 2, 5, 10, 20, 50, 100 in that order. The canvas "Canvas" (a Canvas) holds
// UIButtons with target "s7_Final": ten digit keys "key0".."key9" (message
// "typeCharacterOnCalculator", argument their digit), "plus" (the same
// message, argument "+", interactable false at start), "clear" (message
// "removeAllTypedTextOnCalculator", interactable), "equal" (message
// "EqualButtonOnCalculator", interactable false at start). "item": a
// sprite, no collider needed (its drag brings one), NOT tagged "items",
// placed left of the counter at world (-6.13, -2.41, 0), scale 1; it slides
// to local (-2.24, -2.41, 1), so it is a root object or under one at the
// origin. "free-tag" (a sprite). "lines" with an Animator, enabled. Hints
// (sprites, alpha 0) "pointer_1" (at "plus"), "pointer_2" (at "equal"),
// "pointer_3" (at the bag). Particle effects "task", "hit1".."hit3",
// "endtask" (with an AudioSource and its clip). "col": the bag, a box
// collider, a rigid body and a DropTarget switched off; the product
// jumps to (0.67, -1.56), so the bag sits there. "wallet" and "popup"
// (sprites) at scale 0; "NoteParent" (empty, the notes appear at world
// (0, -0.2) and spread down from local y -1.2) under "wallet"; "pbill1",
// "pbill2", "pbill5", "pbill10", "pbill20", "pbill50", "pbill100" under
// "popup". "slip" (the receipt) off screen; it slides to local (-0.42, 0.5, 1).
// "home" and "replay" at scale 0, each a sprite with a TapButton targeting
// "s7_Final" with TouchUp "home" / "replay" and a ButtonEffect switched off.
// The notes get their tap buttons from the code. A SoundManager with
// clickSound, whistle, otherSound and arrayOfCheerUps. No button is bound to
// rate(): it opens the store and waits for a parental gate.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class CheckoutCounter : public eng::Behaviour<CheckoutCounter> {
 public:
  static constexpr std::string_view kTypeName = "s7_Final";
  static void describe(eng::ClassBuilder<CheckoutCounter>& b);

  int arrayIndexCount = 0;      // the product being sold (0..4), 5 once all are bagged
  eng::ObjectRef priceTag;      // the price text on the tag
  int rand = 0;                 // the current product's price
  std::string typedDataValues;  // the display after the last accepted entry
  eng::ObjectRef UserAreaText;
  std::string typedPrice;  // digits typed for the current price
  bool keypadOpen = true;  // the keypad accepts keys
  eng::ObjectRef totalAreaText;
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

  int pricesAccepted_ = 0;    // the prices accepted with "+"
  bool left_ = false;         // home or replay pressed
  bool arrived_ = false;      // the current product has reached the counter
  bool dragWaiting_ = false;  // its price was accepted before it arrived
};
