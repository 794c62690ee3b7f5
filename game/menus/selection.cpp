#include "game/menus/selection.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/particles.h"
#include "engine/tween/tweens.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/game_rules.h"
#include "game/frame/loading_bar.h"
#include "game/frame/order.h"
#include "game/frame/sound/sound_settings.h"
#include "game/menus/menu_helpers.h"

namespace {
void playEffect(std::string_view name) { eng::require<eng::ParticleSystem>(name).play(); }

void unlock(std::string_view lock, std::string_view button) {
  game::makeTransparent(lock);
  game::setTapButtonEnabled(button, true);
}
}  // namespace

void ProductSelection::describe(eng::ClassBuilder<ProductSelection>& b) {
  b.field("F1Counter", &ProductSelection::F1Counter)
      .field("F2Counter", &ProductSelection::F2Counter)
      .field("isOk", &ProductSelection::isOk)
      .field("Obj", &ProductSelection::Obj)
      .field("backCheck", &ProductSelection::backCheck)
      .field("adCalled", &ProductSelection::adCalled)
      .message("tapSel", &ProductSelection::tapSel)
      .message("openShelf", &ProductSelection::openShelf);
}

void ProductSelection::start() {
  F1Counter = 0;
  F2Counter = 0;
  game::setMainCameraAspect();
  game::Order::get().bottle = 0;
  backCheck = false;
  game::LoadingBar::begin(isOk, Obj);
  game::Order::get().product = game::kLipstick;

  // The locks are rebuilt from the saved keys at every start. Blush-on is open
  // while its key is 0 (never written); eyeshadow and nail polish once theirs is 1.
  auto& prefs = eng::Prefs::get();
  if (prefs.getInt(game::AppConstants::CHECK_LEVEL_1_LOCKED) == 0) eng::logInfo("selection1 unlocked");
  if (prefs.getInt(game::AppConstants::CHECK_LEVEL_2_LOCKED) == 0) {
    eng::logInfo("selection2 unlocked");
    unlock("lock2", "Blushon");
  }
  newlyOpen_.clear();
  if (prefs.getInt(game::AppConstants::CHECK_LEVEL_3_LOCKED) == 1) {
    eng::logInfo("selection3 unlocked");
    unlock("lock3", "Eyeshadows");
    if (prefs.getInt(game::keys::celebrated3) != 1) newlyOpen_.push_back(eng::find("Eyeshadows"));
  }
  if (prefs.getInt(game::AppConstants::CHECK_LEVEL_4_LOCKED) == 1) {
    eng::logInfo("selection4 unlocked");
    unlock("lock4", "NailPolish");
    if (prefs.getInt(game::keys::celebrated4) != 1) newlyOpen_.push_back(eng::find("NailPolish"));
  }
}

void ProductSelection::celebrateNewlyOpen() {
  auto& prefs = eng::Prefs::get();
  for (const eng::ObjectRef& ref : newlyOpen_) {
    eng::GameObject* card = ref.get();
    if (!card) continue;
    const bool eyeshadow = card->name() == "Eyeshadows";
    prefs.setInt(eyeshadow ? game::keys::celebrated3 : game::keys::celebrated4, 1);
    eng::logInfo(std::string("selection") + (eyeshadow ? "3" : "4") + " celebrated");
    const glm::vec3 size = card->transform().localScale();
    card->transform().setLocalScale(size * 0.6f);
    eng::fluent::scale(*card, size, 0.8f).ease(eng::Ease::OutElastic);
    eng::GameObject& sparkles = eng::createObject("newlyOpenSparkles", card);
    sparkles.transform().setLocalPosition({0, 0, -0.2f});
    auto& p = sparkles.addComponent<eng::ParticleSystem>();
    p.loop = false;
    p.duration = 0.4f;
    p.rate = 0;
    p.burst = 40;
    p.lifetime = 1.4f;
    p.speed = 2.6f;
    p.spread = 360;
    p.startSize = 0.34f;
    p.endSize = 0.06f;
    p.startColor = eng::Color::bytes(0xff, 0xe2, 0x8a);
    p.texture = "effects/sparkle";
    p.spin = 180;
    p.sortingOrder = 20;
    p.play();
    if (game::effectsOn())
      if (auto* source = card->getComponent<eng::AudioSource>()) source->playOneShot("cheer_hooray");
  }
  newlyOpen_.clear();
}

void ProductSelection::update() {
  game::LoadingBar::step(isOk, adCalled, false, [this] {
    playEffect("par2");
    playEffect("par3");
    playEffect("par4");
    backCheck = true;
    Obj->setActive(false);
    isOk = false;
    celebrateNewlyOpen();
  });
  if (backCheck && eng::Input::get().keyDown(eng::Key::Back)) eng::loadScene(game::kSceneMainMenu);
}

void ProductSelection::tapSel(int num) {
  game::Order::get().product = num;
  if (auto* ads = game::adManager()) ads->HideBanner();
  eng::loadScene(game::kSceneMixingLab);
}

void ProductSelection::openShelf() {
  if (auto* ads = game::adManager()) ads->HideBanner();
  eng::loadScene(game::kSceneShelf);
}
