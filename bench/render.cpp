// Drawing a 300-sprite scene at 1440 x 960 with the software renderer, the
// way a headless run draws its screenshots and a machine without a GPU draws
// its window. One iteration = one full frame (clear, sort, draw, flush).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene_file/scene_file.h"

namespace {

// heavy = false: a busy game scene. A background, 40 large pieces of art
// (bowls, buttons, hats, molds at 0.8 to 1.1 of their size) and 259 small
// things (particles, sparkles, little molds at 0.3 to 0.5), one in ten turned.
// heavy = true: all 299 at 0.6 to 1.1 of full size, one in three turned,
// about five screens of overdraw.
std::string sceneWith300Sprites(bool heavy) {
  const char* large[] = {"preview/mold1", "preview/mold2", "ui/button", "ui/pointer", "preview/bowl", "preview/hat1"};
  const char* small[] = {"effects/dot", "effects/sparkle", "preview/mold3", "preview/mold1"};
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-4.5f, 4.5f), y(-3.0f, 3.0f), rot(-30, 30), big(0.8f, 1.1f),
      little(0.3f, 0.5f), any(0.6f, 1.1f);
  std::string t = R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "bg", "position": [0, 0, 5], "components": [{"type": "Sprite", "sprite": "backgrounds/preview", "sortingOrder": -10}]})";
  const int count = getenv("N") ? atoi(getenv("N")) : 299;
  for (int i = 0; i < count; ++i) {
    const bool isLarge = heavy || i < 40;
    const float k = heavy ? any(rng) : isLarge ? big(rng) : little(rng);
    const bool turned = !getenv("NOROT") && (heavy ? i % 3 == 0 : i % 10 == 0);
    const char* sprite = isLarge ? large[i % 6] : small[i % 4];
    t += ",\n{\"name\": \"s" + std::to_string(i) + "\", \"position\": [" + std::to_string(x(rng)) + ", " +
         std::to_string(y(rng)) + ", 0], \"rotation\": [0, 0, " + std::to_string(turned ? rot(rng) : 0.0f) +
         "], \"scale\": [" + std::to_string(k) + ", " + std::to_string(k) +
         ", 1], \"components\": [{\"type\": \"Sprite\", \"sprite\": \"" + sprite +
         "\", \"sortingOrder\": " + std::to_string(i % 7) + "}]}";
  }
  return t + "]}";
}

void BM_Render300Sprites(benchmark::State& state) {
  eng::Log::get().setEcho(false);
  eng::ImageCache::get().setRoot(std::string(CW_SOURCE_DIR) + "/assets");
  eng::registerBuiltinComponents();
  eng::Screen::setSize(1440, 960);
  eng::Engine engine;
  eng::RenderSystem render(engine, eng::RenderSystem::Target::Offscreen);
  std::string err;
  if (!render.ok() || !eng::loadSceneText(engine, sceneWith300Sprites(state.range(0) != 0), "bench.json", err)) {
    state.SkipWithError((render.error() + err).c_str());
    return;
  }
  // A running game has drawn the scene before: textures exist and sprites
  // that hold still are baked at their screen size (a few per frame).
  for (int i = 0; i < 120; ++i) {
    render.drawNow(false);
    SDL_RenderFlush(render.renderer()->sdl());
  }
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    render.drawNow(false);
    SDL_RenderFlush(render.renderer()->sdl());  // the software renderer draws here
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["batches"] = render.renderer()->lastBatchCount();
  state.counters["baked"] = static_cast<double>(eng::ImageCache::get().bakedCount());
}
BENCHMARK(BM_Render300Sprites)
    ->ArgName("heavy")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

}  // namespace

BENCHMARK_MAIN();
