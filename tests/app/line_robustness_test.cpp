// Each product from the fridge through packing to the selection screen with
// noise: random taps and back keys while the line is busy (the lid rolling,
// a mold or pack riding in, the ice forming) and molds and packs dropped
// short before the right drop. Nothing may log an error, and every run must
// still end on the selection screen with the unlock key written.
#include <gtest/gtest.h>

#include <unistd.h>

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

class Noise {
 public:
  explicit Noise(unsigned seed) : rng_(seed) {}

  // Taps anywhere and back keys, with short waits, where nothing answers a tap.
  std::string busy() {
    std::uniform_int_distribution<int> count(2, 6), kind(0, 9);
    std::string s;
    for (int i = count(rng_); i > 0; --i) {
      if (kind(rng_) == 0)
        s += "key back\nwait 0.1\nkey back\n";  // the leave question, and "no"
      else
        s += "tap " + point(-4.7f, 4.7f, -3.1f, 2.3f) + "\n";
      s += "wait " + std::to_string(pause(rng_)) + "\n";
    }
    return s;
  }
  // OBJECT dropped where no drop target is: low on the line's side.
  std::string shortDrop(const std::string& object, float xLo, float xHi) {
    return "drag \"" + object + "\" to " + point(xLo, xHi, -2.8f, -1.4f) + " over 0.3\nwait 0.1\n";
  }

 private:
  std::string point(float x0, float x1, float y0, float y1) {
    char b[48];
    std::snprintf(b, sizeof b, "%.2f,%.2f", std::uniform_real_distribution<float>(x0, x1)(rng_),
                  std::uniform_real_distribution<float>(y0, y1)(rng_));
    return b;
  }
  std::uniform_real_distribution<float> pause{0.02f, 0.3f};
  std::mt19937 rng_;
};

struct Product {
  int selBtn;
  const char* molds;
  const char* box;
};
constexpr Product kProducts[] = {{1, "[1, 4, 8]", "box1"}, {2, "[7, 2, 5]", "box2"}, {3, "[9, 3, 6]", "box3"}};

std::string road(const Product& p, Noise& noise) {
  std::string s = "wait-ready \"lid\" timeout 2\ntap \"lid\"\n" + noise.busy();
  for (int k = 1; k <= 3; ++k) {
    s += "wait-ready \"actualMold\" timeout 5\n";
    // Below the slots (their targets start at y -0.5), beside the fridge.
    s += noise.shortDrop("actualMold", -4.2f, 4.2f);
    s += "wait-ready \"actualMold\" timeout 2\ndrag \"actualMold\" to \"col" + std::to_string(k) + "\" over 0.5\n";
    s += "wait-log \"crack2*******\" timeout 1\n";
    if (k < 3) s += noise.busy();  // then the lid waits for its second tap
  }
  s += "wait-ready \"lid\" timeout 5\ntap \"lid\"\n" + noise.busy();
  s += "wait-ready \"next\" timeout 6\ntap \"next\"\nwait-scene 4 timeout 2\n";
  for (int k = 1; k <= 3; ++k) {
    const std::string pack = "\"pack" + std::to_string(k) + "\"";
    s += "wait-ready " + pack + " timeout 5\n";
    s += noise.shortDrop("pack" + std::to_string(k), -4.1f, -0.2f);  // left of the box
    s += "wait-ready " + pack + " timeout 2\ndrag " + pack + " to \"boxCol\" over 0.5\n";
    if (k < 3) s += noise.busy();
  }
  s += "wait-ready \"" + std::string(p.box) + "\" timeout 2\ntap \"" + p.box + "\"\n";
  s += "wait-ready \"next\" timeout 2\ntap \"next\"\nwait-scene 1 timeout 2\n";
  s += "expect-pref \"LEVEL_3_LOCKED\" 1\n";
  return s;
}

TEST(LineRobustness, EachProductThroughTheFridgeAndPackingWithNoiseLogsNoErrors) {
  const fs::path dir = fs::temp_directory_path() / ("cw_line_robust_" + std::to_string(::getpid()));
  for (unsigned seed = 31; seed < 37; ++seed) {
    const Product& p = kProducts[seed % 3];
    SCOPED_TRACE("seed " + std::to_string(seed) + ", product " + std::to_string(p.selBtn));
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    Noise noise(seed);
    std::ofstream(dir / "road.play") << road(p, noise);
    std::ofstream(dir / "state.json") << "{\"selBtn\": " << p.selBtn << ", \"moldNumber\": " << p.molds
                                      << ", \"selUnlockCount\": 0}";  // the count outlives a run in one process
    std::vector<std::string> log;
    const int id = eng::Log::get().addListener([&](const std::string& l) { log.push_back(l); });
    app::Options o;
    o.headless = true;
    o.script = (dir / "road.play").string();
    o.prefsDir = (dir / "prefs").string();
    o.stateFile = (dir / "state.json").string();
    o.scene = 5;
    o.seed = seed;
    o.maxSeconds = 300;
    const int status = app::runGame(o);
    eng::Log::get().removeListener(id);
    for (const auto& l : log)
      if (l.rfind("error: ", 0) == 0) ADD_FAILURE() << l;
    EXPECT_EQ(status, 0);
  }
  fs::remove_all(dir);
}

}  // namespace
