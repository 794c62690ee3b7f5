#include "app/app.h"

#include <SDL.h>

#include <chrono>
#include <memory>

#include "app/game_components.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/scene_file/scene_file.h"

namespace app {

namespace {

constexpr double kHeadlessStep = 1.0 / 60.0;
constexpr double kMaxFrameTime = 1.0 / 3.0;

int runHeadless(eng::Engine& engine, const Options& opts) {
  while (!engine.quitRequested()) {
    if (opts.maxSeconds >= 0 && engine.time().time + 1e-9 >= opts.maxSeconds) break;
    engine.frame(kHeadlessStep);
  }
  return 0;
}

int runWindowed(eng::Engine& engine, const Options& opts) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    eng::logError(std::string("cannot open a window: ") + SDL_GetError());
    return 2;
  }
  SDL_Window* win = SDL_CreateWindow("Cosmetics Workshop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1200, 800,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
  if (!ren) {
    eng::logError(std::string("cannot open a window: ") + SDL_GetError());
    SDL_Quit();
    return 2;
  }
  auto last = std::chrono::steady_clock::now();
  while (!engine.quitRequested()) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
      if (ev.type == SDL_QUIT) engine.requestQuit();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(ren, &w, &h);
    eng::Screen::setSize(w, h);
    auto now = std::chrono::steady_clock::now();
    double dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameTime);
    last = now;
    engine.frame(dt);
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_RenderClear(ren);
    if (auto* cam = eng::Camera::main()) {
      auto v = cam->viewRect();
      auto c = cam->backgroundColor;
      SDL_SetRenderDrawColor(ren, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), 255);
      SDL_FRect r{v.x, v.y, v.w, v.h};
      SDL_RenderFillRectF(ren, &r);
    }
    SDL_RenderPresent(ren);
    if (opts.maxSeconds >= 0 && engine.time().time >= opts.maxSeconds) break;
    SDL_Delay(1);
  }
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}

}  // namespace

std::string assetsDir(const Options& opts) {
  return opts.assetsDir.empty() ? std::string(CW_SOURCE_DIR) + "/assets" : opts.assetsDir;
}

int runGame(const Options& opts) {
  eng::Log& log = eng::Log::get();
  if (!opts.logFile.empty() && !log.openFile(opts.logFile)) {
    std::fprintf(stderr, "cannot write the log file %s\n", opts.logFile.c_str());
    return 2;
  }
  eng::Random::get().seed(opts.seed);
  auto prefs = std::make_unique<eng::Prefs>(opts.prefsDir.empty() ? eng::Prefs::defaultDir() : opts.prefsDir);
  eng::Prefs::setCurrent(prefs.get());

  registerAllComponents();
  eng::Engine engine;
  std::string err;
  int status = 0;
  if (!eng::installScenes(engine, assetsDir(opts) + "/scenes", err)) {
    eng::logError(err);
    status = 2;
  } else if (!engine.scenes().loadNow(opts.scene)) {
    status = 2;
  } else {
    status = opts.headless ? runHeadless(engine, opts) : runWindowed(engine, opts);
  }
  log.flush();
  eng::Prefs::setCurrent(nullptr);
  log.closeFile();
  return status;
}

}  // namespace app
