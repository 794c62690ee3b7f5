/*
 * Enters both ad component classes in the engine's shared registry, through which scene files name
 * them.
 */
#include "game/ads/register_ads.h"

#include "engine/core/registry.h"
#include "game/ads/ads_calling_script.h"
#include "game/ads/mob_ads_network.h"

namespace game {

void registerAds() {
  auto& r = eng::ComponentRegistry::get();
  r.add<MobAdsNetwork>();
  r.add<AdsCallingScript>();
}

}  // namespace game
