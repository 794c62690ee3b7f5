#pragma once
#include "app/options.h"
#include "engine/core/log.h"

namespace app {

// Runs the game as the options say; returns the process exit status:
// 0 done, 1 a play script failed, 2 bad start (options, scene, script syntax).
int runGame(const Options& opts);

// What the terminal shows: the window prints only warnings and errors unless
// --verbose; headless runs print every line.
eng::Log::Echo terminalEcho(const Options& opts);

// The assets folder: --assets, else the source tree's assets/.
std::string assetsDir(const Options& opts);

}  // namespace app
