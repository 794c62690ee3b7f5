#include "game/menus/menu_helpers.h"

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/scene_helpers.h"

namespace game {

MobAdsNetwork* adManager() { return MobAdsNetwork::instance; }

void makeTransparent(std::string_view name) { spriteOf(*eng::find(name)).color = eng::Color{1, 1, 1, 0}; }

}  // namespace game
