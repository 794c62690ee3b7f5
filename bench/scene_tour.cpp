// Memory of a tour through every scene that exists, three times over: each
// scene asked for through the build list (loaded at the end of a frame, as
// the game loads) and run for 3 s. Headless (arg 0): one
// screenshot's drawing per scene, as a headless run with shots; window
// (arg 1): every frame drawn, as a window. Counters: resident memory after
// each visit of the tour and the peak, in MiB; a visit that ends higher
// than the one before grew. Scenes with no file yet are skipped.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/interaction.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/register_game.h"

namespace {

// A line of /proc/self/status ("VmRSS", "VmHWM") in MiB. The heap is
// trimmed first: freed memory malloc keeps would hide growth or fake it.
double statusMiB(const std::string& key) {
  malloc_trim(0);
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  return 0;
}

void BM_SceneTour(benchmark::State& state) {
  const bool window = state.range(0) != 0;
  eng::Log::get().setEcho(false);
  eng::Prefs prefs;
  prefs.setInt("Privacy", 2);
  prefs.setInt("ConsentSet", 1);
  eng::Prefs::setCurrent(&prefs);
  eng::ImageCache::get().clear();
  eng::ImageCache::get().setRoot(std::string(CW_SOURCE_DIR) + "/assets");
  eng::registerBuiltinComponents();
  game::registerGame();
  eng::Screen::setSize(1200, 800);
  const std::string scenes = std::string(CW_SOURCE_DIR) + "/assets/scenes";
  for (auto _ : state) {
    eng::Engine engine;
    eng::installTweens(engine);
    eng::ads::install(engine, {});
    auto interaction = eng::installInteraction(engine);
    eng::installAdvance(engine);
    eng::RenderSystem render(engine, eng::RenderSystem::Target::Offscreen);
    std::string err;
    if (!eng::installScenes(engine, scenes, err)) {
      state.SkipWithError(err.c_str());
      break;
    }
    int visited = 0;
    for (int visit = 1; visit <= 3; ++visit) {
      for (int scene = 0; scene <= 8; ++scene) {
        engine.scenes().load(scene);  // as the game asks: at the end of a frame
        engine.frame(1.0 / 60);
        if (engine.scenes().current() != scene) continue;  // no file yet
        visited += visit == 1;
        for (int f = 0; f < 180; ++f) {
          engine.frame(1.0 / 60);
          if (window || f == 90) render.drawNow(false);
        }
      }
      state.counters["visit" + std::to_string(visit) + "_MiB"] = statusMiB("VmRSS");
    }
    state.counters["scenes"] = visited;
  }
  state.counters["peak_MiB"] = statusMiB("VmHWM");
  eng::Prefs::setCurrent(nullptr);
}
BENCHMARK(BM_SceneTour)->ArgName("window")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
