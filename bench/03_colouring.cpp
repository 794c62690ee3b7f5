// The mold colouring scene's figures: one game frame (input, physics, steps,
// sequences, tweens, animations, particles) while the machine carries a fill
// into the kit, and one software-rendered frame at 1440 x 960 while the
// colour pours on the line and while the machine swings over the kit.
//
// Scene 3 is loaded through the build list with lipstick and three molds, as
// the lab leaves them; the colour is chosen by sending the controller the
// operation its colour button sends, so each moment is reached in game time.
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
#include "game/scenes/02_mixing/mixing_lab.h"

namespace {

using bench_support::kAssets;
using bench_support::kFrame;

// The game's engine with everything a headless run installs.
struct Colouring : bench_support::HeadlessGame {
  // Lipstick with molds 7, 2, 5; the first mold has slid in and colour 2 is
  // chosen; SECONDS later.
  bool toColourChosen(double seconds) {
    game::Order::get().product = game::kLipstick;
    game::Order::get().molds = {7, 2, 5};
    if (!engine->scenes().loadNow(game::kSceneMoldColoring)) {
      error = "scene 3 did not load";
      return false;
    }
    run(5.0);  // the loading cover has lifted, the mold stands under the tap
    eng::sendMessage(*eng::find("s2_MoldColors"), "tapBtn", 2);
    run(seconds);
    return true;
  }
  // The fill has faded in (3.9 s), the mold has moved on (1.7 s), the camera
  // has panned (2 s): the carriage comes over the mold and the arm swings.
  bool toMachine() {
    if (!toColourChosen(8.0)) return false;
    if (eng::find("Main Camera")->transform().position().x < 4.7f) error = "the camera is not at the machine";
    return error.empty();
  }
  // The colour pours into the mold, its particles falling.
  bool toPouring() { return toColourChosen(1.5); }
};

// The chain from the carriage's move to the set-down lasts about 7 s of game
// time; 240 frames stay inside it.
void BM_ColourFrameDuringMachineChain(benchmark::State& state) {
  Colouring c;
  if (!c.error.empty() || !c.toMachine()) return state.SkipWithError(c.error.c_str());
  for (auto _ : state) c.engine->frame(kFrame);
}
BENCHMARK(BM_ColourFrameDuringMachineChain)->Unit(benchmark::kMicrosecond)->Iterations(240)->Repetitions(5);

// arg 0: the colour pouring on the line, 1: the machine over the kit.
void BM_ColourRender1440x960(benchmark::State& state) {
  Colouring c;
  const bool machine = state.range(0) != 0;
  if (!c.error.empty() || !(machine ? c.toMachine() : c.toPouring())) return state.SkipWithError(c.error.c_str());
  // A running game has drawn the scene before: textures exist and sprites
  // that hold still are baked at their screen size.
  for (int i = 0; i < 60; ++i) c.drawFrame();
  for (auto _ : state) {
    state.PauseTiming();
    c.engine->frame(kFrame);  // the picture moves on as in the game
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    c.drawFrame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["batches"] = c.render->renderer()->lastBatchCount();
}
BENCHMARK(BM_ColourRender1440x960)
    ->ArgName("machine")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->Repetitions(3)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

}  // namespace

BENCHMARK_MAIN();
