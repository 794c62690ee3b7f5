/*
 * Puts the engine's built-in components and the game's own into the component registry, some added
 * here directly and the others through the registration functions of their game areas, so that
 * scene files can use them.
 */
#include "app/game_components.h"

#include "engine/core/registry.h"
#include "engine/scene_file/scene_file.h"
#include "game/ads/ads_calling_script.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/register_interaction.h"
#include "game/frame/register_services.h"
#include "game/frame/tween_helper.h"
#include "game/menus/register_menus.h"
#include "game/scenes/production/register_production.h"

namespace app {

void registerAllComponents() {
  eng::registerBuiltinComponents();
  auto& r = eng::ComponentRegistry::get();
  r.add<MobAdsNetwork>();
  r.add<AdsCallingScript>();
  r.add<TweenHelper>();
  game::registerFrameServices();
  game::registerFrameInteraction();
  game::registerProduction();
  registerMenus();
}

}  // namespace app
