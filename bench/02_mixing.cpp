// The mixing lab's figures: scene 2 loaded from its file, one game frame
// (input, physics, steps, sequences, tweens, animations, particles) while the
// bowl is stirred and while the nine molds pulse on the popup, and one
// software-rendered frame at 1440 x 960 at those two busy moments.
//
// The lab is driven by sending the controller the operations its tap buttons
// and tween completions send, so each moment is reached in a few game seconds.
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
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/register_game.h"

namespace {

using bench_support::kAssets;
using bench_support::kFrame;

// The game's engine with everything a headless run installs.
struct Lab : bench_support::HeadlessGame {
  bool enter(int product) {
    game::Order::get().product = product;
    if (!engine->scenes().loadNow(game::kSceneMixingLab)) {
      error = "scene 2 did not load";
      return false;
    }
    return true;
  }
  void send(const char* operation) { eng::sendMessage(*eng::find("s1_Lipstick"), operation); }

  // The bowl stirred: the ingredients are in, "Start" has been tapped.
  bool toStirring() {
    if (!enter(game::kLipstick)) return false;
    run(1.5);
    send("tapStart");
    run(1.0);  // the cross-fade has begun
    return true;
  }
  // The nine molds pulse on the popup over the machine and the belt's gears
  // turn (blush-on: the repair game's panel waits above the view, as it does
  // after its end).
  bool toMoldChoice() {
    if (!enter(game::kBlushOn)) return false;
    run(1.5);
    send("camMoves");  // the pan to the machine that valve 1 starts
    run(1.5);
    send("showMold");
    run(1.5);  // the popup has arrived over the machine, the choice is open
    return true;
  }
};

void BM_LabLoadFromFile(benchmark::State& state) {
  Lab lab;
  if (!lab.error.empty()) return state.SkipWithError(lab.error.c_str());
  game::Order::get().product = game::kEyeshadow;
  const std::string path = kAssets + "/scenes/2_mixing.json";
  // The first load rasterises every sprite; a later visit finds them cached.
  std::string err;
  if (!eng::loadSceneFile(*lab.engine, path, err)) return state.SkipWithError(err.c_str());
  for (auto _ : state) {
    if (!eng::loadSceneFile(*lab.engine, path, err)) return state.SkipWithError(err.c_str());
  }
  state.counters["objects"] = static_cast<double>(lab.engine->objectCount());
}
BENCHMARK(BM_LabLoadFromFile)->Unit(benchmark::kMillisecond);

// The first visit: the file is built, the lab's first frame shows the chosen
// product and is drawn, every picture rasterised on the way (nothing cached).
void BM_LabFirstVisitToFirstPicture(benchmark::State& state) {
  Lab lab;
  if (!lab.error.empty()) return state.SkipWithError(lab.error.c_str());
  game::Order::get().product = game::kBlushOn;
  const std::string path = kAssets + "/scenes/2_mixing.json";
  std::string err;
  for (auto _ : state) {
    state.PauseTiming();
    lab.engine->unloadScene();
    eng::ImageCache::get().clear();
    state.ResumeTiming();
    if (!eng::loadSceneFile(*lab.engine, path, err)) return state.SkipWithError(err.c_str());
    lab.engine->frame(kFrame);
    lab.drawFrame();
  }
}
BENCHMARK(BM_LabFirstVisitToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(20);

// Stirring lasts about 3.9 s of game time; 180 frames stay inside it.
void BM_LabFrameWhileStirring(benchmark::State& state) {
  Lab lab;
  if (!lab.error.empty() || !lab.toStirring()) return state.SkipWithError(lab.error.c_str());
  for (auto _ : state) lab.engine->frame(kFrame);
}
BENCHMARK(BM_LabFrameWhileStirring)->Unit(benchmark::kMicrosecond)->Iterations(180)->Repetitions(5);

void BM_LabFrameDuringMoldChoice(benchmark::State& state) {
  Lab lab;
  if (!lab.error.empty() || !lab.toMoldChoice()) return state.SkipWithError(lab.error.c_str());
  for (auto _ : state) lab.engine->frame(kFrame);
}
BENCHMARK(BM_LabFrameDuringMoldChoice)->Unit(benchmark::kMicrosecond);

// arg 0: stirring (lipstick), 1: the mold choice (blush-on).
void BM_LabRender1440x960(benchmark::State& state) {
  Lab lab;
  const bool molds = state.range(0) != 0;
  if (!lab.error.empty() || !(molds ? lab.toMoldChoice() : lab.toStirring()))
    return state.SkipWithError(lab.error.c_str());
  // A running game has drawn the scene before: textures exist and sprites
  // that hold still are baked at their screen size.
  for (int i = 0; i < 60; ++i) lab.drawFrame();
  for (auto _ : state) {
    state.PauseTiming();
    lab.engine->frame(kFrame);  // the picture moves on as in the game
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    lab.drawFrame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["batches"] = lab.render->renderer()->lastBatchCount();
}
BENCHMARK(BM_LabRender1440x960)
    ->ArgName("molds")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(150)
    ->Repetitions(3)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

}  // namespace

BENCHMARK_MAIN();
