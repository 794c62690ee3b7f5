/*
 * Decides at start whether the consent panel is needed and stores the player's answer. A saved
 * answer and a fresh one both lead to startAdsOnceNoticeConfirmed, so this component does not ask
 * for ads while the question is open.
 */
#include "game/menus/concent_and_policy.h"

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "game/frame/game_manager.h"
#include "game/menus/menu_helpers.h"

void ConcentAndPolicy::describe(eng::ClassBuilder<ConcentAndPolicy>& b) {
  // Both panels must be set in the scene, since the methods use them directly.
  b.field("consentPanel", &ConcentAndPolicy::consentPanel)
      .field("privacyPanel", &ConcentAndPolicy::privacyPanel)
      .message("Accept", &ConcentAndPolicy::Accept)
      .message("Decline", &ConcentAndPolicy::Decline)
      .message("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy)
      .message("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay);
}

void ConcentAndPolicy::start() {
  // Any saved answer, 0 included, counts: the question is not asked again.
  if (eng::Prefs::get().hasKey(game::keys::ConsentSet)) {
    game::startAdsOnceNoticeConfirmed();
    consentPanel->setActive(false);
  } else {
    consentPanel->setActive(true);
  }
}

void ConcentAndPolicy::Accept() {
  // Stored before the ads are asked for, so that call already finds the answer in place; Decline
  // keeps the same order.
  eng::Prefs::get().setInt(game::keys::ConsentSet, 1);
  consentPanel->setActive(false);
  game::startAdsOnceNoticeConfirmed();
}

void ConcentAndPolicy::Decline() {
  eng::Prefs::get().setInt(game::keys::ConsentSet, 0);
  consentPanel->setActive(false);
  game::startAdsOnceNoticeConfirmed();
}

void ConcentAndPolicy::ShowPrivacy() { privacyPanel->setActive(true); }
void ConcentAndPolicy::PrivacyOkay() { privacyPanel->setActive(false); }
