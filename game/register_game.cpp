#include "game/register_game.h"

#include "game/ads/register_ads.h"
#include "game/frame/register_frame.h"
#include "game/menus/register_menus.h"
#include "game/scenes/production/register_production.h"
#include "game/scenes/shop/register_checkout.h"
#include "game/scenes/shop/register_shop.h"

namespace game {

// Lower folders first: the scenes build on the frame.
void registerGame() {
  registerFrame();
  registerAds();
  registerProduction();
  registerShop();
  registerCheckout();
  registerMenus();
}

}  // namespace game
