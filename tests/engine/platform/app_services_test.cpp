#include <gtest/gtest.h>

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

struct LogCapture {
  LogCapture() { id = eng::Log::get().addListener([this](const std::string& l) { lines.push_back(l); }); }
  ~LogCapture() { eng::Log::get().removeListener(id); }
  std::vector<std::string> lines;
  int id;
};

std::string readWhenThere(const fs::path& p) {
  for (int i = 0; i < 200 && !fs::exists(p); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let the writer finish
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(AppServices, OpenUrlHandsTheUrlOverAsOneArgumentWithoutAShell) {
  const fs::path dir = fs::temp_directory_path() / ("cw_open_url_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Stand-in opener: records its arguments, one per line.
  const fs::path opener = dir / "opener";
  {
    std::ofstream o(opener);
    o << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (dir / "args").string() << ".tmp\"\n"
      << "mv \"" << (dir / "args").string() << ".tmp\" \"" << (dir / "args").string() << "\"\n";
  }
  fs::permissions(opener, fs::perms::owner_all);

  AppServices& s = AppServices::get();
  s.reset();
  s.setUrlOpener(opener.string());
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

TEST(AppServices, RefusesUrlsTheOpenerWouldMisread) {
  AppServices& s = AppServices::get();
  s.reset();
  s.setUrlOpenerEnabled(true);
  s.setUrlOpener("/nonexistent/never-run");
  for (const std::string& bad : {std::string(""), std::string("--help"), std::string("http://x\n-y")}) {
    LogCapture log;
    EXPECT_FALSE(s.openUrl(bad)) << bad;
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("error: open url refused", 0), 0u) << log.lines[0];
  }
  LogCapture log;
  EXPECT_FALSE(s.openUrl("https://example.org/"));  // logged, then the opener fails to start
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "open url: https://example.org/");
  EXPECT_EQ(log.lines[1].rfind("error: open url failed", 0), 0u);
  s.reset();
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
  s.quit();
  EXPECT_TRUE(engine.quitRequested());
  s.reset();
  EXPECT_TRUE(s.networkReachable());
  EXPECT_EQ(s.orientation(), eng::ScreenOrientation::Unknown);
}

}  // namespace
