#include "game/menus/privacy_text.h"

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "engine/platform/save_place.h"
#include "engine/render/text_mesh.h"

namespace game {

std::vector<std::string> privacyLines() {
  const std::vector<std::string> place = eng::savePlaceLines(eng::Prefs::get().path());
  return {
      "This game saves only which products are unlocked, your answers",
      "about privacy and ads, and the sound switches: no names, photos,",
      "contacts or location. The game itself sends none of them anywhere.",
      place[0],
      place[1],
      "Ads are asked for as for children. Our ads partner uses the advertising",
      "ID to pick them only if you said yes; otherwise it shows general ads.",
      "To change your answer: the grown-ups' corner, bottom left of the menu.",
  };
}

}  // namespace game

void PrivacyText::describe(eng::ClassBuilder<PrivacyText>& b) { b.field("prefix", &PrivacyText::prefix); }

void PrivacyText::awake() {
  const std::vector<std::string> lines = game::privacyLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    eng::GameObject* line = gameObject().findChild(prefix + std::to_string(i + 1));
    if (!line) continue;  // the scene data lays out fewer lines: the contract test says so
    if (auto* t = line->getComponent<eng::TextMesh>()) t->text = lines[i];
  }
}
