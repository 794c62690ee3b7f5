#pragma once
// What the privacy texts say, in one place: the main menu's notice, the
// consent question's details and the parent corner show the same lines. They
// name what is saved, where it is kept (engine/platform/save_place.h), and where
// a parent changes the ads answer (the parent corner).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace game {

// The lines, with the prefs folder of this run filled in.
std::vector<std::string> privacyLines();

}  // namespace game

// Writes the privacy lines into the children named prefix1, prefix2, ... of
// its object (the scene's text lines, laid out by the scene data).
class PrivacyText : public eng::Behaviour<PrivacyText> {
 public:
  static constexpr std::string_view kTypeName = "PrivacyText";
  static void describe(eng::ClassBuilder<PrivacyText>& b);

  std::string prefix;

  void awake() override;
};
