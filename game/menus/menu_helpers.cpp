#include "game/menus/menu_helpers.h"

#include "engine/core/engine.h"
#include "engine/platform/app_services.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/game_manager.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/tap_button.h"

namespace game {

void setMainCameraAspect() {
  auto* cam = eng::Camera::main();
  if (!cam) throw eng::MissingObject("no main camera in the scene");
  cam->aspect = 1.5f;
}

void forceLandscapeLeft() { eng::AppServices::get().setOrientation(eng::ScreenOrientation::LandscapeLeft); }

void setTapButtonEnabled(std::string_view name, bool on) { eng::require<TapButton>(name).setEnabled(on); }

void setTapButtonEnabled(eng::GameObject& obj, bool on) { eng::require<TapButton>(obj).setEnabled(on); }

MobAdsNetwork* adManager() { return MobAdsNetwork::instance; }

void startAdsOnceNoticeConfirmed() {
  if (eng::Prefs::get().getInt(keys::Privacy) != 2) return;
  if (auto* ads = adManager()) ads->InitializeAds();
}

void makeTransparent(std::string_view name) { spriteOf(*eng::find(name)).color = eng::Color{1, 1, 1, 0}; }

}  // namespace game
