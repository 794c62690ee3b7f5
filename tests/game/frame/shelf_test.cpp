#include "game/frame/shelf.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/platform/prefs.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "tests/support/log_capture.h"

namespace fs = std::filesystem;

namespace {

class ShelfDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cw_shelf_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  static std::string read(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir;
};

game::ShelfEntry entry(int product, std::array<int, 3> molds, int red) {
  game::ShelfEntry e;
  e.product = product;
  e.molds = molds;
  e.colours = {eng::Color::bytes(red, 0x5a, 0x8c), eng::Color::bytes(0xff, 0xd2, 0x4a),
               eng::Color::bytes(0x6a, 0xd0, 0xff)};
  return e;
}

// What the order holds when the box shuts is kept, byte for byte, and a later
// run reads it back; the numbers count every product ever made.
TEST_F(ShelfDir, TheOrderIsKeptAndReadBackInTheOrderMade) {
  game::Order& order = game::Order::get();
  order.product = game::kBlushOn;
  order.molds = {4, 1, 7};
  order.colours = {eng::Color::bytes(0xff, 0x5a, 0x8c), eng::Color::bytes(0xff, 0xd2, 0x4a),
                   eng::Color::bytes(0x6a, 0xd0, 0xff)};
  {
    game::Shelf s(dir.string());
    s.addFromOrder();
    s.add(entry(game::kNailPolish, {9, 3, 2}, 0x10));
  }
  game::Shelf again(dir.string());
  ASSERT_EQ(again.entries().size(), 2u);
  EXPECT_EQ(game::Shelf::describe(again.entries()[0]), "product 2 molds 4 1 7 colours #ff5a8c #ffd24a #6ad0ff");
  EXPECT_EQ(again.entries()[0].number, 1);
  EXPECT_EQ(again.entries()[1].number, 2);
  game::ShelfEntry polish = entry(game::kNailPolish, {9, 3, 2}, 0x10);
  polish.number = 2;
  EXPECT_EQ(again.entries()[1], polish);
  EXPECT_EQ(again.made(), 2);
}

// The shelf holds the last 60: the 61st pushes out the first, and the numbers
// go on from where they were.
TEST_F(ShelfDir, SixtyOneProductsLeaveSixtyWithTheOldestGone) {
  {
    game::Shelf s(dir.string());
    for (int i = 0; i < 61; ++i) s.add(entry(1 + i % 4, {1 + i % 9, 2, 3}, i));
  }
  game::Shelf again(dir.string());
  ASSERT_EQ(again.entries().size(), 60u);
  EXPECT_EQ(again.entries().front().number, 2) << "the first product made has left";
  EXPECT_EQ(again.entries().front().colours[0], eng::Color::bytes(1, 0x5a, 0x8c));
  EXPECT_EQ(again.entries().back().number, 61);
  EXPECT_EQ(again.made(), 61);
  again.add(entry(1, {1, 2, 3}, 0));
  EXPECT_EQ(again.entries().back().number, 62);
}

// Anything that is not a shelf this game wrote is kept aside under its own
// name, said in one line, and the shelf starts empty; the prefs beside it are
// untouched. A file the game cannot open (a link loop) is left as it is and
// not saved over.
TEST_F(ShelfDir, DamagedFilesAreKeptAsideAndNothingElseIsLost) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* why;
    bool keptAside;
  };
  const std::string good = game::Shelf::serialise({entry(1, {1, 2, 3}, 9)}, 1);
  const Case cases[] = {
      {"cut short", [&](const fs::path& p) { std::ofstream(p) << good.substr(0, good.size() / 2); }, "parse", true},
      {"mold 10",
       [](const fs::path& p) {
         std::ofstream(p)
             << R"({"made":1,"products":[{"n":1,"product":1,"molds":[1,2,10],"colours":["#000000","#000000","#000000"]}]})";
       },
       "a mold is not 1..9", true},
      {"two colours",
       [](const fs::path& p) {
         std::ofstream(p)
             << R"({"made":1,"products":[{"n":1,"product":4,"molds":[1,2,3],"colours":["#000000","#000000"]}]})";
       },
       "\"colours\" is not a list of three", true},
      {"out of order",
       [](const fs::path& p) {
         const std::string e = R"({"product":1,"molds":[1,2,3],"colours":["#000000","#000000","#000000"])";
         std::ofstream(p) << R"({"made":5,"products":[)" << e << R"(,"n":3},)" << e << R"(,"n":2}]})";
       },
       "out of the order made", true},
      {"61 products",
       [](const fs::path& p) {
         std::vector<game::ShelfEntry> many(61, entry(1, {1, 2, 3}, 0));
         for (int i = 0; i < 61; ++i) many[static_cast<std::size_t>(i)].number = i + 1;
         std::ofstream(p) << game::Shelf::serialise(many, 61);
       },
       "at most 60", true},
      {"over 1 MB", [](const fs::path& p) { std::ofstream(p) << "{" << std::string(1 << 20, ' ') << "}"; },
       "larger than 1048576 bytes", true},
      {"deep nesting", [](const fs::path& p) { std::ofstream(p) << "{\"made\":" << std::string(100000, '['); },
       "nested deeper", true},
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file", true},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file", true},
      {"link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "cannot be read", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(dir / "prefs.json") << "{\"LEVEL_3_LOCKED\": 1}\n";
    c.make(dir / "shelf.json");
    testing_support::LogCapture log;
    ::alarm(20);  // a read that blocks ends the test program instead of hanging it
    game::Shelf s(dir.string());
    ::alarm(0);
    EXPECT_TRUE(s.entries().empty());
    EXPECT_EQ(log.count("error: shelf file"), 1u) << log.all();
    EXPECT_TRUE(log.contains(c.why)) << log.all();
    EXPECT_EQ(fs::exists(fs::symlink_status(dir / "shelf.json.corrupt")), c.keptAside) << log.all();
    EXPECT_EQ(eng::Prefs(dir.string()).getInt("LEVEL_3_LOCKED"), 1) << "the prefs beside it are kept";
    s.add(entry(3, {5, 6, 7}, 1));
    game::Shelf later(dir.string());
    if (c.keptAside) {
      EXPECT_EQ(later.entries().size(), 1u) << "a fresh shelf is written";
    } else {
      EXPECT_TRUE(fs::is_symlink(dir / "shelf.json")) << "a file the game could not read is not saved over";
    }
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
}

// A link to a real file is read through, as the prefs are.
TEST_F(ShelfDir, ALinkToAShelfIsReadThrough) {
  game::ShelfEntry e = entry(2, {1, 2, 3}, 7);
  e.number = 3;
  std::ofstream(dir / "elsewhere.json") << game::Shelf::serialise({e}, 4);
  fs::create_symlink("elsewhere.json", dir / "shelf.json");
  game::Shelf s(dir.string());
  ASSERT_EQ(s.entries().size(), 1u);
  EXPECT_EQ(s.made(), 4);
}

// Kills the game at random moments while it keeps products; after each kill
// the file reads back whole, with every product but at most the one being
// written.
TEST_F(ShelfDir, KillsWhileSavingLoseAtMostTheProductBeingWritten) {
  std::mt19937 rng(7);
  std::int32_t last = 0;
  for (int kill = 0; kill < 150; ++kill) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      eng::Log::get().setEcho(false);
      game::Shelf s(dir.string());
      for (;;) {
        s.add(entry(1, {1, 2, 3}, 0));
        // Tells the parent how far it got: a product it said was kept must stay.
        std::ofstream(dir / "said.tmp") << s.made();
        fs::rename(dir / "said.tmp", dir / "said");
      }
    }
    ::usleep(std::uniform_int_distribution<int>(200, 4000)(rng));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    testing_support::LogCapture log;
    game::Shelf s(dir.string());
    ASSERT_FALSE(fs::exists(dir / "shelf.json.corrupt")) << "after kill " << kill << ": " << log.all();
    const std::string said = read(dir / "said");
    const std::int32_t kept = said.empty() ? 0 : std::stoi(said);
    ASSERT_GE(s.made(), kept) << "after kill " << kill << " a kept product was lost";
    // One more than the parent knew of at most: the product being written.
    ASSERT_LE(s.made(), std::max(kept, last) + 1) << "after kill " << kill;
    ASSERT_GE(s.made(), last);
    ASSERT_EQ(s.entries().size(), std::min<std::size_t>(60, static_cast<std::size_t>(s.made())));
    last = s.made();
  }
  EXPECT_GT(last, 0) << "the writer never got a product kept";
}

}  // namespace
