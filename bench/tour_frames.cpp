// Every scene's frames as a player meets them: the demo tour played by its
// script, each frame's game update timed, and each frame then drawn by the
// software renderer at 1440 x 960 and timed on its own. Per scene: the
// median and the worst frame over its frames in the tour once it has settled
// (its busiest stages included), as counters sN_update_med_us,
// sN_update_max_us, sN_frame_med_ms, sN_frame_max_ms, sN_frames; and the
// worst of its first half second (the scene built, its pictures rasterised
// and first drawn) as sN_enter_update_ms and sN_enter_frame_ms. A picture
// shown for the first time is rasterised inside the update that shows it:
// sN_update_max_cached_us is the worst settled update that rasterised none,
// sN_frame_max_cached_ms the worst drawing that rasterised or baked none
// (a picture made while drawing counts as a first draw), sN_held_mpx the
// most pixels its pictures held at once.
//
// BM_WindowTour plays the same tour in a real window (run it under Xvfb,
// SDL_RENDER_DRIVER=software), pictures made on worker threads as the game
// does there, frames as fast as they come: each whole frame (update, draw,
// present) timed. Per scene sN_win_frames, sN_win_over_16ms (frames over
// 16.7 ms once settled), sN_win_max_ms (the worst settled frame); per scene
// entered sN_switch_ms (the frame that asks for the load to the end of the
// first frame shown of the new scene, worst over the tour),
// sN_switch_ready_ms (to the first frame with all its pictures) and
// sN_switch_gap_ms (the longest frame from the request to half a second on).
// CW_IMAGES_IN_FRAME=1 makes the pictures in the frame instead, for comparison.
//
// BM_RoadSpeed plays the first road of the whole-game suite without drawing,
// as the headless runner does: game seconds per wall second.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/interaction.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/app_services.h"
#include "engine/platform/prefs.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/register_game.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kEntering = 30;  // frames after a scene load counted as its entry
const std::string kSource = CW_SOURCE_DIR;
using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// The game as the headless runner installs it, drawn at 1440 x 960.
struct Game {
  eng::Prefs prefs;  // in memory: every run a first run
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::Interaction> interaction;
  std::unique_ptr<eng::RenderSystem> render;
  std::unique_ptr<app::ScriptDriver> driver;
  std::string error;

  explicit Game(const std::string& script, bool window = false) {
    eng::Log::get().setEcho(false);
    eng::Prefs::setCurrent(&prefs);
    eng::AppServices::get().reset();
    eng::AppServices::get().setUrlOpenerEnabled(false);
    eng::setAudioFolder(kSource + "/assets/audio");
    eng::setAudioBackend(std::make_unique<eng::RecordingAudio>());
    eng::ImageCache::get().setRoot(kSource + "/assets");
    eng::Screen::setSize(1440, 960);
    eng::registerBuiltinComponents();
    game::registerGame();
    engine = std::make_unique<eng::Engine>();
    eng::installTweens(*engine);
    eng::ads::install(*engine, {});
    eng::RatePopup::get().startRun();
    interaction = eng::installInteraction(*engine);
    app::Script s;
    if (!app::loadScript(script, s, error)) return;
    driver = std::make_unique<app::ScriptDriver>(*engine, std::move(s));
    interaction->setInputSource([this] { driver->tick(); });
    render = std::make_unique<eng::RenderSystem>(
        *engine, window ? eng::RenderSystem::Target::Window : eng::RenderSystem::Target::Offscreen);
    // CW_IMAGES_IN_FRAME=1: pictures made in the frame that first draws
    // them, as before they were made on workers (the figures to compare).
    eng::ImageCache::get().setBackground(window && !std::getenv("CW_IMAGES_IN_FRAME"));
    eng::installAdvance(*engine);
    eng::installAudio(*engine);
    if (!render->ok()) error = render->error();
    if (error.empty() && !eng::installScenes(*engine, kSource + "/assets/scenes", error)) return;
    if (error.empty() && !engine->scenes().loadNow(0)) error = "the menu did not load";
  }
  ~Game() {
    eng::ImageCache::get().setBackground(false);
    driver.reset();
    interaction.reset();
    render.reset();
    engine.reset();
    eng::setAudioBackend(nullptr);
    eng::Prefs::setCurrent(nullptr);
  }
  bool running() const { return driver->state() == app::ScriptDriver::State::Running && !engine->quitRequested(); }
};

double median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The tour without its screenshots: writing a PNG is not a game frame.
std::filesystem::path tourWithoutShots() {
  const auto tour = std::filesystem::temp_directory_path() / "cw_tour_frames.play";
  std::ifstream in(kSource + "/assets/demo/tour.play");
  std::ofstream out(tour);
  for (std::string l; std::getline(in, l);)
    if (l.rfind("shot ", 0) != 0) out << l << "\n";
  return tour;
}

// Pictures made so far, by any path: a frame that changes it made one.
std::uint64_t madeSoFar() {
  const eng::ImageCache& c = eng::ImageCache::get();
  return c.rasterised() + c.size() + c.bakedCount();
}

void BM_TourFrames(benchmark::State& state) {
  const auto tour = tourWithoutShots();
  std::map<int, std::vector<double>> update, frame;
  std::map<int, double> enterUpdate, enterFrame;
  std::map<int, std::pair<double, double>> worstAt;  // the worst settled update and its tour second
  std::map<int, double> worstFresh;                  // the worst settled update that rasterised no new picture
  std::map<int, double> worstDrawn;                  // the worst settled frame that rasterised or baked nothing new
  std::map<int, double> held;                        // the most pixels its pictures held

  for (auto _ : state) {
    Game g(tour.string());
    if (!g.error.empty()) return state.SkipWithError(g.error.c_str());
    int loads = -1, sinceLoad = 0;
    for (int n = 0; g.running() && n < 60 * 1200; ++n) {
      if (g.engine->scenes().loadCount() != loads) {
        loads = g.engine->scenes().loadCount();
        sinceLoad = 0;
      }
      const int scene = g.engine->scenes().current();
      const std::uint64_t images = madeSoFar();
      auto t0 = Clock::now();
      g.engine->frame(kFrame);
      const double u = since(t0);
      const bool rasterised = madeSoFar() != images;
      const std::uint64_t before = madeSoFar();
      t0 = Clock::now();
      g.render->drawNow(false);
      SDL_RenderFlush(g.render->renderer()->sdl());
      const double f = since(t0);
      const bool drewNew = madeSoFar() != before;
      held[scene] = std::max(held[scene], eng::ImageCache::get().heldPixels());
      // The frame that loads the next scene counts as that scene's entry.
      const bool entering = sinceLoad++ < kEntering || g.engine->scenes().loadCount() != loads;
      const int at = g.engine->scenes().current();
      if (entering) {
        enterUpdate[at] = std::max(enterUpdate[at], u);
        enterFrame[at] = std::max(enterFrame[at], f);
      } else {
        update[scene].push_back(u);
        frame[scene].push_back(f);
        if (u > worstAt[scene].first) worstAt[scene] = {u, n * kFrame};
        if (!rasterised) worstFresh[scene] = std::max(worstFresh[scene], u);
        if (!drewNew) worstDrawn[scene] = std::max(worstDrawn[scene], f);
      }
    }
    if (g.driver->state() != app::ScriptDriver::State::Passed) return state.SkipWithError(g.driver->failure().c_str());
  }
  std::filesystem::remove(tour);
  for (auto& [scene, v] : update) {
    const std::string s = "s" + std::to_string(scene);
    state.counters[s + "_frames"] = double(v.size());
    state.counters[s + "_update_med_us"] = median(v) * 1e6;
    state.counters[s + "_update_max_us"] = *std::max_element(v.begin(), v.end()) * 1e6;
    state.counters[s + "_update_max_at_s"] = worstAt[scene].second;
    state.counters[s + "_update_max_cached_us"] = worstFresh[scene] * 1e6;
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    state.counters[s + "_update_p99_us"] = sorted[sorted.size() * 99 / 100] * 1e6;
    state.counters[s + "_frame_med_ms"] = median(frame[scene]) * 1e3;
    state.counters[s + "_frame_max_ms"] = *std::max_element(frame[scene].begin(), frame[scene].end()) * 1e3;
    state.counters[s + "_frame_max_cached_ms"] = worstDrawn[scene] * 1e3;
    state.counters[s + "_enter_update_ms"] = enterUpdate[scene] * 1e3;
    state.counters[s + "_enter_frame_ms"] = enterFrame[scene] * 1e3;
    state.counters[s + "_held_mpx"] = held[scene] / 1e6;
  }
}
BENCHMARK(BM_TourFrames)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WindowTour(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("no DISPLAY: run it under Xvfb");
  const auto tour = tourWithoutShots();
  constexpr double kBudget = 1.0 / 60, kSettled = 0.5;
  std::map<int, std::vector<double>> frames;
  std::map<int, double> toFirst, toReady, gap;
  for (auto _ : state) {
    Game g(tour.string(), true);
    if (!g.error.empty()) return state.SkipWithError(g.error.c_str());
    eng::ImageCache& cache = eng::ImageCache::get();
    int loads = g.engine->scenes().loadCount();
    // A switch: from the start of the frame that asked for it.
    bool switching = false, shown = false, ready = false;
    Clock::time_point asked;
    double sinceLoad = 0;
    int entered = -1;
    for (int n = 0; g.running() && n < 60 * 1200; ++n) {
      const auto t0 = Clock::now();
      const std::uint64_t presented = g.render->presentedFrames();
      g.engine->frame(kFrame);
      const double f = since(t0);
      const int scene = g.engine->scenes().current();
      const bool loaded = g.engine->scenes().loadCount() != loads;
      if (!switching && (g.engine->scenes().hasPending() || loaded))
        switching = true, shown = false, ready = false, asked = t0;
      if (loaded) {
        loads = g.engine->scenes().loadCount();
        entered = scene;
        sinceLoad = 0;
        gap[entered] = std::max(gap[entered], f);
        continue;
      }
      sinceLoad += kFrame;
      if (switching) {
        gap[entered] = std::max(gap[entered], f);
        if (entered >= 0 && !shown && g.render->presentedFrames() != presented) {
          shown = true;
          toFirst[entered] = std::max(toFirst[entered], since(asked));
        }
        if (entered >= 0 && shown && !ready && cache.making() == 0) {
          ready = true;
          toReady[entered] = std::max(toReady[entered], since(asked));
        }
        if (entered >= 0 && sinceLoad >= kSettled) switching = false, entered = -1;
      }
      if (sinceLoad >= kSettled) frames[scene].push_back(f);
    }
    if (g.driver->state() != app::ScriptDriver::State::Passed) return state.SkipWithError(g.driver->failure().c_str());
  }
  std::filesystem::remove(tour);
  for (auto& [scene, v] : frames) {
    const std::string s = "s" + std::to_string(scene);
    state.counters[s + "_win_frames"] = double(v.size());
    state.counters[s + "_win_over_16ms"] =
        double(std::count_if(v.begin(), v.end(), [&](double f) { return f > kBudget; }));
    state.counters[s + "_win_over_33ms"] =
        double(std::count_if(v.begin(), v.end(), [](double f) { return f > 2 * kBudget; }));
    state.counters[s + "_win_max_ms"] = *std::max_element(v.begin(), v.end()) * 1e3;
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    state.counters[s + "_win_p99_ms"] = sorted[sorted.size() * 99 / 100] * 1e3;
    state.counters[s + "_switch_ms"] = toFirst[scene] * 1e3;
    state.counters[s + "_switch_ready_ms"] = toReady[scene] * 1e3;
    state.counters[s + "_switch_gap_ms"] = gap[scene] * 1e3;
  }
}
BENCHMARK(BM_WindowTour)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RoadSpeed(benchmark::State& state) {
  double game = 0, wall = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    Game g(kSource + "/tests/e2e/roads/whole_game/01_first_visit.play");
    if (!g.error.empty()) return state.SkipWithError(g.error.c_str());
    int frames = 0;
    for (; g.running() && frames < 60 * 1200; ++frames) g.engine->frame(kFrame);
    if (g.driver->state() != app::ScriptDriver::State::Passed) return state.SkipWithError(g.driver->failure().c_str());
    game += frames * kFrame;
    wall += since(t0);
  }
  state.counters["game_seconds"] = game / double(state.iterations());
  state.counters["game_s_per_wall_s"] = game / wall;
}
BENCHMARK(BM_RoadSpeed)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
