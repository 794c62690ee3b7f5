#pragma once
#include "app/options.h"

namespace eng {
class Engine;
}

namespace app {

// Headless: fixed 1/60 s frames as fast as the machine allows, no window, no
// sound device. Returns the exit status.
int runHeadless(eng::Engine& engine, const Options& opts);

// A real window with the real clock (frame time capped at 1/3 s).
int runWindowed(eng::Engine& engine, const Options& opts);

}  // namespace app
