// Random taps, drags and back keys through the real menus. Nothing may crash
// or log an error, except the refused load of a scene that is not built yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

std::string randomScript(unsigned seed, int commands) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(-4.7f, 4.7f), y(-3.1f, 3.1f), pause(0.05f, 1.5f);
  std::uniform_int_distribution<int> kind(0, 99);
  auto point = [&] {
    char b[48];
    std::snprintf(b, sizeof b, "%.2f,%.2f", x(rng), y(rng));
    return std::string(b);
  };
  std::string s;
  for (int i = 0; i < commands; ++i) {
    const int k = kind(rng);
    if (k <= 4)
      s += "tap " + point() + "\n";
    else if (k <= 6)
      s += "drag " + point() + " to " + point() + " over 0.3\n";
    else if (k == 7)
      s += "key back\n";
    else
      s += "wait " + std::to_string(pause(rng)) + "\n";
  }
  return s;
}

TEST(Robustness, RandomInputThroughTheMenusLogsNoErrors) {
  const fs::path dir = fs::temp_directory_path() / ("cw_robust_" + std::to_string(::getpid()));
  int reachedSelection = 0, scene2 = 0;
  for (unsigned seed = 11; seed < 23; ++seed) {
    SCOPED_TRACE(seed);
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    // Half the runs start as a returning player, so the taps reach the menu
    // and the selection instead of waiting at the first-run questions.
    if (seed % 2 == 0) std::ofstream(dir / "prefs" / "prefs.json") << R"({"Privacy": 2, "ConsentSet": 1})";
    std::ofstream(dir / "random.play") << randomScript(seed, 400);
    std::vector<std::string> log;
    const int id = eng::Log::get().addListener([&](const std::string& l) { log.push_back(l); });
    app::Options o;
    o.headless = true;
    o.script = (dir / "random.play").string();
    o.prefsDir = (dir / "prefs").string();
    o.seed = seed;
    o.maxSeconds = 600;
    // Without ads too: a shown ad takes the taps until its close button is hit.
    o.adsOff = seed % 3 == 0;
    const int status = app::runGame(o);
    eng::Log::get().removeListener(id);

    bool quit = false, selection = false;
    for (const auto& l : log) {
      if (l.find("selection1 unlocked") != std::string::npos) selection = true;
      if (l == "quit") quit = true;
      if (l.rfind("error: ", 0) != 0 || l.find("scene 2 not loaded") != std::string::npos) continue;
      // A tap on the exit dialog's yes ends the run before the script does.
      if (quit && l.rfind("error: script:", 0) == 0) continue;
      ADD_FAILURE() << l;
    }
    EXPECT_TRUE(status == 0 || (quit && status == 1)) << "status " << status;
    reachedSelection += selection;
    scene2 += std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("scene 2 not loaded") != std::string::npos; }) > 0;
  }
  EXPECT_GT(reachedSelection, 0) << "no run got past the menu: the input explores too little";
  std::printf("runs that reached the selection: %d of 12, tapped a product: %d\n", reachedSelection, scene2);
  fs::remove_all(dir);
}

}  // namespace
