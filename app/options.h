#pragma once
// The command line of the game binary.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool headless = false;
  std::string script;     // play script to run
  std::string logFile;    // also write the log here
  std::string prefsDir;   // prefs folder (default: the per-user data folder)
  std::string shot;       // PNG written at the end of the run
  std::string assetsDir;  // default: the assets/ folder of the source tree
  std::string stateFile;  // game state applied before the first scene starts
  std::string lang;       // language of the grown-ups' texts; empty: saved or system
  std::uint64_t seed = 1;
  int scene = 0;
  double maxSeconds = -1;  // game time limit; < 0: none
  // The ads SDK stand-in: chance a load fills, simulated network seconds, off.
  double adsFill = 1.0;
  double adsDelay = 0.5;
  bool adsOff = false;
  bool adsTestPanel = false;  // show the ads test panel in the main menu
  bool openUrls = true;       // hand URLs to the system opener (never headless)
  bool offline = false;       // report no network reachability
  bool verbose = false;       // window: echo every log line, not only problems
  enum class Renderer { Auto, Software, Gpu };
  Renderer renderer = Renderer::Auto;  // window: how it draws and presents
  std::string frameStats;              // window: per-scene frame times written here at the end
};

// Fills opts; on a bad option returns false with a one-line reason.
bool parseOptions(const std::vector<std::string>& args, Options& opts, std::string& error);
std::string usage();

}  // namespace app
