#pragma once
// The shop. After the loading bar the customer walks in; the walk buttons
// pop in and, held, walk it (and the cart it pushes) along the shelves; every
// product pulses and can be dragged (ShopDrag) into the cart, whose drop
// target (cart_target) appends the product's number to the order's cart. Five in the
// cart end the shopping: the walk buttons go, the rest of the shelf freezes,
// "next" pops up, the rate box check runs, and releasing "next" loads the
// checkout. The item numbers outlive the scene; the checkout reads them.
//
// What the scene file gives it. The component sits on "s6_Shop"; its fields
// character ("Character (0)"), Obj (the loading cover "loadingCover", with a
// collider in front of everything while the bar fills, "bar" sliced inside
// it), rateUsBox and nextButton ("next") are set there. "Character (0)" has
// an Animator whose transitions pick the walk clip on the bool "Walking"
// and starts off to the left of the view (it walks in to local
// (-4.06, 0.38, 1), so its parent sits at world x 0, where local x is the
// shelf ends' world x). Tap buttons targeting "s6_Shop": "BtnRight" (TouchDown
// "NextBtn", TouchUp "BtnUp"), "BtnLeft" (TouchDown "BackBtn", TouchUp
// "BtnUp"), both at scale 0; "next" (TouchDown "next", TouchUp "nextUp") at
// scale 0 without an enabled LeftArrowEffect. "Items" holds the products:
// tag "items", named "item" and two digits, local scale 1, a sprite and a
// box collider each, none overlapping the cart at any point of the walk
// (an overlap begun while the cart does not listen is never heard). "col",
// which may move with the customer: a trigger box collider, a rigid body
// and a switched-off DropTarget. "shopItems": empty. Particle effects
// "task", "hit1".."hit3" and "endtask" with an AudioSource; a SoundManager
// with otherSound and cheer-ups. The rate box (a RateUs whose answers each
// close it in one tap) starts hidden.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class ShopFloor : public eng::Behaviour<ShopFloor> {
 public:
  static constexpr std::string_view kTypeName = "s6_Shop";
  static void describe(eng::ClassBuilder<ShopFloor>& b);

  // The shelf ends, in world x, tested before each step.
  static constexpr float kRightEnd = 1.11f;
  static constexpr float kLeftEnd = -4.06f;
  static constexpr int kCartSize = 5;

  bool walkAnimFwd = false;
  bool walkAnimback = false;
  eng::ObjectRef character;
  float speed = 2.0f;
  bool cartItems = false;
  eng::ObjectRef rateUsBox;
  eng::ObjectRef nextButton;
  bool isOk = false;
  eng::ObjectRef Obj;
  bool adCalled = false;

  void start() override;
  void update() override;

  void showBtns();
  void Btns();
  void NextBtn();
  void BackBtn();
  void BtnUp();
  void nextbtn();
  void next();
  void nextUp();
  void showRateUs();

 private:
  void walkIn();
  void walk();
  void stopWalkOnLostPress();
  void cartCheck();
  void setWalking(bool on);
  void step(float direction);
};
