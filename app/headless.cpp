#include <SDL.h>

#include "app/loops.h"
#include "app/shot_file.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"

namespace app {

namespace {
constexpr double kHeadlessStep = 1.0 / 60.0;
}

int runHeadless(eng::Engine& engine, const Options& opts) {
  // Should anything start SDL video or audio, it gets no window and no device.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  eng::Screen::setSize(1200, 800);
  while (!engine.quitRequested()) {
    if (opts.maxSeconds >= 0 && engine.time().realtime + 1e-9 >= opts.maxSeconds) break;
    engine.frame(kHeadlessStep);
  }
  if (!opts.shot.empty() && !writeShot(opts.shot)) return 1;
  return 0;
}

}  // namespace app
