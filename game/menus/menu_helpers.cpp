/*
 * Small shared lookups: the ad manager comes from a static pointer that callers test for null, and
 * the ads start waits for the saved notice value.
 */
#include "game/menus/menu_helpers.h"

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/game_rules.h"
#include "game/frame/scene_helpers.h"

namespace game {

MobAdsNetwork* adManager() { return MobAdsNetwork::instance; }

void startAdsOnceNoticeConfirmed() {
  if (eng::Prefs::get().getInt(keys::Privacy) != 2) return;
  if (auto* ads = adManager()) ads->InitializeAds();
}

// The named object must exist, because the lookup is dereferenced directly.
void makeTransparent(std::string_view name) { spriteOf(*eng::find(name)).color = eng::Color{1, 1, 1, 0}; }

}  // namespace game
