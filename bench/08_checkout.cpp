// The checkout scene (scene 8) at its busiest: every note of a five-note
// total (14 + 14 + 14 + 5 + 2 = 49: 20, 20, 5, 2, 2) tapped at once and
// flying into the tray, the wallet open, the keypad still on the canvas.
//   BM_CheckoutUpdateWhileNotesFly: one game frame (scripts, tweens,
//     physics, animations and particles), no drawing
//   BM_CheckoutFrameSoftware1440x960: one software-rendered frame of that
//     moment at 1440 x 960
//   BM_CheckoutSceneLoad: loading scene 8 from its file, with its first frame
// The road to that moment runs through the controller's own operations (the
// price on the tag typed key by key, the bag case called as the bag's
// trigger would), outside the timed part.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/interaction.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/app_services.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/register.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/order.h"
#include "game/register_game.h"
#include "game/scenes/07_shop/shop_floor.h"
#include "game/scenes/08_checkout/bag_target.h"
#include "game/scenes/08_checkout/checkout_counter.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFlightFrames = 40;  // a note flies 0.7 s (42 frames)

struct Checkout {
  Checkout() : prefs((std::filesystem::temp_directory_path() / "cw_bench_checkout").string()) {
    eng::Log::get().setEcho(false);
    eng::Prefs::setCurrent(&prefs);
    eng::AppServices::get().reset();
    eng::Screen::setSize(1440, 960);
    eng::ImageCache::get().setRoot(std::string(CW_SOURCE_DIR) + "/assets");
    eng::registerBuiltinComponents();
    game::registerGame();
    eng::installTweens(engine);
    eng::ads::install(engine, {});
    interaction = eng::installInteraction(engine);
    render = std::make_unique<eng::RenderSystem>(engine, eng::RenderSystem::Target::Offscreen);
    eng::installAdvance(engine);
    std::string err;
    ok = render->ok() && eng::installScenes(engine, std::string(CW_SOURCE_DIR) + "/assets/scenes", err);
  }
  ~Checkout() { eng::Prefs::setCurrent(nullptr); }

  void run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) engine.frame(kFrame);
  }
  bool load() {
    game::Order::get().cart = {1, 4, 7, 10, 12};
    return engine.scenes().loadNow(8);
  }
  // From the scene start to every note tapped once.
  bool toNotesInFlight() {
    if (!load()) return false;
    run(4.0);  // the loading cover
    auto& c = *engine.find("s7_Final")->getComponent<CheckoutCounter>();
    const char* prices[] = {"14", "14", "14", "5", "2"};
    for (int k = 0; k < 5; ++k) {
      eng::GameObject& tag = *engine.find("free-tag");
      tag.child(1).getComponent<eng::TextMesh>()->setText(prices[k]);
      for (const char* d = prices[k]; *d; ++d) c.typeCharacterOnCalculator(std::string(1, *d));
      if (k < 4)
        c.typeCharacterOnCalculator("+");
      else
        c.EqualButtonOnCalculator();
      run(1.1);  // the slide to the counter
      eng::GameObject& col = *engine.find("col");
      game::checkoutBagCase(*col.getComponent<DropTarget>(), *engine.find("item"));
      run(1.0);  // the jump into the bag and the next product's slide
    }
    run(2.0);  // the wallet pops in, the notes spread
    const int notes = static_cast<int>(c.arrayOfGeneratedNotes.size());
    for (int n = 1; n <= notes; ++n) c.tapNotes(n);
    engine.frame(kFrame);
    return notes == 5;
  }

  eng::Prefs prefs;
  eng::Engine engine;
  std::unique_ptr<eng::Interaction> interaction;
  std::unique_ptr<eng::RenderSystem> render;
  bool ok = false;
};

void BM_CheckoutUpdateWhileNotesFly(benchmark::State& state) {
  Checkout w;
  if (!w.ok || !w.toNotesInFlight()) return state.SkipWithError("the checkout did not reach the payment");
  int frames = 0;
  for (auto _ : state) {
    if (frames++ == kFlightFrames) {
      state.PauseTiming();
      w.toNotesInFlight();
      frames = 1;
      state.ResumeTiming();
    }
    w.engine.frame(kFrame);
  }
}
BENCHMARK(BM_CheckoutUpdateWhileNotesFly)->Unit(benchmark::kMicrosecond)->Iterations(400)->Repetitions(3);

void BM_CheckoutFrameSoftware1440x960(benchmark::State& state) {
  Checkout w;
  if (!w.ok || !w.toNotesInFlight()) return state.SkipWithError("the checkout did not reach the payment");
  // A running game has drawn the scene before: textures exist.
  for (int i = 0; i < 20; ++i) w.render->drawNow(false);
  int frames = 0;
  for (auto _ : state) {
    if (frames++ == kFlightFrames) {
      state.PauseTiming();
      w.toNotesInFlight();
      frames = 1;
      state.ResumeTiming();
    }
    w.engine.frame(kFrame);
    const auto t0 = std::chrono::steady_clock::now();
    w.render->drawNow(false);
    SDL_RenderFlush(w.render->renderer()->sdl());  // the software renderer draws here
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
}
BENCHMARK(BM_CheckoutFrameSoftware1440x960)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(3);

void BM_CheckoutSceneLoad(benchmark::State& state) {
  Checkout w;
  if (!w.ok) return state.SkipWithError("no renderer or build list");
  for (auto _ : state) {
    if (!w.load()) return state.SkipWithError("scene 8 did not load");
    w.engine.frame(kFrame);  // its objects start
  }
}
BENCHMARK(BM_CheckoutSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
