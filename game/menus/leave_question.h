#pragma once
// The home button's question in a running scene, in pictures only: a house
// with a question bubble, a green tick (leaveYes: the main menu, with the
// production reset as the main menu does it) and a coral cross (leaveNo: back
// to play, where the child was). A dimmed cover behind it takes every press
// meanwhile. Built in code by the home button, so any scene can have it;
// centred on the main camera's view, in front of the scene, behind the ads.
#include "engine/core/component.h"

class LeaveQuestion : public eng::Behaviour<LeaveQuestion> {
 public:
  static constexpr std::string_view kTypeName = "LeaveQuestion";
  static void describe(eng::ClassBuilder<LeaveQuestion>& b);

  // The question object "leaveQuestion" with its answers, inactive.
  static eng::GameObject& build();
  // Shows it over the main camera's view.
  static void open(eng::GameObject& question);

  void leaveYes();
  void leaveNo();
};
