// The nail polish bottling scene's figures: the scene file's load, one game
// frame (input, physics, steps, sequences, tweens, animations, particles)
// while a capped bottle is held and dragged, pulsing, with the box target
// live, and one software-rendered frame at 1440 x 960 while the bottle is
// held and at the end (lid, "next" and the end cheer's particles).
//
// Scene 6 is loaded through the build list with the state the colouring
// scene leaves for nail polish; the cap and the bottle are pressed and moved
// through the input as a mouse would, so each moment is reached in game time.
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
#include "engine/input/input.h"
#include "engine/input/interaction.h"
#include "engine/physics/collider.h"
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
#include "game/frame/order.h"
#include "game/register_game.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "game/scenes/03_colouring/colouring_line.h"
#include "game/scenes/06_bottling/bottling_line.h"

namespace {

using bench_support::kAssets;
using bench_support::kFrame;

struct Bottling : bench_support::HeadlessGame {
  glm::vec2 screenOf(const std::string& name) {
    auto& o = *eng::find(name);
    auto* box = o.getComponent<eng::BoxCollider>();
    const glm::vec3 at = box ? box->worldCenter() : o.transform().position();
    return glm::vec2(eng::Camera::main()->worldToScreenPoint(at));
  }
  // Presses FROM, moves in a straight line to TO over SECONDS; held.
  void dragTo(glm::vec2 from, glm::vec2 to, double seconds) {
    auto& in = eng::Input::get();
    in.pointerMoved(from);
    in.pointerButton(true, from);
    engine->frame(kFrame);
    const int steps = static_cast<int>(seconds / kFrame);
    for (int i = 1; i <= steps; ++i) {
      in.pointerMoved(from + (to - from) * (static_cast<float>(i) / steps));
      engine->frame(kFrame);
    }
  }
  void release(glm::vec2 at) {
    eng::Input::get().pointerButton(false, at);
    engine->frame(kFrame);
  }
  // The first bottle, the wide one, capped and then held halfway to the box.
  bool toBottleHeld() {
    game::Order::get().product = game::kNailPolish;
    game::Order::get().molds = {3, 8, 1};
    game::Order::get().colours = {{0.2f, 0.3f, 0.9f, 1}, {1, 0.3f, 0.7f, 1}, {0.9f, 0.9f, 0.3f, 1}};
    game::Order::get().bottle = 0;
    if (!engine->scenes().loadNow(game::kSceneNailPolish)) {
      error = "scene 6 did not load";
      return false;
    }
    run(4.5);  // the cover has lifted, cap 1 waits on its stand
    const glm::vec2 place = screenOf("cap1a");
    dragTo(screenOf("cap1"), place, 0.5);
    release(place);
    run(1.0);  // the cap is on, the bottle pulses
    held = screenOf("pack1");
    dragTo(held, held + glm::vec2(200, -150), 0.3);
    // "pointer_1" shows only while a bottle is held.
    if (eng::find("pointer_1")->getComponent<eng::SpriteRenderer>()->color.a < 1) error = "the bottle is not held";
    return error.empty();
  }
  // Three bottles capped and boxed, then the lid, "next" and the cheer.
  bool toEnd() {
    if (!toBottleHeld()) return false;
    release(held);
    for (int n = 1; n <= 3; ++n) {
      const std::string N = std::to_string(n);
      if (n > 1) {
        run(3.5);  // box, travel, cap
        const glm::vec2 place = screenOf("cap" + N + "a");
        dragTo(screenOf("cap" + N), place, 0.5);
        release(place);
        run(1.0);
      }
      const glm::vec2 box = screenOf("boxCol");
      dragTo(screenOf("pack" + N), box, 0.5);
      release(box);
      run(1.0);
    }
    run(1.5);  // the lid has landed, "next" grows, the cheer's particles fly
    if (eng::find("next")->transform().localScale().x < 0.5f) error = "the end was not reached";
    return error.empty();
  }

  glm::vec2 held{0};
  bool wiggle = false;
};

void BM_BottlingLoadFromFile(benchmark::State& state) {
  Bottling b;
  if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
  const std::string path = kAssets + "/scenes/6_nail_polish.json";
  std::string err;
  // The first load rasterises every sprite; a later visit finds them cached.
  if (!eng::loadSceneFile(*b.engine, path, err)) return state.SkipWithError(err.c_str());
  for (auto _ : state) {
    if (!eng::loadSceneFile(*b.engine, path, err)) return state.SkipWithError(err.c_str());
  }
  state.counters["objects"] = static_cast<double>(b.engine->objectCount());
}
BENCHMARK(BM_BottlingLoadFromFile)->Unit(benchmark::kMillisecond);

// The first visit: the file is built and its first frame drawn, every
// picture rasterised on the way (nothing cached).
void BM_BottlingFirstVisitToFirstPicture(benchmark::State& state) {
  Bottling b;
  if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
  const std::string path = kAssets + "/scenes/6_nail_polish.json";
  std::string err;
  for (auto _ : state) {
    state.PauseTiming();
    b.engine->unloadScene();
    eng::ImageCache::get().clear();
    state.ResumeTiming();
    if (!eng::loadSceneFile(*b.engine, path, err)) return state.SkipWithError(err.c_str());
    b.engine->frame(kFrame);
    b.drawFrame();
  }
}
BENCHMARK(BM_BottlingFirstVisitToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(20);

// The busiest moment: the bottle follows the pointer every frame, its pulse
// and the box target run, the hint shows.
void BM_BottlingFrameWhileBottleHeld(benchmark::State& state) {
  Bottling b;
  if (!b.error.empty() || !b.toBottleHeld()) return state.SkipWithError(b.error.c_str());
  const glm::vec2 a = b.held + glm::vec2(200, -150), c = a + glm::vec2(-40, 30);
  for (auto _ : state) {
    b.wiggle = !b.wiggle;
    eng::Input::get().pointerMoved(b.wiggle ? c : a);
    b.engine->frame(kFrame);
  }
}
BENCHMARK(BM_BottlingFrameWhileBottleHeld)->Unit(benchmark::kMicrosecond)->Iterations(240)->Repetitions(5);

// arg 0: a bottle held over the room, 1: the end with the lid and cheers.
void BM_BottlingRender1440x960(benchmark::State& state) {
  Bottling b;
  const bool end = state.range(0) != 0;
  if (!b.error.empty() || !(end ? b.toEnd() : b.toBottleHeld())) return state.SkipWithError(b.error.c_str());
  for (int i = 0; i < 60; ++i) b.drawFrame();  // textures made, still sprites baked
  for (auto _ : state) {
    state.PauseTiming();
    b.engine->frame(kFrame);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    b.drawFrame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["batches"] = b.render->renderer()->lastBatchCount();
}
BENCHMARK(BM_BottlingRender1440x960)
    ->ArgName("end")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->Repetitions(3)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

}  // namespace

BENCHMARK_MAIN();
