// One software frame of the main menu at 1200 x 800 (and a window a little smaller), as a machine without a
// GPU draws its window: a returning player's menu (no dialogs) once the logo
// is over and the menu has slid in. One iteration = one full frame drawn
// (recorded, culled, played, flushed), never skipped as unchanged.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/interaction.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/register_game.h"

namespace {

void BM_MainMenuFrame(benchmark::State& state) {
  eng::Log::get().setEcho(false);
  eng::Prefs prefs;
  prefs.setInt("Privacy", 2);
  prefs.setInt("ConsentSet", 1);
  eng::Prefs::setCurrent(&prefs);
  eng::ImageCache::get().clear();
  eng::ImageCache::get().setRoot(std::string(CW_SOURCE_DIR) + "/assets");
  eng::registerBuiltinComponents();
  game::registerGame();
  eng::Screen::setSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  {
    eng::Engine engine;
    eng::installTweens(engine);
    eng::ads::install(engine, {});
    auto interaction = eng::installInteraction(engine);
    eng::installAdvance(engine);
    eng::RenderSystem render(engine, eng::RenderSystem::Target::Offscreen);
    std::string err;
    if (!render.ok() || !eng::installScenes(engine, std::string(CW_SOURCE_DIR) + "/assets/scenes", err) ||
        !engine.scenes().loadNow(0)) {
      state.SkipWithError((render.error() + err).c_str());
      return;
    }
    // The logo, the menu sliding in; drawn each frame so images settle and bake.
    for (int i = 0; i < 8 * 60; ++i) {
      engine.frame(1.0 / 60);
      render.drawNow(false);
    }
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      render.drawNow(false);
      SDL_RenderFlush(render.renderer()->sdl());  // the software renderer draws here
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["calls"] = render.renderer()->lastBatchCount();
    state.counters["images"] = static_cast<double>(eng::ImageCache::get().size());
  }
  eng::Prefs::setCurrent(nullptr);
}
// 1200 x 800: the art's own scale; 1185 x 790: 1.3 % off the image cache's
// nearest scale step, where images are stretched unless made at screen size.
BENCHMARK(BM_MainMenuFrame)
    ->Args({1200, 800})
    ->Args({1185, 790})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
