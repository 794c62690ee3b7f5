#pragma once
// Keeps the ads test panel out of the player's way: its object hides itself
// when it wakes unless the game was started with --ads-test-panel.
#include "engine/core/component.h"
#include "engine/core/object.h"

class AdsTestPanelSwitch : public eng::Behaviour<AdsTestPanelSwitch> {
 public:
  static constexpr std::string_view kTypeName = "AdsTestPanelSwitch";

  // Set by the app from its command line before the first scene loads.
  static inline bool panelWanted = false;

  void awake() override {
    if (!panelWanted) gameObject().setActive(false);
  }
};
