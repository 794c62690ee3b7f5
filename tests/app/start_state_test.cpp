// The start state (--state FILE): what is refused and how, and that the first
// scene's objects already see the state when they wake.
#include "app/start_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "app/app.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "game/scenes/03_colouring/colouring_line.h"
#include "game/scenes/07_shop/shop_floor.h"

namespace {

namespace fs = std::filesystem;

TEST(StartState, ReadsEveryKey) {
  app::StartState s;
  std::string err;
  // Takes in every form a key may have. 1000000 and 4 are the top of their ranges, and 99 is the
  // largest item number.
  ASSERT_TRUE(app::parseStartState(R"({"selBtn": 4, "moldNumber": [3, 1, 9], "itemNmbr": [0, 7, 12, 99, 5],
      "colorSel": ["#ff8000", [0, 0.5, 1], [1, 1, 1, 0.25]], // a comment is allowed
      "currentaddnumber": 1000000, "kitPack": 4, "moldInFridge": 0, "selUnlockCount": 3})",
                                   "s.json", s, err))
      << err;
  EXPECT_EQ(s.selBtn, 4);
  EXPECT_EQ(s.moldNumber, (std::vector<int>{3, 1, 9}));
  EXPECT_EQ(s.itemNmbr, (std::vector<int>{0, 7, 12, 99, 5}));
  ASSERT_TRUE(s.colorSel);
  // "#ff8000" is read as the bytes 255, 128 and 0. A list of three numbers gets alpha 1, and a
  // list of four keeps its own.
  EXPECT_EQ(*s.colorSel, (std::vector<eng::Color>{eng::Color::bytes(255, 128, 0), {0, 0.5f, 1, 1}, {1, 1, 1, 0.25f}}));
  EXPECT_EQ(s.currentaddnumber, 1000000);
  EXPECT_EQ(s.kitPack, 4);
  // A key given as 0 differs from a key left out: an empty optional does not equal 0, so this also
  // proves that it was set.
  EXPECT_EQ(s.moldInFridge, 0);
  EXPECT_EQ(s.selUnlockCount, 3);

  // s still holds the values from above, so this shows that a parse replaces the whole state and
  // does not add to it.
  ASSERT_TRUE(app::parseStartState("{}", "empty.json", s, err));
  EXPECT_FALSE(s.selBtn);
  EXPECT_FALSE(s.moldNumber) << "a key left out is not set";
}

TEST(StartState, RefusesWithTheFileAndTheKey) {
  // The rows try a wrong type, a fraction and values just outside the range, for single numbers
  // and for entries of a list. 18446744073709551615 is the largest unsigned 64-bit number and
  // would turn into -1 if it were narrowed to a signed type before the range check.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"selbtn": 1})", "s.json: unknown key \"selbtn\" (known: selBtn,"},
      {R"({"selBtn": "1"})", "s.json: key \"selBtn\": needs a whole number 0..4, got \"1\""},
      {R"({"selBtn": 1.5})", "key \"selBtn\": needs a whole number 0..4, got 1.5"},
      {R"({"selBtn": 5})", "key \"selBtn\": needs a whole number 0..4, got 5"},
      {R"({"kitPack": -1})", "key \"kitPack\": needs a whole number 0..4, got -1"},
      // The game counts on from these: the int's end is out of reach.
      {R"({"currentaddnumber": 2147483647})", "key \"currentaddnumber\": needs a whole number 0..1000000"},
      {R"({"selUnlockCount": 2147483647})", "key \"selUnlockCount\": needs a whole number 0..1000000"},
      {R"({"selUnlockCount": 18446744073709551615})", "key \"selUnlockCount\": needs a whole number"},
      {R"({"moldNumber": 3})", "key \"moldNumber\": needs a list of at most 3 whole numbers 1..9, got 3"},
      {R"({"moldNumber": [1, 0]})", "key \"moldNumber\": needs a list of at most 3 whole numbers 1..9, got 0"},
      {R"({"moldNumber": [1, 2, 3, 4]})", "key \"moldNumber\": needs a list of at most 3"},
      {R"({"itemNmbr": [1, 2, 3, 4, 100]})",
       "key \"itemNmbr\": needs a list of at most 5 whole numbers 0..99, got 100"},
      {R"({"colorSel": ["red"]})", "key \"colorSel\": needs a list of at most 3 colours"},
      {R"({"colorSel": [[1, 2, 0]]})", "key \"colorSel\": needs a list of at most 3 colours (\"#rrggbb\", "},
      {R"({"colorSel": [[1, 1]]})", "key \"colorSel\""},
      {R"([1, 2])", "s.json: needs a JSON object of state keys, got [1,2]"},
      {R"({"selBtn": 1)", "s.json: not valid JSON"},
  };
  for (auto& [text, what] : bad) {
    app::StartState s;
    // No case asks for 2, so a value written before the refusal would show.
    s.selBtn = 2;
    std::string err;
    EXPECT_FALSE(app::parseStartState(text, "s.json", s, err)) << text;
    EXPECT_NE(err.find(what), std::string::npos) << text << "\n  got: " << err;
    EXPECT_EQ(s.selBtn, 2) << "a refused file leaves nothing half read: " << text;
  }
}

// Files that are no state file: each is refused at once with one line, in
// bounded memory (no read of a device without end, no wait on a FIFO, no
// recursion over deep nesting when the refusal quotes the value).
TEST(StartState, HostileFilesAreRefusedAtOnce) {
  // The process number keeps test programs running at the same time apart.
  const fs::path dir = fs::temp_directory_path() / ("cw_state_hostile_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path fifo = dir / "fifo.json", deep = dir / "deep.json", deepKey = dir / "deep_key.json",
                 big = dir / "big.json";
  // Nothing ever writes to this FIFO, so simply opening it for reading would block.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The brackets are balanced, so depth is the only thing wrong. The ninth one passes the limit of
  // 8 levels, hence column 9 in the message.
  std::ofstream(deep) << std::string(20000, '[') << std::string(20000, ']');
  // Here the depth is reached under a known key. The refusal must name the depth, not the value of
  // selBtn or the unknown key after it.
  std::ofstream(deepKey) << R"({"selBtn": [[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]], "x": )" << std::string(20000, '{');
  // An empty object is a valid state, and 65536 spaces after it make 65538 bytes, two over the
  // limit. Size is the only reason left to refuse it.
  std::ofstream(big) << "{}" << std::string(64 << 10, ' ');
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/zero", "the state file /dev/zero: cannot read it (not a regular file)"},
      {fifo.string(), "the state file " + fifo.string() + ": cannot read it (not a regular file)"},
      {(dir / "none.json").string(), "cannot read it (missing)"},
      {big.string(), "cannot read it (over the size limit of 64 KB)"},
      {deep.string(), ": not valid JSON (line 1, column 9: lists and objects nested deeper than 8 levels)"},
      {deepKey.string(), "nested deeper than 8 levels"},
  };
  for (auto& [path, what] : cases) {
    app::StartState s;
    std::string err;
    ::alarm(20);  // a read that blocks ends the test program instead of hanging it
    EXPECT_FALSE(app::loadStartState(path, s, err)) << path;
    ::alarm(0);
    EXPECT_NE(err.find(what), std::string::npos) << path << "\n  got: " << err;
    // Keeps the refusal to a short line. A message that quoted the content of the deep files would
    // run to thousands of characters.
    EXPECT_LT(err.size(), 300u) << err;
  }
  // Within the depth limit, a refused value is quoted short, not printed whole.
  app::StartState s;
  std::string err;
  // The deepest part is five levels down, the outer object and four lists, so the parser accepts
  // it and the key's own check refuses it. The quoted value shows its first level and shortens
  // what lies below to [...] and {...}.
  EXPECT_FALSE(app::parseStartState(R"({"selBtn": [[[[1, 2, 3]]], {"a": [1]}, "text"]})", "s.json", s, err));
  EXPECT_EQ(err, "s.json: key \"selBtn\": needs a whole number 0..4, got [[...],{...},\"text\"]");
  fs::remove_all(dir);
}

// Logs the game state when it wakes, as a later scene's controller would read it.
class StateWitness : public eng::Behaviour<StateWitness> {
 public:
  // The witness scene written in SetUp refers to the component by this name.
  static constexpr std::string_view kTypeName = "StateWitness";
  static void describe(eng::ClassBuilder<StateWitness>&) {}
  // Reads the state in awake and not later, because the test is about what objects find at the
  // moment they wake.
  void awake() override {
    const auto& gm = game::Order::get();
    std::string molds;
    // The numbers are joined without a separator, so 7, 2 and 5 read as "725". This stays clear
    // because a mold number has one digit.
    for (int n : game::Order::get().molds) molds += std::to_string(n);
    eng::logInfo("witness selBtn " + std::to_string(gm.product) + " kitPack " + std::to_string(gm.kitInBox) +
                 " molds " + molds + " items " + std::to_string(game::Order::get().cart.size()) + " colours " +
                 std::to_string(game::Order::get().colours.size()));
  }
};

class StartStateRun : public ::testing::Test {
 protected:
  // Builds the smallest game that can run: a build list of one scene, holding a camera and the
  // witness.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cw_state_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "assets" / "scenes");
    std::ofstream(dir / "assets" / "scenes" / "build_list.json") << R"(["witness.json"])";
    std::ofstream(dir / "assets" / "scenes" / "witness.json") << R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 3.2, "aspect": 1.5}]},
        {"name": "Witness", "components": [{"type": "StateWitness"}]}]})";
    // The loader finds a component by its registered name, so this has to happen before the run
    // loads the scene.
    eng::ComponentRegistry::get().add<StateWitness>();
    // The listener refers to this fixture, so TearDown takes it off first.
    listener = eng::Log::get().addListener([this](const std::string& l) { log.push_back(l); });
  }
  void TearDown() override {
    eng::Log::get().removeListener(listener);
    fs::remove_all(dir);
    // The Order belongs to the whole process and outlives the run, so the fields these tests set
    // are put back. The check for product 0 after a refused file relies on this, whichever test
    // goes first.
    game::Order::get().molds.clear();
    game::Order::get().cart.clear();
    game::Order::get().colours.clear();
    game::Order::get().product = 0;
    game::Order::get().kitInBox = 0;
  }
  // Writes the state file, closing it at the end of the statement, then runs the game with it and
  // returns the status.
  int run(const std::string& state) {
    std::ofstream(dir / "state.json") << state;
    app::Options o;
    o.headless = true;
    o.prefsDir = (dir / "prefs").string();
    o.assetsDir = (dir / "assets").string();
    o.stateFile = (dir / "state.json").string();
    // There is no script to end the run, so the limit does. A tenth of a second is enough because
    // the witness logs as it wakes.
    o.maxSeconds = 0.1;
    return app::runGame(o);
  }
  bool logged(const std::string& text) const {
    for (auto& l : log)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  fs::path dir;
  std::vector<std::string> log;
  int listener = 0;
};

TEST_F(StartStateRun, TheFirstSceneWakesWithTheState) {
  ASSERT_EQ(run(R"({"selBtn": 3, "kitPack": 2, "moldNumber": [7, 2, 5], "itemNmbr": [4, 1],
                    "colorSel": ["#102030", "#405060", "#708090"]})"),
            0);
  EXPECT_TRUE(logged("witness selBtn 3 kitPack 2 molds 725 items 2 colours 3"));
  // The log names the state by the keys of the file, not by the fields of the Order, and gives the
  // colours as a count.
  EXPECT_TRUE(logged("start state from " + (dir / "state.json").string() +
                     ": selBtn 3, kitPack 2, moldNumber [7,2,5], itemNmbr [4,1], colorSel 3 colours"));
}

TEST_F(StartStateRun, ARefusedFileEndsTheRunAsABadOptionDoes) {
  // 10 is one above the largest mold number. Status 2 is also what a script refused before it
  // starts gives.
  EXPECT_EQ(run(R"({"moldNumber": [1, 2, 10]})"), 2);
  EXPECT_FALSE(logged("witness")) << "no scene starts";
  // The refusal comes before anything is copied into the Order.
  EXPECT_EQ(game::Order::get().product, 0);
}

}  // namespace
