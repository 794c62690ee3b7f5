// Our own time from start to the first frame: the engine and its systems
// made, scene 0 loaded (its images rasterised) and its first frame drawn in
// software at 1200 x 800, from a cold image cache. Process start, SDL's own
// start-up and the window are left out (bench/startup.sh measures those).
#include <SDL.h>
#include <benchmark/benchmark.h>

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

void BM_StartToFirstFrame(benchmark::State& state) {
  eng::Log::get().setEcho(false);
  eng::registerBuiltinComponents();
  game::registerGame();
  eng::Screen::setSize(1200, 800);
  for (auto _ : state) {
    eng::Prefs prefs;  // a first run
    eng::Prefs::setCurrent(&prefs);
    eng::ImageCache::get().clear();
    eng::ImageCache::get().setRoot(std::string(CW_SOURCE_DIR) + "/assets");
    {
      eng::Engine engine;
      eng::installTweens(engine);
      eng::ads::install(engine, {});
      auto interaction = eng::installInteraction(engine);
      eng::installAdvance(engine);
      eng::RenderSystem render(engine, eng::RenderSystem::Target::Offscreen);
      std::string err;
      if (!eng::installScenes(engine, std::string(CW_SOURCE_DIR) + "/assets/scenes", err) ||
          !engine.scenes().loadNow(0)) {
        state.SkipWithError(err.c_str());
        break;
      }
      engine.frame(1.0 / 60);
      render.drawNow(false);
      SDL_RenderFlush(render.renderer()->sdl());
      state.PauseTiming();  // tearing down is not start-up
    }
    eng::Prefs::setCurrent(nullptr);
    state.ResumeTiming();
  }
  state.counters["images"] = static_cast<double>(eng::ImageCache::get().size());
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
