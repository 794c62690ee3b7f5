#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "app/loops.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace app {

namespace {
constexpr double kMaxFrameTime = 1.0 / 3.0;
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
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) engine.requestQuit();
      eng::Input::get().feedSdlEvent(ev);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(ren, &w, &h);
    eng::Screen::setSize(w, h);
    auto now = std::chrono::steady_clock::now();
    double dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameTime);
    last = now;
    engine.frame(dt);
    // Until the renderer lands: letterbox bars and the camera's background.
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

}  // namespace app
