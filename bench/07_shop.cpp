// The shop's figures, from its own scene file: the game's update for one
// frame while the customer walks with a product held, one software-rendered
// frame at 1440 x 960 with every shelf drawn, and loading the scene.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/interaction.h"
#include "engine/platform/app_services.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/tap_button.h"
#include "game/register_game.h"
#include "game/scenes/07_shop/shop_drag.h"
#include "game/scenes/07_shop/shop_floor.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
const std::string kShop = std::string(CW_SOURCE_DIR) + "/assets/scenes/7_shop.json";

// An engine as the game runs it, with the shop loaded and in-memory prefs.
struct Shop {
  explicit Shop(bool render) {
    eng::Log::get().setEcho(false);
    eng::Prefs::setCurrent(&prefs);
    eng::AppServices::get().reset();
    eng::Input::get().reset();
    eng::ImageCache::get().setRoot(std::string(CW_SOURCE_DIR) + "/assets");
    eng::Screen::setSize(1440, 960);
    eng::registerBuiltinComponents();
    game::registerGame();
    engine = std::make_unique<eng::Engine>();
    eng::installTweens(*engine);
    interaction = eng::installInteraction(*engine);
    eng::installAdvance(*engine);
    if (render) renderer = std::make_unique<eng::RenderSystem>(*engine, eng::RenderSystem::Target::Offscreen);
    ok = eng::loadSceneFile(*engine, kShop, error);
  }
  ~Shop() {
    renderer.reset();
    interaction.reset();
    engine.reset();
    eng::Input::get().reset();
    eng::Prefs::setCurrent(nullptr);
  }
  // Bar, walk-in and pop-in: until the products can be dragged.
  bool untilShopping() {
    for (int i = 0; i < 600; ++i) {
      auto* p = eng::findObject("item01");
      if (p && p->getComponent<ShopDrag>() && eng::require<TapButton>("BtnLeft").enabled()) return true;
      engine->frame(kStep);
    }
    error = "the shop never opened";
    return false;
  }
  glm::vec2 screen(const std::string& name) {
    const glm::vec3 w = eng::find(name)->transform().position();
    const glm::vec3 s = eng::Camera::main()->worldToScreenPoint(w);
    return {s.x, s.y};
  }

  eng::Prefs prefs;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::Interaction> interaction;
  std::unique_ptr<eng::RenderSystem> renderer;
  bool ok = false;
  std::string error;
};

// The customer walks right (the arrow held by a second finger) while the
// first finger holds a product over the shelf: drag step, pulse, walk, cart
// check, the per-frame logs. Against the shelf end the walk step is skipped
// but its test and log line still run.
void BM_ShopUpdateWalkingWithProductHeld(benchmark::State& state) {
  Shop shop(false);
  if (!shop.ok || !shop.untilShopping()) {
    state.SkipWithError(shop.error.c_str());
    return;
  }
  eng::require<TapButton>("BtnRight").buttonDown = true;  // the second finger's press in hand
  eng::require<ShopFloor>("s6_Shop").NextBtn();
  eng::Input::get().pointerButton(true, shop.screen("item03"));
  shop.engine->frame(kStep);
  eng::Input::get().pointerMoved(shop.screen("item03") + glm::vec2(40, 30));
  for (auto _ : state) shop.engine->frame(kStep);
  state.counters["walking"] = eng::require<ShopFloor>("s6_Shop").walkAnimFwd;
  state.counters["held"] = eng::require<eng::SpriteRenderer>("item03").sortingOrder == 60;
}
BENCHMARK(BM_ShopUpdateWalkingWithProductHeld)->Unit(benchmark::kMicrosecond);

// One frame drawn by the software renderer once the shop is open: the
// background, both shelves, the customer and cart, the arrows.
void BM_ShopRenderFrame1440x960(benchmark::State& state) {
  Shop shop(true);
  if (!shop.ok || !shop.renderer->ok() || !shop.untilShopping()) {
    state.SkipWithError((shop.error + shop.renderer->error()).c_str());
    return;
  }
  for (int i = 0; i < 120; ++i) {  // as a running game: textures made, still sprites baked
    shop.engine->frame(kStep);
    shop.renderer->drawNow(false);
    SDL_RenderFlush(shop.renderer->renderer()->sdl());
  }
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    shop.renderer->drawNow(false);
    SDL_RenderFlush(shop.renderer->renderer()->sdl());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["batches"] = shop.renderer->renderer()->lastBatchCount();
}
BENCHMARK(BM_ShopRenderFrame1440x960)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ShopSceneLoad(benchmark::State& state) {
  Shop shop(false);
  if (!shop.ok) {
    state.SkipWithError(shop.error.c_str());
    return;
  }
  std::string err;
  for (auto _ : state)
    if (!eng::loadSceneFile(*shop.engine, kShop, err)) state.SkipWithError(err.c_str());
}
BENCHMARK(BM_ShopSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
