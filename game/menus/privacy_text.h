#pragma once
// What the privacy texts say, in one place: the main menu's notice, the
// consent question's details and the parent corner show the same text. It
// names what is saved, where it is kept (engine/platform/save_place.h), and
// where a parent changes the ads answer (the parent corner), in the language
// of the grown-ups' texts.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/platform/save_place.h"

namespace game {

// Its paragraphs (gaps between them as empty lines), with where this run
// keeps them filled in; the text mesh that shows it wraps it to its width.
std::string privacyText(bool browser = eng::kInBrowser);

}  // namespace game

// Writes the privacy text into the child named prefix + "1" of its object (a
// wrapped text mesh with a LocalText giving its room, laid out by the scene
// data), and again whenever the texts are applied anew.
class PrivacyText : public eng::Behaviour<PrivacyText> {
 public:
  static constexpr std::string_view kTypeName = "PrivacyText";
  static void describe(eng::ClassBuilder<PrivacyText>& b);

  std::string prefix;

  void awake() override;
};
