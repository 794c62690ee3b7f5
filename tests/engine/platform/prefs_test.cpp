#include "engine/platform/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/platform/prefs_io.h"
#include "tests/support/log_capture.h"

namespace fs = std::filesystem;

namespace {

class PrefsDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the process and the test, so neither parallel runs nor
    // neighbouring tests share files. It is only cleared here, not created: the round trip test
    // starts without it.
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
    // The lowest 32-bit value, written as a subtraction because 2147483648 does not fit an int
    // literal.
    p.setInt("big", -2147483647 - 1);
  }
  // The first store is gone by now, so these values can only come from the disk.
  eng::Prefs again(dir.string());
  EXPECT_EQ(again.getInt("Privacy"), 2);
  EXPECT_TRUE(again.hasKey("ConsentSet")) << "a written 0 is still a key";
  EXPECT_EQ(again.getInt("ConsentSet"), 0);
  EXPECT_EQ(again.getInt("big"), -2147483647 - 1);
  EXPECT_FALSE(again.hasKey("LEVEL_3_LOCKED"));
}

TEST_F(PrefsDir, CorruptFileIsKeptAsideLoggedAndTheStoreStartsEmpty) {
  using namespace std::string_literals;
  const std::string damaged[] = {"{\"Privacy\": 2",         "[1,2]",
                                 "{\"Privacy\": \"two\"}",  "{\"x\": 99999999999}",
                                 "{\"x\": 1}\0{\"y\": 2}"s, "{\"x\": 1} {}"};
  for (const std::string& text : damaged) {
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

// Things other than a small JSON file where the prefs file should be: each is
// refused at once (nothing blocks or reads without end), kept aside and
// named in the log, and a fresh store is saved in its place.
TEST_F(PrefsDir, HostileFilesAreRefusedWithoutBlockingAndKeptAside) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* why;
  };
  // Opening a fifo waits for a writer and /dev/zero never ends, so the kind of file has to be
  // known before it is read. The large file is valid JSON of 13 + 1048576 + 1 bytes, 14 over the
  // limit, so only its size can be the reason.
  const Case cases[] = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
      {"over 1 MB",
       [](const fs::path& p) { std::ofstream(p) << "{\"Privacy\": 2" << std::string(1 << 20, ' ') << "}"; },
       "larger than 1048576 bytes"},
      {"deep nesting",
       [](const fs::path& p) {
         // About 400000 bytes, well under the size limit, so it is the depth that gets this one
         // refused.
         std::ofstream(p) << "{\"a\":" << std::string(200000, '[') << std::string(200000, ']') << "}";
       },
       "nested deeper"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(dir);
    c.make(dir / "prefs.json");
    testing_support::LogCapture log;
    ::alarm(20);  // a read that blocks ends the test program instead of hanging it
    eng::Prefs p(dir.string());
    ::alarm(0);
    EXPECT_TRUE(p.values().empty());
    EXPECT_TRUE(log.contains(c.why)) << log.all();
    EXPECT_TRUE(log.contains("kept as " + (dir / "prefs.json.corrupt").string())) << log.all();
    // symlink_status looks at the entry itself and does not follow the link to /dev/zero.
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "prefs.json.corrupt")));
    p.setInt("Privacy", 1);
    EXPECT_EQ(eng::Prefs(dir.string()).getInt("Privacy"), 1) << "a fresh file is written";
    fs::remove_all(dir);
  }
}

TEST_F(PrefsDir, OlderDamagedCopiesAreNeverReplaced) {
  // This also creates the test's folder. With the plain name and .1 both taken, the next free name
  // is .2.
  fs::create_directories(dir / "prefs.json.corrupt.1");  // a folder in the way is skipped too
  std::ofstream(dir / "prefs.json.corrupt") << "first";
  std::ofstream(dir / "prefs.json") << "second";
  testing_support::LogCapture log;
  eng::Prefs p(dir.string());
  EXPECT_TRUE(log.contains("kept as " + (dir / "prefs.json.corrupt.2").string())) << log.all();
  std::ifstream first(dir / "prefs.json.corrupt"), second(dir / "prefs.json.corrupt.2");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "first");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "second");
}

// When no copy can be made the log must not claim one was.
TEST_F(PrefsDir, TheLogSaysSoWhenTheDamagedFileCannotBeKept) {
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.json.corrupt") << "old";
  // These 99 and the one without a number make the 100 copies that the message speaks of.
  for (int i = 1; i < 100; ++i) std::ofstream(dir / ("prefs.json.corrupt." + std::to_string(i))) << "old";
  std::ofstream(dir / "prefs.json") << "damaged";
  testing_support::LogCapture log;
  eng::Prefs p(dir.string());
  // The semicolon matters: "not kept aside" contains "kept as" too, so the shorter text would
  // match the very message that is expected.
  EXPECT_FALSE(log.contains("; kept as")) << log.all();
  EXPECT_TRUE(log.contains("not kept aside (100 earlier copies are there already)")) << log.all();

  if (::geteuid() == 0) return;  // permissions do not bind root; the case above covers the message
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.json") << "damaged";
  // The file can still be read, but nothing in the folder can be renamed or created. The rights
  // are restored before the check, so that TearDown can delete the folder.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  testing_support::LogCapture readOnly;
  eng::Prefs q(dir.string());
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_TRUE(readOnly.contains("not kept aside (Permission denied)")) << readOnly.all();
}

// Kills a writer at random moments; after every kill the file must read back
// whole with a value the writer had written (never a torn or lost file).
TEST_F(PrefsDir, SurvivesKillsAtRandomMomentsWhileWriting) {
  fs::create_directories(dir);
  std::mt19937 rng(42);
  std::int32_t last = 0;
  for (int kill = 0; kill < 200; ++kill) {
    // The child never leaves its endless loop and ends only by the kill, so it does not run the
    // rest of the test. It continues from the stored counter, which is why the values can only
    // grow from one round to the next.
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
    // Waiting for the child makes sure that it has ended before the file is opened, and leaves no
    // zombie behind.
    int status = 0;
    ::waitpid(pid, &status, 0);
    testing_support::LogCapture log;
    eng::Prefs p(dir.string());
    ASSERT_FALSE(fs::exists(dir / "prefs.json.corrupt")) << "after kill " << kill << ": " << log.all();
    // A kill may come before the first counter is saved, which is fine only as long as no earlier
    // round has read one; last is still 0 then.
    if (!p.hasKey("counter")) {
      ASSERT_EQ(last, 0) << "after kill " << kill << " the counter was lost";
      continue;
    }
    EXPECT_EQ(p.getInt("Privacy"), 2);
    // Equal is allowed, since a child may be killed before it has saved anything new.
    ASSERT_GE(p.getInt("counter"), last) << "after kill " << kill << " an older value came back";
    last = p.getInt("counter");
  }
  EXPECT_GT(last, 0) << "the writer never got a write done";
}

// Errors that say nothing about the file's content: it stays as it is, the
// run starts fresh, logs one line and never saves over it.
int deniedOpen(const char*, int) { return errno = EACCES, -1; }
int ioErrorOpen(const char*, int) { return errno = EIO, -1; }

TEST_F(PrefsDir, AFileThatCannotBeOpenedIsLeftAloneAndNotSavedOver) {
  struct Case {
    const char* name;
    std::function<void()> make;
    eng::prefs_io::OpenFn open;
    const char* why;
  };
  const std::string kept = "{\"LEVEL_2_LOCKED\": 0, \"Privacy\": 2}";
  const Case cases[] = {
      // Root ignores file modes, so permission denied is injected at the open.
      {"permission denied", [] {}, deniedOpen, "Permission denied"},
      {"I/O error", [] {}, ioErrorOpen, "Input/output error"},
      // Real ones: a link loop, and a prefs folder that is a file.
      {"link loop",
       [this] {
         fs::remove(dir / "prefs.json");
         fs::create_symlink("prefs.json", dir / "prefs.json");
       },
       nullptr, "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json") << kept;
    c.make();
    testing_support::LogCapture log;
    eng::prefs_io::setOpenForTests(c.open);
    eng::Prefs p(dir.string());
    eng::prefs_io::setOpenForTests(nullptr);
    EXPECT_TRUE(p.readOnly());
    EXPECT_TRUE(p.values().empty());
    EXPECT_EQ(log.count("prefs file"), 1) << log.all();
    EXPECT_TRUE(log.contains(c.why)) << log.all();
    EXPECT_TRUE(log.contains("left as it is")) << log.all();
    p.setInt("Privacy", 1);
    EXPECT_EQ(p.getInt("Privacy"), 1) << "the run goes on with what it has";
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "prefs.json.corrupt")));
    if (c.open) {
      std::ifstream in(dir / "prefs.json");
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kept) << "neither moved nor saved over";
    } else {
      EXPECT_TRUE(fs::is_symlink(dir / "prefs.json"));
    }
    fs::remove_all(dir);
  }
  // A prefs folder that is a file: nothing to open under it, nothing written.
  fs::create_directories(dir);
  std::ofstream(dir / "notadir") << "x";
  testing_support::LogCapture log;
  eng::Prefs p((dir / "notadir").string());
  EXPECT_TRUE(p.readOnly());
  EXPECT_TRUE(log.contains("Not a directory")) << log.all();
}

// The temporary file of a save is always a new one of our own: one planted
// under any likely name (a link to a file elsewhere) is never written through.
TEST_F(PrefsDir, ASaveNeverWritesThroughALinkOrAnOldFile) {
  fs::create_directories(dir);
  const fs::path victim = dir / "victim";
  std::ofstream(victim) << "precious";
  fs::create_symlink(victim, dir / "prefs.json.tmp");
  for (int n = 1; n <= 3; ++n)
    fs::create_symlink(victim, dir / ("prefs.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)));
  eng::Prefs p(dir.string());
  p.setInt("Privacy", 2);
  EXPECT_TRUE(p.lastSaveOk());
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
  EXPECT_EQ(eng::Prefs(dir.string()).getInt("Privacy"), 2);
}

// A save is compact, and one that a load would refuse as too large is not
// written: the file on disk keeps every key it had.
TEST_F(PrefsDir, ASaveStaysWithinWhatALoadTakes) {
  fs::create_directories(dir);
  std::string text = "{";
  for (int i = 0; text.size() < eng::prefs_io::kMaxFileBytes - 40; ++i)
    text += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":" + std::to_string(i);
  text += "}";
  std::ofstream(dir / "prefs.json") << text;
  {
    eng::Prefs p(dir.string());
    ASSERT_FALSE(p.values().empty());
    p.setInt("k0", 7);  // the same size: saved, and it loads again
    EXPECT_TRUE(p.lastSaveOk());
  }
  eng::Prefs again(dir.string());
  EXPECT_EQ(again.getInt("k0"), 7);
  const auto keys = again.values().size();
  testing_support::LogCapture log;
  for (int i = 0; i < 4; ++i) again.setInt("a_longer_key_that_grows_the_file_" + std::to_string(i), 2000000000);
  EXPECT_FALSE(again.lastSaveOk());
  EXPECT_TRUE(log.contains("over the limit of 1048576")) << log.all();
  EXPECT_EQ(eng::Prefs(dir.string()).values().size(), keys) << "the file on disk is still whole";
}

TEST(Prefs, InMemoryStoreWritesNothing) {
  eng::Prefs p;
  p.setInt("a", 1);
  EXPECT_EQ(p.getInt("a"), 1);
  // A store made without a folder has an empty path and keeps its values in memory only.
  EXPECT_TRUE(p.path().empty());
}

}  // namespace
