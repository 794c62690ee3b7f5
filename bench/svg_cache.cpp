// Loading a scene of 100 distinct SVG sprites: the first load rasterises
// every image, the second finds them in the image cache.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/scene_file/scene_file.h"

namespace {

namespace fs = std::filesystem;

// 100 sprites in the art style: rounded shapes, outline, gradient, highlight.
const fs::path& assets() {
  // The static's initialiser runs once per process, so both benchmarks use one set of files, and
  // since load() calls this before its timing loop, writing them is not measured.
  static const fs::path root = [] {
    fs::path r = fs::temp_directory_path() / "cw_bench_svg";
    fs::create_directories(r / "Resources" / "b");
    const char* fills[] = {"#ff8fb8", "#c9a7ff", "#8fe3c8", "#ffe28a", "#8fd3ff", "#ff9f80"};
    for (int i = 0; i < 100; ++i) {
      // Width, height, fill, corner radius and circle radius cycle with periods 5, 7, 6, 30 and
      // 10, which line up again only after 210 files, so no two of the 100 have the same content.
      // Item 36 has the size of item 1 (150 x 140) but a rounder corner, 16 against 11.
      const int w = 120 + (i % 5) * 30, h = 120 + (i % 7) * 20;
      // The stream is a temporary, so each file is flushed and closed at the end of this
      // statement.
      std::ofstream(r / "Resources" / "b" / ("item" + std::to_string(i) + ".svg"))
          << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\">"
          << "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
             "stop-color=\"#ffffff\"/>"
          << "<stop offset=\"1\" stop-color=\"" << fills[i % 6] << "\"/></linearGradient></defs>"
          << "<rect x=\"5\" y=\"5\" width=\"" << w - 10 << "\" height=\"" << h - 10 << "\" rx=\"" << 10 + i % 30
          << "\" fill=\"url(#g)\" stroke=\"#4a2c5a\" stroke-width=\"6\"/>"
          << "<circle cx=\"" << w / 3 << "\" cy=\"" << h / 3 << "\" r=\"" << 8 + i % 10 << "\" fill=\"#ffffff\"/>"
          << "</svg>";
    }
    return r;
  }();
  return root;
}

std::string scene() {
  std::string t =
      R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})";
  // Ten columns 1 apart and ten rows 0.6 apart, centred on the origin: item 37 lands at x = 7 -
  // 4.5 = 2.5, y = 3 * 0.6 - 2.7 = -0.9. The sprite name must match the path written by assets(),
  // less "Resources/" and ".svg".
  for (int i = 0; i < 100; ++i)
    t += ",{\"name\": \"i" + std::to_string(i) + "\", \"position\": [" + std::to_string((i % 10) - 4.5) + ", " +
         std::to_string((i / 10) * 0.6 - 2.7) + ", 0], \"components\": [{\"type\": \"Sprite\", \"sprite\": \"b/item" +
         std::to_string(i) + "\"}]}";
  return t + "]}";
}

void load(benchmark::State& state, bool warm) {
  eng::Log::get().setEcho(false);
  eng::ImageCache::get().setRoot(assets().string());
  eng::registerBuiltinComponents();
  eng::Screen::setSize(1200, 800);
  eng::Engine engine;
  eng::RenderSystem render(engine, eng::RenderSystem::Target::Offscreen);
  const std::string text = scene();
  std::string err;
  // The cache outlives this call, so images left by an earlier run or by the other benchmark must
  // go before either case starts.
  eng::ImageCache::get().clear();
  if (warm) eng::loadSceneText(engine, text, "warm.json", err);
  for (auto _ : state) {
    // Without a clear in each iteration, only the first would be a cold load; the pause keeps the
    // clearing out of the measured time.
    if (!warm) {
      state.PauseTiming();
      eng::ImageCache::get().clear();
      state.ResumeTiming();
    }
    if (!eng::loadSceneText(engine, text, "svg.json", err)) state.SkipWithError(err.c_str());
  }
  // Read after the last load; in the cold case the cache was emptied just before that load.
  state.counters["images"] = static_cast<double>(eng::ImageCache::get().size());
}

void BM_SvgSceneFirstLoad(benchmark::State& state) { load(state, false); }
void BM_SvgSceneCachedLoad(benchmark::State& state) { load(state, true); }
BENCHMARK(BM_SvgSceneFirstLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgSceneCachedLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
