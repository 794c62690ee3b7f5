/*
 * Checks how much of the log reaches the terminal, first as a choice made from the command line
 * options, then in real runs of the game. The runs point the shared log's echo at a temporary
 * file, so that the printed text can be compared with the log file. Because the log is shared, its
 * echo and stream have to be reset after a run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

TEST(TerminalEcho, WindowIsQuietUnlessVerboseHeadlessPrintsEverything) {
  const struct {
    std::vector<std::string> args;
    eng::Log::Echo echo;
  } cases[] = {
      {{}, eng::Log::Echo::Problems},
      {{"--verbose"}, eng::Log::Echo::All},
      {{"--headless"}, eng::Log::Echo::All},
      {{"--headless", "--verbose"}, eng::Log::Echo::All},
      {{"--log", "x.log"}, eng::Log::Echo::Problems},
  };
  for (const auto& c : cases) {
    app::Options o;
    std::string err;
    ASSERT_TRUE(app::parseOptions(c.args, o, err)) << err;
    EXPECT_EQ(app::terminalEcho(o), c.echo) << (c.args.empty() ? "(none)" : c.args[0]);
  }
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One second of the real window loop (SDL's dummy video driver under ctest):
// returns what reached the terminal; the log file is left in `logFile`.
std::string runWindowFor(bool verbose, const fs::path& logFile) {
  app::Options o;
  o.maxSeconds = 1;
  o.verbose = verbose;
  o.logFile = logFile.string();
  o.prefsDir = (fs::temp_directory_path() / "cw_terminal_echo_prefs").string();
  // Both runs start without saved preferences, so nothing kept by the first can change what the
  // second logs.
  fs::remove_all(o.prefsDir);
  eng::Log& log = eng::Log::get();
  std::FILE* term = std::tmpfile();
  log.setEchoStream(term);
  // Set before the run so that the check after it can tell whether runGame restored this value
  // over its own choice.
  log.setEcho(true);
  const int status = app::runGame(o);
  EXPECT_EQ(log.echo(), eng::Log::Echo::All) << "the run gives back the echo it found";
  log.setEcho(false);
  log.setEchoStream(stdout);
  EXPECT_EQ(status, 0);
  std::fflush(term);
  std::rewind(term);
  std::string shown;
  char buf[512];
  while (std::fgets(buf, sizeof buf, term)) shown += buf;
  std::fclose(term);
  return shown;
}

TEST(TerminalEcho, WindowPrintsOnlyProblemsAndTheLogFileEveryLine) {
  const fs::path logFile = fs::temp_directory_path() / "cw_terminal_echo.log";
  const std::string quiet = runWindowFor(false, logFile);
  // Read now, because the verbose run below writes to the same path.
  const std::string all = slurp(logFile);
  EXPECT_NE(all.find("audio: start \"music_menu\""), std::string::npos) << all;
  EXPECT_EQ(quiet.find("audio: start"), std::string::npos) << quiet;
  std::istringstream lines(quiet);
  for (std::string l; std::getline(lines, l);) EXPECT_TRUE(eng::Log::isProblem(l)) << l;

  const std::string verbose = runWindowFor(true, logFile);
  EXPECT_NE(verbose.find("audio: start \"music_menu\""), std::string::npos) << verbose;
  EXPECT_EQ(verbose, slurp(logFile));
}

}  // namespace
