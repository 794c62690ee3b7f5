#pragma once
// The grown-ups' corner of the main menu: a small, calm button ("parentCorner",
// bottom left, muted colours, no pulse) that opens the parent panel behind
// the parental gate. It brings its sprite and its tap button when the scene
// data gives none, and builds the panel when it is first asked:
//
//   {"name": "parentCorner", "position": [-4.2, -2.75, -1],
//    "components": [{"type": "ParentCorner"}]}
//
// It takes no press while a full-screen ad, the rate popup, the privacy
// notice or the panel itself is up.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ParentCorner : public eng::Behaviour<ParentCorner> {
 public:
  static constexpr std::string_view kTypeName = "ParentCorner";
  static void describe(eng::ClassBuilder<ParentCorner>& b);

  int sortingOrder = 16;

  void awake() override;

  void openCorner();

 private:
  bool covered() const;

  eng::ObjectRef panel_;
};
