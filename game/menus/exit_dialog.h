#pragma once
// The exit confirmation that slides in over the main menu while the back key
// is held and slides back out to x = 10 on "no". Nothing ever clears
// exitcheck, so the back key can bring it back at any time.
#include "engine/core/component.h"

class ExitDialog : public eng::Behaviour<ExitDialog> {
 public:
  static constexpr std::string_view kTypeName = "ExitDialog";
  static void describe(eng::ClassBuilder<ExitDialog>& b);

  static inline bool exitcheck = false;  // the back key may open the dialog

  void start() override { exitcheck = true; }
  void update() override;

  void BtnYes();
  void BtnNo();
};
