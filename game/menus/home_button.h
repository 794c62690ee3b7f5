#pragma once
// The way home without a keyboard: a round button with a house. On the
// selection screen it does what the back key does there (the main menu), on
// the shelf screen too (back to the selection);
// in the later scenes (2 and on) it first asks a picture-only "leave?"
// question (LeaveQuestion), so a stray tap costs nothing. It is hidden, and
// takes no press, while a full-screen ad, the rate popup, its own question or
// any object of hideWhileActive (a scene's loading cover or dialogs) is up.
//
// How to place the home button in a scene file: one object, named
// "homeButton", in its layout family's corner (scenes laid out alike keep
// it in one place, so a child finds it again), under the banner strip along
// the top (0.5 units) and clear of everything the child touches or a machine
// uses; it draws 1.3 units across. One-view scenes take the top left, the
// two-half rooms whose camera pans (lab, colouring) the top right of the
// view, as a child of the camera:
//
//   {"name": "homeButton", "position": [-4.05, 2.04, -1],
//    "components": [{"type": "HomeButton", "hideWhileActive": ["@loadingCover"]}]}
//
// It brings its sprite ("ui/home", sorting order `sortingOrder`) and its
// TapButton (target itself, "goHome", the click sound) when the object has
// none, and builds the question when it is first asked; the scene needs no
// other object. A camera that pans: make the button a child of the camera
// object. List in hideWhileActive every cover or dialog of the scene that
// shows while the child must not leave (the loading bar's cover first).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class HomeButton : public eng::Behaviour<HomeButton> {
 public:
  static constexpr std::string_view kTypeName = "HomeButton";
  static void describe(eng::ClassBuilder<HomeButton>& b);

  std::vector<eng::ObjectRef> hideWhileActive;
  int sortingOrder = 40;

  void awake() override;
  // Also the back key in the later scenes: it asks the question as the
  // button does, and answers "no" while the question is up.
  void update() override;

  void goHome();
  // For the rest of the scene the button stays hidden, as where the scene
  // shows a way home of its own (the receipt's); the back key still asks.
  void standAside() { aside_ = true; }

 private:
  bool covered() const;
  void show(bool on);

  eng::ObjectRef question_;
  bool shown_ = true;
  bool aside_ = false;
};
