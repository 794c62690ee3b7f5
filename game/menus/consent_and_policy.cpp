/*
 * Asks the consent question until an answer is stored, then closes the panel and asks for the ads
 * to start, at once after an answer or at the next start().
 */
#include "game/menus/consent_and_policy.h"

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "game/frame/game_rules.h"
#include "game/menus/menu_helpers.h"

void ConsentAndPolicy::describe(eng::ClassBuilder<ConsentAndPolicy>& b) {
  b.field("consentPanel", &ConsentAndPolicy::consentPanel)
      .field("privacyPanel", &ConsentAndPolicy::privacyPanel)
      .message("Accept", &ConsentAndPolicy::Accept)
      .message("Decline", &ConsentAndPolicy::Decline)
      .message("ShowPrivacy", &ConsentAndPolicy::ShowPrivacy)
      .message("PrivacyOkay", &ConsentAndPolicy::PrivacyOkay);
}

// Sets the panel's state in both branches, so it does not matter how the scene file left it.
void ConsentAndPolicy::start() {
  // Any saved answer, 0 included, counts: the question is not asked again.
  if (eng::Prefs::get().hasKey(game::keys::ConsentSet)) {
    game::startAdsOnceNoticeConfirmed();
    consentPanel->setActive(false);
  } else {
    consentPanel->setActive(true);
  }
}

void ConsentAndPolicy::Accept() {
  eng::Prefs::get().setInt(game::keys::ConsentSet, 1);
  consentPanel->setActive(false);
  game::startAdsOnceNoticeConfirmed();
}

void ConsentAndPolicy::Decline() {
  // The stored 0 still starts the ads here on later visits, while MainMenu::start() does so for a
  // 1 alone.
  eng::Prefs::get().setInt(game::keys::ConsentSet, 0);
  consentPanel->setActive(false);
  game::startAdsOnceNoticeConfirmed();
}

void ConsentAndPolicy::ShowPrivacy() { privacyPanel->setActive(true); }
void ConsentAndPolicy::PrivacyOkay() { privacyPanel->setActive(false); }
