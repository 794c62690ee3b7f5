/*
 * Checks how AppServices handles links, quitting and its settings. A URL is first vetted, then
 * logged, then handed to a separate opener program if that is enabled. Small shell scripts stand
 * in for the opener and write what they see to a temporary directory, where the test waits for the
 * file. AppServices and the log are shared by the whole process, so the tests call reset() at both
 * ends and take their log listeners off again.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/engine.h"
#include "engine/platform/app_services.h"

namespace {

namespace fs = std::filesystem;
using eng::AppServices;

// Collects log lines for as long as it is in scope. The listener points at this object, so it must
// not be copied or moved; a copy would also remove the same listener twice.
struct LogCapture {
  LogCapture() {
    id = eng::Log::get().addListener([this](const std::string& l) { lines.push_back(l); });
  }
  ~LogCapture() { eng::Log::get().removeListener(id); }
  std::vector<std::string> lines;
  int id;
};

// Waits up to 200 times 10 ms, about 2 s, for another process to produce the file. If it does not
// appear the result is an empty string, so the caller's comparison fails instead of hanging.
std::string readWhenThere(const fs::path& p) {
  for (int i = 0; i < 200 && !fs::exists(p); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let the writer finish
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(AppServices, OpenUrlHandsTheUrlOverAsOneArgumentWithoutAShell) {
  // The process id keeps test runs at the same time apart; a leftover directory with the same id
  // is cleared first.
  const fs::path dir = fs::temp_directory_path() / ("cw_open_url_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Stand-in opener: records its arguments, one per line.
  const fs::path opener = dir / "opener";
  {
    std::ofstream o(opener);
    // Printing one argument per line shows how the URL was passed: split into words it would give
    // several lines. Writing to a .tmp name and renaming it makes the file appear with its content
    // complete.
    o << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (dir / "args").string() << ".tmp\"\n"
      << "mv \"" << (dir / "args").string() << ".tmp\" \"" << (dir / "args").string() << "\"\n";
  }
  fs::permissions(opener, fs::perms::owner_all);

  AppServices& s = AppServices::get();
  s.reset();
  s.setUrlOpener(opener.string());
  // Full of characters a shell would act on. Had a shell seen it, the touch command would have
  // created the pwned file that is looked for below.
  const std::string url = "market://details?id=a.b; touch " + (dir / "pwned").string() + " $(id) `id` & 'q'";
  {
    LogCapture log;
    EXPECT_TRUE(s.openUrl(url));  // opener off by default: only logged
    ASSERT_EQ(log.lines, std::vector<std::string>{"open url: " + url});
  }
  EXPECT_FALSE(fs::exists(dir / "args"));

  s.setUrlOpenerEnabled(true);
  EXPECT_TRUE(s.openUrl(url));
  EXPECT_EQ(readWhenThere(dir / "args"), url + "\n");
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  s.reset();
  fs::remove_all(dir);
}

// Links the game has no business opening, each refused with one error line
// that says why (and does not repeat a huge URL).
TEST(AppServices, RefusesUrlsTheOpenerWouldMisreadOrShouldNotOpen) {
  AppServices& s = AppServices::get();
  s.reset();
  s.setUrlOpenerEnabled(true);
  // If a bad URL got past the checks, this path would fail to start and add a second log line,
  // which the count of one would catch.
  s.setUrlOpener("/nonexistent/never-run");
  const std::pair<std::string, std::string> bad[] = {
      {"", "the URL is empty"},
      {"--help", "may not start with \"-\""},
      {"http://x\n-y", "control character"},
      {"file:///etc/passwd", "only https, http and market links are opened, not \"file:\""},
      {"javascript:alert(1)", "not \"javascript:\""},
      {"JavaScript:alert(1)", "not \"javascript:\""},
      {"intent://details#Intent;end", "not \"intent:\""},
      {"details?id=a.b", "the URL has no scheme"},
      {"1http://x", "the URL has no scheme"},
      {"https://x/" + std::string(8192 - 10 + 1, 'a'), "the URL is 8193 bytes long, more than 8192"},
      {"https://x/" + std::string(200 * 1024, 'a'), "more than 8192"},
  };
  for (const auto& [url, why] : bad) {
    LogCapture log;
    EXPECT_FALSE(s.openUrl(url)) << url.substr(0, 40);
    ASSERT_EQ(log.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(log.lines[0].rfind("error: open url refused: ", 0), 0u) << log.lines[0];
    EXPECT_NE(log.lines[0].find(why), std::string::npos) << log.lines[0];
    EXPECT_LT(log.lines[0].size(), 200u);
  }
  // With the opener off, accepted links are logged but start no program. The log keeps their
  // original spelling, capitals included.
  s.setUrlOpenerEnabled(false);
  for (const std::string& good : {std::string("https://example.org/"), std::string("HTTP://example.org/"),
                                  std::string("Market://details?id=a.b"), "https://x/" + std::string(8192 - 10, 'a')}) {
    LogCapture log;
    EXPECT_TRUE(s.openUrl(good)) << good.substr(0, 40);
    EXPECT_EQ(log.lines, std::vector<std::string>{"open url: " + good});
  }
  s.setUrlOpenerEnabled(true);
  LogCapture log;
  EXPECT_FALSE(s.openUrl("https://example.org/"));  // logged, then the opener fails to start
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "open url: https://example.org/");
  EXPECT_EQ(log.lines[1], "error: open url failed: cannot start /nonexistent/never-run: No such file or directory");
  s.reset();
}

// The opener is another program: it must not inherit the log file, nor a
// descriptor some library opened without close-on-exec.
TEST(AppServices, TheOpenerInheritsNoDescriptorOfTheGame) {
  const fs::path dir = fs::temp_directory_path() / ("cw_open_fds_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path opener = dir / "opener";
  const std::string fds = (dir / "fds").string();
  // Prints the target of each descriptor the script has open. The stream is a temporary, closed at
  // the end of the statement, so the script is fully written before it is run.
  std::ofstream(opener) << "#!/bin/sh\nfor f in /proc/$$/fd/*; do readlink \"$f\"; done > \"" << fds << ".tmp\"\nmv \""
                        << fds << ".tmp\" \"" << fds << "\"\n";
  fs::permissions(opener, fs::perms::owner_all);
  const std::string logFile = (dir / "game.log").string();
  const std::string plain = (dir / "plain").string();
  std::ofstream(plain) << "x";
  ASSERT_TRUE(eng::Log::get().openFile(logFile));
  // Opened without O_CLOEXEC, so it would pass to the new program unless closed on the way.
  const int leaky = ::open(plain.c_str(), O_RDONLY);  // as a library might
  ASSERT_GE(leaky, 0);

  AppServices& s = AppServices::get();
  s.reset();
  s.setUrlOpener(opener.string());
  s.setUrlOpenerEnabled(true);
  EXPECT_TRUE(s.openUrl("https://example.org/"));
  // Both the log file and this descriptor stay open until the listing has been read, so they were
  // certainly open when the opener started.
  const std::string open = readWhenThere(fds);
  ::close(leaky);
  eng::Log::get().closeFile();
  EXPECT_NE(open.find(fds + ".tmp"), std::string::npos) << "the listing itself is seen: " << open;
  EXPECT_EQ(open.find(logFile), std::string::npos) << open;
  EXPECT_EQ(open.find(plain), std::string::npos) << open;
  s.reset();
  fs::remove_all(dir);
}

TEST(AppServices, QuitEndsTheLoopAndSettingsHoldUntilReset) {
  AppServices& s = AppServices::get();
  s.reset();
  EXPECT_TRUE(s.networkReachable());
  EXPECT_EQ(s.internetReachability(), eng::NetworkReachability::ViaLocalAreaNetwork);
  s.setNetworkReachable(false);
  EXPECT_EQ(s.internetReachability(), eng::NetworkReachability::NotReachable);
  s.setOrientation(eng::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(s.orientation(), eng::ScreenOrientation::LandscapeLeft);

  eng::Engine engine;
  EXPECT_FALSE(engine.quitRequested());
  // Reaches the engine created above although it was not passed in.
  s.quit();
  EXPECT_TRUE(engine.quitRequested());
  // Brings back the defaults: network reachable and orientation unknown.
  s.reset();
  EXPECT_TRUE(s.networkReachable());
  EXPECT_EQ(s.orientation(), eng::ScreenOrientation::Unknown);
}

}  // namespace
