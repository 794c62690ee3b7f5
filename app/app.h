#pragma once
#include <functional>

#include "app/options.h"
#include "engine/core/log.h"

namespace eng {
class Engine;
}

namespace app {

// Runs the game as the options say; returns the process exit status:
// 0 done, 1 a play script failed, 2 bad start (options, scene, script syntax).
int runGame(const Options& opts);

// The same with another input source than a play script (the random-input
// runs): called in frame step 1 of every frame, it may feed SDL events to
// eng::Input and end the run with engine.requestQuit(). A script wins.
using InputFeed = std::function<void(eng::Engine&)>;
int runGame(const Options& opts, InputFeed feed);

// What the terminal shows: the window prints only warnings and errors unless
// --verbose; headless runs print every line.
eng::Log::Echo terminalEcho(const Options& opts);

// The assets folder: --assets, else the source tree's assets/.
std::string assetsDir(const Options& opts);

}  // namespace app
