// The fridge's and the packing line's figures: each scene loaded from its
// file, one game frame (input, physics, steps, sequences, tweens,
// animations, particles) at each scene's busiest moment, and one
// software-rendered frame at 1440 x 960 at those moments.
//
// Busiest moments, reached by sending the controllers what their buttons and
// tween completions send: the fridge while the ice forms under falling snow
// with the first mold still riding in on the running belt; the packing line
// as the box is shut (the end burst, "next" popping in) while a pack rides in
// on the running belt with the gears turning.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/support/headless_game.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/interaction.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/game_rules.h"
#include "game/register_game.h"
#include "game/scenes/02_mixing/mixing_lab.h"

namespace {

using bench_support::kAssets;
using bench_support::kFrame;

// The game's engine with everything a headless run installs.
struct Line : bench_support::HeadlessGame {
  bool enter(int scene) {
    if (engine->scenes().loadNow(scene)) return true;
    error = "scene " + std::to_string(scene) + " did not load";
    return false;
  }
  void send(const char* object, const char* operation) { eng::sendMessage(*eng::find(object), operation); }

  bool toFreezing() {
    if (!enter(game::kSceneFridge)) return false;
    run(0.1);
    send("s4_Fridge", "tapLid");
    run(0.9);  // the lid is up, the first mold rides in
    send("s4_Fridge", "tapClose");
    run(1.3);  // the lid is down, snow falls and the ice rises
    return reached("Ice", [](eng::SpriteRenderer& ice) { return ice.color.a > 0 && ice.color.a < 1; });
  }
  bool toBoxShut() {
    if (!enter(game::kScenePacking)) return false;
    run(1.2);  // the box is in, the first pack rides in
    send("s3_Packing", "tapBox");
    run(0.1);
    return reached("boxfront", [](eng::SpriteRenderer& front) { return front.spriteName() == "closedbox"; });
  }
  template <class Check>
  bool reached(const char* name, Check check) {
    eng::GameObject* o = engine->find(name);
    auto* s = o ? o->template getComponent<eng::SpriteRenderer>() : nullptr;
    if (s && check(*s)) return true;
    error = std::string("the moment was not reached: ") + name;
    return false;
  }
  bool to(int moment) { return moment == 0 ? toFreezing() : toBoxShut(); }
};

// arg 0: the fridge, 1: the packing line.
void BM_LoadFromFile(benchmark::State& state) {
  Line line;
  if (!line.error.empty()) return state.SkipWithError(line.error.c_str());
  const std::string path = kAssets + (state.range(0) == 0 ? "/scenes/5_fridge.json" : "/scenes/4_packing.json");
  // The first load rasterises every sprite; a later visit finds them cached.
  std::string err;
  if (!eng::loadSceneFile(*line.engine, path, err)) return state.SkipWithError(err.c_str());
  for (auto _ : state) {
    if (!eng::loadSceneFile(*line.engine, path, err)) return state.SkipWithError(err.c_str());
  }
  state.counters["objects"] = static_cast<double>(line.engine->objectCount());
}
BENCHMARK(BM_LoadFromFile)->ArgName("packing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first visit: the file is built, its first frame runs and is drawn,
// every picture rasterised on the way (nothing cached).
void BM_FirstVisitToFirstPicture(benchmark::State& state) {
  Line line;
  if (!line.error.empty()) return state.SkipWithError(line.error.c_str());
  const std::string path = kAssets + (state.range(0) == 0 ? "/scenes/5_fridge.json" : "/scenes/4_packing.json");
  std::string err;
  for (auto _ : state) {
    state.PauseTiming();
    line.engine->unloadScene();
    eng::ImageCache::get().clear();
    state.ResumeTiming();
    if (!eng::loadSceneFile(*line.engine, path, err)) return state.SkipWithError(err.c_str());
    line.engine->frame(kFrame);
    line.drawFrame();
  }
}
BENCHMARK(BM_FirstVisitToFirstPicture)
    ->ArgName("packing")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The ice needs about 3.4 s from the lid's closing; 90 frames stay inside
// it, as they stay inside the packing line's end burst.
void BM_FrameAtBusiestMoment(benchmark::State& state) {
  Line line;
  if (!line.error.empty() || !line.to(static_cast<int>(state.range(0)))) return state.SkipWithError(line.error.c_str());
  for (auto _ : state) line.engine->frame(kFrame);
}
BENCHMARK(BM_FrameAtBusiestMoment)
    ->ArgName("packing")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(90)
    ->Repetitions(5)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

void BM_Render1440x960(benchmark::State& state) {
  Line line;
  if (!line.error.empty() || !line.to(static_cast<int>(state.range(0)))) return state.SkipWithError(line.error.c_str());
  // A running game has drawn the scene before: textures exist and sprites
  // that hold still are baked at their screen size.
  for (int i = 0; i < 30; ++i) line.drawFrame();
  for (auto _ : state) {
    state.PauseTiming();
    line.engine->frame(kFrame);  // the picture moves on as in the game
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    line.drawFrame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["batches"] = line.render->renderer()->lastBatchCount();
}
BENCHMARK(BM_Render1440x960)
    ->ArgName("packing")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Repetitions(3)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

}  // namespace

BENCHMARK_MAIN();
