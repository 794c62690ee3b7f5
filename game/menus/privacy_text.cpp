/*
 * Composes the privacy text from the language tables and attaches it to a scene object as a
 * compose function, so that applying the texts again rebuilds it.
 */
#include "game/menus/privacy_text.h"

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "engine/platform/texts.h"
#include "engine/render/text_mesh.h"

namespace game {

std::string privacyText(bool browser) {
  // The page break makes two pages: what is saved and where, then the ads and how to change the
  // answer.
  return eng::text("privacy.saved") + "\n\n" + eng::savePlace(eng::Prefs::get().path(), browser) + eng::kPageBreak +
         eng::text("privacy.ads") + "\n\n" + eng::text("privacy.change");
}

}  // namespace game

void PrivacyText::describe(eng::ClassBuilder<PrivacyText>& b) { b.field("prefix", &PrivacyText::prefix); }

void PrivacyText::awake() {
  eng::GameObject* body = gameObject().findChild(prefix + "1");
  if (!body) return;  // the contract test names the missing object
  auto* local = body->getComponent<eng::LocalText>();
  if (!local) local = &body->addComponent<eng::LocalText>();
  local->compose = [] { return game::privacyText(); };
  local->apply();
}
