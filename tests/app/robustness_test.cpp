// Random taps, drags and back keys through the real menus and the real lab.
// Nothing may crash or log an error, except the refused load of a scene that
// is not built yet (the colouring scene after the lab).
//
// Points are taken from the centre of the camera's view ("view:x,y"), so they
// stay on screen wherever a scene puts its camera or pans it.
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

const char* const kNotBuiltYet = "scene 3 not loaded";

class Noise {
 public:
  // spareHome: never aim at the lab's home button (top right of the view),
  // whose leave question would end the run in the menu; it has tests of its own.
  explicit Noise(unsigned seed, bool spareHome = false) : rng_(seed), spareHome_(spareHome) {}

  std::string point(float x0 = -4.7f, float x1 = 4.7f, float y0 = -3.1f, float y1 = 3.1f) {
    float x, y;
    do {
      x = pick(x0, x1);
      y = pick(y0, y1);
    } while (spareHome_ && x > 3.3f && y > 1.2f);
    char b[48];
    std::snprintf(b, sizeof b, "view:%.2f,%.2f", x, y);
    return b;
  }
  // Taps, drags and back keys anywhere for about `seconds` of game time.
  std::string anywhere(double seconds) {
    std::string s;
    for (double t = 0; t < seconds;) {
      const int k = std::uniform_int_distribution<int>(0, 99)(rng_);
      if (k < 40) {
        s += "tap " + point() + "\n";
        t += 3.0 / 60;
      } else if (k < 60) {
        s += "drag " + point() + " to " + point() + " over 0.3\n";
        t += 0.35;
      } else if (k < 65) {
        // The back key asks the leave question as the home button does; a
        // run that spares the button answers "no" with the next one.
        s += spareHome_ ? "key back\nwait 0.1\nkey back\n" : "key back\n";
        t += 2.0 / 60;
      } else {
        const float w = pick(0.05f, 0.4f);
        s += "wait " + std::to_string(w) + "\n";
        t += w;
      }
    }
    return s;
  }
  // The object whose turn it is, dragged and let go where it arrives nowhere
  // (view x from x0 to x1), so it goes back home.
  std::string dragAndLetGo(const std::string& name, float x0, float x1, int times = 2) {
    std::string s;
    for (int i = 0; i < times; ++i)
      s += "drag \"" + name + "\" to " + point(x0, x1, -2.5f, 1.5f) + " over 0.3\nwait 0.1\n";
    return s + "wait-ready \"" + name + "\" timeout 2\n";
  }
  float pick(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
  int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

 private:
  std::mt19937 rng_;
  bool spareHome_;
};

// A few hundred commands, mostly pauses, so the menus' own steps run too.
std::string menuScript(unsigned seed, int commands) {
  Noise n(seed);
  std::string s;
  for (int i = 0; i < commands; ++i) {
    const int k = n.pick(0, 99);
    if (k <= 4)
      s += "tap " + n.point() + "\n";
    else if (k <= 6)
      s += "drag " + n.point() + " to " + n.point() + " over 0.3\n";
    else if (k == 7)
      s += "key back\n";
    else
      s += "wait " + std::to_string(n.pick(0.05f, 1.5f)) + "\n";
  }
  return s;
}

// The menus as a child meets them with the parent corner there: noise as
// above, but one tap in six on the corner (bottom left), each followed by a
// burst of taps over where the gate's card and keys are.
std::string cornerScript(unsigned seed, int commands) {
  Noise n(seed);
  std::string s;
  for (int i = 0; i < commands; ++i) {
    const int k = n.pick(0, 99);
    if (k <= 15) {
      s += "tap view:-4.35,-2.80\nwait 0.3\n";
      for (int t = n.pick(1, 6); t > 0; --t) s += "tap " + n.point(-3.3f, 3.3f, -2.7f, 2.5f) + "\n";
    } else if (k <= 45) {
      s += "tap " + n.point() + "\n";
    } else if (k <= 50) {
      s += "drag " + n.point() + " to " + n.point() + " over 0.3\n";
    } else if (k == 51) {
      s += "key back\n";
    } else {
      s += "wait " + std::to_string(n.pick(0.05f, 1.0f)) + "\n";
    }
  }
  return s;
}

// The whole lab for one product: each stage is done as a child would, with
// noise wherever it cannot do the stage by itself: anywhere while the lab is
// busy (pouring, stirring, panning, filling), and at each stage the object on
// turn dragged and let go away from its goal.
std::string labScript(unsigned seed, int product) {
  Noise n(seed, true);
  std::string s = "wait 0.1\n";
  const bool nail = product == 4;
  for (int k = 1; k <= 3; ++k) {
    const std::string item = nail && k == 3 ? "item3front" : "item" + std::to_string(k);
    // The third container of products 1-3 stands right of the bowl; let it
    // go further right, the others further left, never over the bowl.
    const bool right = !nail && k == 3;
    s += "wait-ready \"" + item + "\" timeout 8\n";
    s += n.dragAndLetGo(item, right ? 3.2f : -4.5f, right ? 4.5f : -2.0f);
    s += "drag \"" + item + "\" to -4.46,0.2 aligning \"" + item + "\" over 0.6\n";
    s += n.anywhere(2.0);
  }
  s += "wait-ready \"Start\" timeout 8\ntap \"Start\"\n" + n.anywhere(2.0);
  if (product == 2) {
    s += "wait-ready \"weldmachine\" timeout 8\n" + n.dragAndLetGo("weldmachine", -4.5f, 4.5f, 1);
    s += "press \"weldmachine\"\n";
    for (int c = 1; c <= 4; ++c)
      s += "move-to \"crack" + std::to_string(c) + "\" aligning \"Flame\" over 0.4\nwait 3.2\n";
    s += "release\nwait-ready \"part1\" timeout 6\n";
    for (int p = 1; p <= 4; ++p) {
      const std::string part = "part" + std::to_string(p);
      s += "tap " + n.point() + "\n" + n.dragAndLetGo(part, -4.6f, -4.0f, 1);
      s += "drag \"" + part + "\" to \"" + part + "a\" aligning \"" + part + "\" over 0.5\n";
    }
  }
  s += "wait-ready \"valve1\" timeout 8\ntap \"valve1\"\n" + n.anywhere(2.0);
  s += "wait-ready \"valve2\" timeout 8\ntap \"valve2\"\n";
  s += "wait-ready \"valve3\" timeout 4\ntap \"valve3\"\n" + n.anywhere(1.5);
  // Molds let go over the wells (view x -4.0 .. -2.0), far left of the belt.
  std::vector<int> molds = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::shuffle(molds.begin(), molds.end(), std::mt19937(seed));
  s += "wait-ready \"mold" + std::to_string(molds[3]) + "\" timeout 8\n";
  s += n.dragAndLetGo("mold" + std::to_string(molds[3]), -4.0f, -2.0f, 1);
  for (int i = 0; i < 3; ++i) s += "drag \"mold" + std::to_string(molds[i]) + "\" to \"beltCol\" over 0.5\n";
  s += n.anywhere(2.0);
  for (int i = 0; i < 3; ++i) s += "wait-ready \"valve4\" timeout 10\ntap \"valve4\"\n" + n.anywhere(2.0);
  // On into the colouring scene once it is built; until then its load is refused.
  s += "wait-log \"scene completed\" timeout 12\nwait-ready \"next\" timeout 3\ntap \"next\"\n";
  s += "wait 0.3\n" + n.anywhere(2.0);
  return s;
}

struct RunResult {
  int status = 0;
  std::vector<std::string> log;
  bool logged(const std::string& text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

class Robustness : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cw_robust_" + std::to_string(::getpid()));
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  RunResult run(const std::string& script, app::Options o) {
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    if (!prefs.empty()) std::ofstream(dir / "prefs" / "prefs.json") << prefs;
    std::ofstream(dir / "random.play") << script;
    RunResult r;
    const int id = eng::Log::get().addListener([&](const std::string& l) { r.log.push_back(l); });
    o.headless = true;
    o.script = (dir / "random.play").string();
    o.prefsDir = (dir / "prefs").string();
    o.maxSeconds = 600;
    r.status = app::runGame(o);
    eng::Log::get().removeListener(id);
    return r;
  }
  // Every error line fails the test, but the refused load of the colouring
  // scene and, after a tap on the exit dialog's yes, the script's own end.
  static void expectNoErrors(const RunResult& r) {
    const bool quit = std::find(r.log.begin(), r.log.end(), "quit") != r.log.end();
    for (const auto& l : r.log) {
      if (l.rfind("error: ", 0) != 0 || l.find(kNotBuiltYet) != std::string::npos) continue;
      if (quit && l.rfind("error: script:", 0) == 0) continue;
      ADD_FAILURE() << l;
    }
    EXPECT_TRUE(r.status == 0 || (quit && r.status == 1)) << "status " << r.status;
  }

  fs::path dir;
  std::string prefs;
};

TEST_F(Robustness, RandomInputThroughTheMenusLogsNoErrors) {
  int reachedSelection = 0;
  for (unsigned seed = 11; seed < 23; ++seed) {
    SCOPED_TRACE(seed);
    // Half the runs start as a returning player, so the taps reach the menu
    // and the selection instead of waiting at the first-run questions.
    prefs = seed % 2 == 0 ? R"({"Privacy": 2, "ConsentSet": 1})" : "";
    app::Options o;
    o.seed = seed;
    // Without ads too: a shown ad takes the taps until its close button is hit.
    o.adsOff = seed % 3 == 0;
    const RunResult r = run(menuScript(seed, 400), o);
    expectNoErrors(r);
    reachedSelection += r.logged("selection1 unlocked");
  }
  EXPECT_GT(reachedSelection, 0) << "no run got past the menu: the input explores too little";
  std::printf("runs that reached the selection: %d of 12\n", reachedSelection);
}

// Random input never passes the parental gate, so no ad click and no page
// is reported; the report says how often the gate was met.
TEST_F(Robustness, RandomInputWithTheParentCornerNeverPassesTheGate) {
  int shown = 0, forAds = 0, failed = 0, closed = 0, passed = 0, adClicks = 0, pages = 0, panels = 0;
  for (unsigned seed = 31; seed < 43; ++seed) {
    SCOPED_TRACE(seed);
    prefs = R"({"Privacy": 2, "ConsentSet": 1})";
    app::Options o;
    o.seed = seed;
    const RunResult r = run(cornerScript(seed, 400), o);
    expectNoErrors(r);
    auto count = [&](const char* text) {
      return static_cast<int>(std::count_if(r.log.begin(), r.log.end(),
                                            [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    };
    shown += count("parental gate shown");
    forAds += count("parental gate shown: ad click");
    failed += count("parental gate failed");
    closed += count("parental gate closed");
    passed += count("parental gate passed");
    adClicks += count("LeftApplication event received");
    pages += count("open url:");
    panels += count("parent panel shown");
  }
  std::printf(
      "random input, 12 runs: gate shown %d (%d for an ad's learn more), failed %d, closed %d, passed %d; "
      "parent panel %d; ad clicks reported %d; pages opened %d\n",
      shown, forAds, failed, closed, passed, panels, adClicks, pages);
  EXPECT_GT(shown, 0) << "the input never met the gate";
  EXPECT_EQ(passed, 0);
  EXPECT_EQ(panels, 0);
  EXPECT_EQ(adClicks, 0);
  EXPECT_EQ(pages, 0);
}

TEST_F(Robustness, RandomInputThroughTheLabLogsNoErrors) {
  for (int product = 1; product <= 4; ++product) {
    SCOPED_TRACE("product " + std::to_string(product));
    fs::create_directories(dir);
    const fs::path state = fs::temp_directory_path() / ("cw_robust_state_" + std::to_string(::getpid()) + ".json");
    std::ofstream(state) << "{\"selBtn\": " << product << "}";
    app::Options o;
    o.seed = 40 + product;
    o.scene = 2;
    o.stateFile = state.string();
    const RunResult r = run(labScript(o.seed, product), o);
    fs::remove(state);
    expectNoErrors(r);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.logged("scene completed")) << "the noise kept the lab from its end";
    EXPECT_EQ(
        std::count_if(r.log.begin(), r.log.end(),
                      [](const std::string& l) { return l.find("mold filled with mixture") != std::string::npos; }),
        3);
  }
}

}  // namespace
