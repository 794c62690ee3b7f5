#pragma once
// The parent panel, behind the parental gate: music and sound effects
// switches, the ads consent (the answer on record is ringed; a change writes
// "ConsentSet" and tells the ad manager), the privacy text, "start over",
// which locks the products again after a second confirmation and asks
// whether the child's shelf is emptied too, and the language of the
// grown-ups' texts (a chooser of every language, each named in itself; the
// choice is saved and shown at once). Built in code
// by the parent corner, like the home button's question; it sits in front of
// the menu, behind the banner and the ads, and a cover behind it takes every
// press meant for the menu; the back key does not reach the menu meanwhile
// (no exit box opens behind the panel).
//
// Objects: "parentPanel" with "musicSwitch", "effectsSwitch", "consentYes",
// "consentNo", "parentPrivacy", "startOver", "startOverConfirm" (shown after
// "startOver"), "startOverDone" (a tick once the products are locked again),
// then, when the shelf holds products, "shelfAsk" with the picture answers
// "shelfKeep" and "shelfClear"; "parentRate" (the rate popup: asking for a
// rating is the parent's, never the child's in the shop), "languageSwitch",
// "parentClose", the privacy card "parentPrivacyText" with its
// "parentPrivacyOk", and the language chooser "languageChooser" with a button
// "language CODE" per language.
#include "engine/core/component.h"

class ParentPanel : public eng::Behaviour<ParentPanel> {
 public:
  static constexpr std::string_view kTypeName = "ParentPanel";
  static void describe(eng::ClassBuilder<ParentPanel>& b);

  static eng::GameObject& build();
  static void open(eng::GameObject& panel);

  void toggleMusic();
  void toggleEffects();
  void consentYes();
  void consentNo();
  void showPrivacy();
  void hidePrivacy();
  void startOver();
  void startOverConfirm();
  // Asked after startOverConfirm when the shelf holds products.
  void keepShelf();
  void clearShelf();
  void closePanel();
  // "Rate us": the rate popup, in place of the panel.
  void rateUs();
  // The back key closes the panel (the gate in front of it answers first).
  void update() override;
  void showLanguages();
  // After a switch of language: every text anew.
  void textsChanged();
  ~ParentPanel() override;

 private:
  void holdKeys(bool on);
  void setConsent(int value);
  void showShelfQuestion(bool on);
  void refresh();

  bool holding_ = false;
  bool keysBefore_ = false;
};
