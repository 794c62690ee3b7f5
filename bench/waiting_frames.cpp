// The animated waiting screens as a window with the software renderer draws
// them, headless and at a fixed 1/60 s: the demo tour played by its script,
// paused 7 s after each waiting screen's screenshot, every frame drawn over
// the last one only where it changed (the kept frame). Per screen, over 5 s
// of its pause from 1.5 s in: the CPU share of a core (game update and
// drawing; a window adds presenting and the window system's copy) and the
// update's part of it,
// the frames drawn, the frames drawn whole and the mean share of the view
// drawn. Counters are named after the screenshot: <shot>_cpu_pct,
// <shot>_update_pct, <shot>_drawn, <shot>_whole, <shot>_share_pct.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/script.h"
#include "bench/support/headless_game.h"

namespace {

using bench_support::kFrame;
namespace fs = std::filesystem;

const std::vector<std::string> kScreens = {"03-menu",          "06-lab-ingredients", "08-lab-mold-choice",
                                           "14-fridge-frozen", "15-packing-box",     "22-bottling-capping",
                                           "24-shop",          "28-checkout-receipt"};
constexpr int kSettle = 90, kMeasured = 300, kPause = 420;  // frames

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The tour's shots of the waiting screens into `dir`, each followed by the
// pause; the other shots left out.
fs::path pausedTour(const fs::path& dir) {
  const fs::path tour = dir / "tour.play";
  std::ifstream in(std::string(CW_SOURCE_DIR) + "/assets/demo/tour.play");
  std::ofstream out(tour);
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("shot ", 0) != 0) {
      out << l << "\n";
      continue;
    }
    for (const std::string& s : kScreens)
      if (l.find("\"" + s + ".png\"") != std::string::npos)
        out << "shot \"" << (dir / (s + ".png")).string() << "\"\nwait " << kPause / 60 << "\n";
  }
  return tour;
}

void BM_WaitingScreens(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("cw_waiting_frames_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path tour = pausedTour(dir);
  for (auto _ : state) {
    bench_support::HeadlessGame g;
    if (!g.error.empty()) return state.SkipWithError(g.error.c_str());
    app::Script script;
    std::string error;
    if (!app::loadScript(tour.string(), script, error)) return state.SkipWithError(error.c_str());
    app::ScriptDriver driver(*g.engine, std::move(script));
    g.interaction->setInputSource([&] { driver.tick(); });
    if (!g.engine->scenes().loadNow(0)) return state.SkipWithError("the menu did not load");
    eng::Renderer& r = *g.render->renderer();
    r.setKeptFrame(true);
    r.setHoldSlowFrames(state.range(0) != 0);
    const int view = eng::Screen::width * eng::Screen::height;
    std::size_t next = 0;
    int since = -1;  // frames since the current screen's shot
    double cpu = 0, update = 0, share = 0;
    int drawn = 0, whole = 0;
    for (int n = 0; driver.state() == app::ScriptDriver::State::Running && n < 60 * 1500; ++n) {
      const bool measuring = since >= kSettle && since < kSettle + kMeasured;
      const double t0 = measuring ? cpuSeconds() : 0;
      g.engine->frame(kFrame);
      const double t1 = measuring ? cpuSeconds() : 0;
      const bool shown = r.drawFrame(eng::Screen::width, eng::Screen::height, true);
      if (measuring) {
        cpu += cpuSeconds() - t0;
        update += t1 - t0;
        if (shown) {
          long long px = 0;
          for (const SDL_Rect& rect : r.drawnRects()) px += static_cast<long long>(rect.w) * rect.h;
          ++drawn, whole += px >= view, share += static_cast<double>(px) / view;
        }
      }
      if (since >= 0 && ++since == kSettle + kMeasured) {
        const std::string& s = kScreens[next - 1];
        state.counters[s + "_cpu_pct"] = cpu / (kMeasured * kFrame) * 100;
        state.counters[s + "_update_pct"] = update / (kMeasured * kFrame) * 100;
        state.counters[s + "_drawn"] = drawn;
        state.counters[s + "_whole"] = whole;
        state.counters[s + "_share_pct"] = drawn ? share / drawn * 100 : 0;
        cpu = update = share = 0, drawn = whole = 0, since = -1;
      }
      if (since < 0 && next < kScreens.size() && fs::exists(dir / (kScreens[next] + ".png"))) since = 0, ++next;
    }
    if (driver.state() != app::ScriptDriver::State::Passed) return state.SkipWithError(driver.failure().c_str());
  }
  fs::remove_all(dir);
}
// 1: slow ambient motion shown at half the rate, as the window does.
BENCHMARK(BM_WaitingScreens)->ArgName("hold")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
