/*
 * Calls the registration function of each game folder in one fixed sequence: the frame, the ads,
 * the eight scenes and last the menus. The scene functions share the name registerScene and differ
 * by namespace, so a new scene needs its own namespace, its include and a call here.
 */
#include "game/register_game.h"

#include "game/ads/register_ads.h"
#include "game/frame/register_frame.h"
#include "game/menus/register_menus.h"
#include "game/scenes/02_mixing/register_scene.h"
#include "game/scenes/03_colouring/register_scene.h"
#include "game/scenes/04_packing/register_scene.h"
#include "game/scenes/05_fridge/register_scene.h"
#include "game/scenes/06_bottling/register_scene.h"
#include "game/scenes/07_shop/register_scene.h"
#include "game/scenes/08_checkout/register_scene.h"
#include "game/scenes/09_shelf/register_scene.h"

namespace game {

// Lower folders first: the scenes and menus build on the frame.
void registerGame() {
  registerFrame();
  registerAds();
  mixing::registerScene();
  colouring::registerScene();
  packing::registerScene();
  fridge::registerScene();
  bottling::registerScene();
  shop::registerScene();
  checkout::registerScene();
  shelf::registerScene();
  registerMenus();
}

}  // namespace game
