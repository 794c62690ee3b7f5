// The monkey over every scene, each started with the state a normal road
// leaves there. Nothing may crash, trip a sanitizer, stall a frame or log an
// error, except the refused load of a scene that is not in the game yet.
//
// CW_MONKEY_EVENTS (default 20000) events per scene, seeded by CW_MONKEY_SEED
// (default 1); tools/monkey.sh runs many seeds in parallel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/app/fresh_state.h"
#include "tests/app/monkey.h"

namespace {

namespace fs = std::filesystem;

// A returning player's prefs and one who has earned every product.
const char* const kReturning = R"({"Privacy": 2, "ConsentSet": 1})";
const char* const kEarned = R"({"Privacy": 2, "ConsentSet": 1, "LEVEL_3_LOCKED": 1, "LEVEL_4_LOCKED": 1})";

struct Start {
  const char* state;  // tests/e2e/state/NAME.json, or none
  const char* prefs;  // prefs.json as the game writes it, or none (a first run)
};

// Runs of a scene cycle through its starts.
struct SceneStarts {
  const char* name;
  int scene;
  std::vector<Start> starts;
};

const SceneStarts kScenes[] = {
    {"menu", 0, {{nullptr, nullptr}, {nullptr, kReturning}}},
    {"selection", 1, {{nullptr, kReturning}, {nullptr, kEarned}}},
    {"lab",
     2,
     {{"lab_lipstick", kEarned}, {"lab_blush_on", kEarned}, {"lab_eyeshadow", kEarned}, {"lab_nail_polish", kEarned}}},
    {"colouring",
     3,
     {{"colour_lipstick", kEarned},
      {"colour_blush_on", kEarned},
      {"colour_eyeshadow", kEarned},
      {"colour_nail_polish", kEarned}}},
    {"packing",
     4,
     {{"fridge_lipstick", kReturning}, {"fridge_blush_on_second", kReturning}, {"fridge_eyeshadow_third", kEarned}}},
    {"fridge",
     5,
     {{"fridge_lipstick", kReturning}, {"fridge_blush_on_second", kReturning}, {"fridge_eyeshadow_third", kEarned}}},
    {"bottling", 6, {{"bottling_wide_first", kEarned}}},
    {"shop", 7, {{"nail_polish_shop", kEarned}}},
    {"checkout", 8, {{"five_items", kEarned}}},
    {"shelf", 9, {{nullptr, kEarned}, {"shelf_fourteen", kEarned}}},
};

// gtest names a run by it, instead of printing the bytes.
void PrintTo(const SceneStarts& s, std::ostream* os) { *os << s.name; }

constexpr int kEventsPerRun = 1000;

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// "scene N not loaded" is expected only for scenes whose file is not there yet.
std::set<std::string> notBuiltYet() {
  const fs::path dir = fs::path(CW_SOURCE_DIR) / "assets" / "scenes";
  std::ifstream in(dir / "build_list.json");
  const auto list = nlohmann::json::parse(in, nullptr, true, true).get<std::vector<std::string>>();
  std::set<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!fs::exists(dir / list[i])) out.insert("error: scene " + std::to_string(i) + " not loaded");
  return out;
}

bool expected(const std::string& line, const std::set<std::string>& missing) {
  for (const auto& m : missing)
    if (line.rfind(m, 0) == 0) return true;
  return false;
}

class Monkey : public ::testing::TestWithParam<SceneStarts> {};

TEST_P(Monkey, RandomInputLogsNoErrors) {
  const SceneStarts& sc = GetParam();
  const int events = envInt("CW_MONKEY_EVENTS", 20000);
  const int seed = envInt("CW_MONKEY_SEED", 1);
  const fs::path dir = fs::temp_directory_path() / ("cw_monkey_" + std::to_string(::getpid()) + "_" + sc.name);
  const auto missing = notBuiltYet();
  std::map<std::string, int> unexplained, explained;
  std::map<std::string, std::string> where;  // the first run that logged a line
  std::set<int> visited;
  std::array<int, app::test::Monkey::kKinds> kinds{};
  double slowest = 0;
  int done = 0, runs = 0;
  while (done < events) {
    const Start& st = sc.starts[std::size_t(runs) % sc.starts.size()];
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (st.prefs) std::ofstream(dir / "prefs.json") << st.prefs;
    app::Options o;
    o.headless = true;
    o.prefsDir = dir.string();
    o.scene = sc.scene;
    o.seed = unsigned(seed) * 7919u + unsigned(runs);
    if (st.state) o.stateFile = std::string(CW_SOURCE_DIR) + "/tests/e2e/state/" + st.state + ".json";
    // A yes to the exit question ends a run early; the next one starts again.
    app::test::Monkey monkey(unsigned(o.seed), std::min(kEventsPerRun, events - done));
    o.maxSeconds = 3600;
    app::test::freshProcessState();
    std::string trail;  // the scenes this run went through, in order
    const int id = eng::Log::get().addListener([&](const std::string& l) {
      if (l.rfind("error: ", 0) != 0) return;
      ++(expected(l, missing) ? explained : unexplained)[l];
      where.emplace(l,
                    "run " + std::to_string(runs) + " from " + (st.state ? st.state : "no state") + ", scenes" + trail);
    });
    const int status = app::runGame(o, [&](eng::Engine& e) {
      const int now = e.scenes().current();
      visited.insert(now);
      if (trail.empty() || trail.substr(trail.rfind(' ') + 1) != std::to_string(now))
        trail += " " + std::to_string(now);
      monkey.feed(e);
    });
    eng::Log::get().removeListener(id);
    EXPECT_EQ(status, 0) << "run " << runs;
    for (int k = 0; k < app::test::Monkey::kKinds; ++k) kinds[k] += monkey.kinds()[k];
    slowest = std::max(slowest, monkey.slowestFrameSeconds());
    done += std::max(1, monkey.done());
    ++runs;
  }
  fs::remove_all(dir);
  for (const auto& [line, n] : unexplained) ADD_FAILURE() << n << " x " << line << " (first in " << where[line] << ")";
  EXPECT_LT(slowest, 5.0) << "a frame stalled";
  std::string seen;
  for (int s : visited) seen += " " + std::to_string(s);
  std::printf("monkey %s seed %d: %d events in %d runs, scenes%s, slowest frame %.3f s\n", sc.name, seed, done, runs,
              seen.c_str(), slowest);
  std::printf("  taps %d, quick taps %d, holds %d, drags %d, object drags %d, collider taps %d, back %d, idle %d\n",
              kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6], kinds[7]);
  for (const auto& [line, n] : explained) std::printf("  expected %d x %s\n", n, line.c_str());
  for (const auto& [line, n] : unexplained)
    std::printf("  ERROR %d x %s (first in %s)\n", n, line.c_str(), where[line].c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Monkey, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
