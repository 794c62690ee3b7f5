#include "app/loops.h"
#include "engine/core/engine.h"

namespace app {

namespace {
constexpr double kHeadlessStep = 1.0 / 60.0;
}

int runHeadless(eng::Engine& engine, const Options& opts) {
  while (!engine.quitRequested()) {
    if (opts.maxSeconds >= 0 && engine.time().time + 1e-9 >= opts.maxSeconds) break;
    engine.frame(kHeadlessStep);
  }
  return 0;
}

}  // namespace app
