#include "engine/platform/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "tests/support/log_capture.h"

namespace fs = std::filesystem;

namespace {

class PrefsDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cw_prefs_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(PrefsDir, RoundTripMissingKeyAndHasKey) {
  {
    eng::Prefs p(dir.string());
    EXPECT_EQ(p.getInt("Privacy"), 0);
    EXPECT_FALSE(p.hasKey("Privacy"));
    p.setInt("Privacy", 2);
    p.setInt("ConsentSet", 0);
    p.setInt("big", -2147483647 - 1);
  }
  eng::Prefs again(dir.string());
  EXPECT_EQ(again.getInt("Privacy"), 2);
  EXPECT_TRUE(again.hasKey("ConsentSet")) << "a written 0 is still a key";
  EXPECT_EQ(again.getInt("ConsentSet"), 0);
  EXPECT_EQ(again.getInt("big"), -2147483647 - 1);
  EXPECT_FALSE(again.hasKey("LEVEL_3_LOCKED"));
}

TEST_F(PrefsDir, CorruptFileIsKeptAsideLoggedAndTheStoreStartsEmpty) {
  const char* damaged[] = {"{\"Privacy\": 2", "[1,2]", "{\"Privacy\": \"two\"}", "{\"x\": 99999999999}"};
  for (const char* text : damaged) {
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json") << text;
    testing_support::LogCapture log;
    eng::Prefs p(dir.string());
    EXPECT_FALSE(p.hasKey("Privacy")) << text;
    EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt")) << text;
    std::ifstream aside(dir / "prefs.json.corrupt");
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, text) << "the damaged file is kept as it was";
    EXPECT_TRUE(log.contains("error: prefs file")) << log.all();
    p.setInt("Privacy", 1);
    EXPECT_EQ(eng::Prefs(dir.string()).getInt("Privacy"), 1) << "a fresh file is written";
    fs::remove_all(dir);
  }
}

// Kills a writer at random moments; after every kill the file must read back
// whole with a value the writer had written (never a torn or lost file).
TEST_F(PrefsDir, SurvivesKillsAtRandomMomentsWhileWriting) {
  fs::create_directories(dir);
  std::mt19937 rng(42);
  std::int32_t last = 0;
  for (int kill = 0; kill < 200; ++kill) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      eng::Log::get().setEcho(false);
      eng::Prefs p(dir.string());
      p.setInt("Privacy", 2);
      for (std::int32_t v = p.getInt("counter") + 1;; ++v) p.setInt("counter", v);
    }
    ::usleep(std::uniform_int_distribution<int>(200, 4000)(rng));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    testing_support::LogCapture log;
    eng::Prefs p(dir.string());
    ASSERT_FALSE(fs::exists(dir / "prefs.json.corrupt")) << "after kill " << kill << ": " << log.all();
    if (!p.hasKey("counter")) {
      ASSERT_EQ(last, 0) << "after kill " << kill << " the counter was lost";
      continue;
    }
    EXPECT_EQ(p.getInt("Privacy"), 2);
    ASSERT_GE(p.getInt("counter"), last) << "after kill " << kill << " an older value came back";
    last = p.getInt("counter");
  }
  EXPECT_GT(last, 0) << "the writer never got a write done";
}

TEST(Prefs, InMemoryStoreWritesNothing) {
  eng::Prefs p;
  p.setInt("a", 1);
  EXPECT_EQ(p.getInt("a"), 1);
  EXPECT_TRUE(p.path().empty());
}

}  // namespace
