#pragma once
// The main menu of scene 0: background music, the title and "Play"
// animations, the production reset, the exit box on the back key, and the
// privacy notice that stays up on every start until it is confirmed (the
// confirmation records the consent and starts the ads).
#include "engine/core/component.h"
#include "engine/core/handle.h"

class MainMenu : public eng::Behaviour<MainMenu> {
 public:
  static constexpr std::string_view kTypeName = "MainMenu";
  static void describe(eng::ClassBuilder<MainMenu>& b);

  eng::ObjectRef privacyBtnCheck;  // the privacy notice panel
  eng::ObjectRef okBtnCheck;       // declared for the scene data; unused
  eng::ObjectRef col;              // the cover shown with the notice
  eng::ObjectRef exitBox;
  bool IsPrivacyOpen = false;  // the back key is ignored while true

  void start() override;
  void update() override;

  void Play();
  void BtnYes();
  void BtnNo();
  void itemsEffect();
  void Btns();
  void BtnsEffect();
  void okBtn();
  void privacyBtn();
};
