#pragma once
// The parent corner's language chooser: a card over the panel with a button
// per language of the grown-ups' texts, each named in its own language
// ("Deutsch", "Français"), the one shown ringed. A tap shows the texts in that
// language at once, saves it for the next starts ("language.CODE", see
// engine/platform/texts.h) and closes the card; the panel then relabels
// itself. Built by the panel, behind the gate like it.
//
// Objects: "languageChooser" with "languageClose" and "language en",
// "language de", ... in the order of the tables (English first).
#include "engine/core/component.h"

class LanguageChooser : public eng::Behaviour<LanguageChooser> {
 public:
  static constexpr std::string_view kTypeName = "LanguageChooser";
  static void describe(eng::ClassBuilder<LanguageChooser>& b);

  // A child of the panel's root `panel`, drawn from sorting order `order` on.
  static void build(eng::GameObject& panel, int order);

  void onEnable() override;
  // The n-th language of the tables, from 1.
  void chooseLanguage(int n);
  void closeChooser();
};
