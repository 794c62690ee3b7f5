#pragma once
// The consent question (may ads be personalised?), asked until it has an
// answer, and a privacy panel that can be opened and closed. Either answer
// starts the ads once the main menu's privacy notice has been confirmed; a
// declined one makes them non-personalised.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ConsentAndPolicy : public eng::Behaviour<ConsentAndPolicy> {
 public:
  static constexpr std::string_view kTypeName = "ConcentAndPolicy";
  static void describe(eng::ClassBuilder<ConsentAndPolicy>& b);

  eng::ObjectRef consentPanel;
  eng::ObjectRef privacyPanel;

  void start() override;

  void Accept();
  void Decline();
  void ShowPrivacy();
  void PrivacyOkay();
};
