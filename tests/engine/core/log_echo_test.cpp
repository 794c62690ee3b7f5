/*
 * Checks that the echo setting filters the terminal but not the log file, and which lines count as
 * problems. A helper points the shared log at two temporary files, writes one line of each level,
 * restores the log and returns both texts for comparison.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"

namespace {

std::string readAll(std::FILE* f) {
  // Writing has just ended at the end of the stream; C requires a flush or reposition before
  // reading, and without the rewind nothing would be read.
  std::fflush(f);
  std::rewind(f);
  std::string s;
  char buf[256];
  while (std::fgets(buf, sizeof buf, f)) s += buf;
  return s;
}

// Writes one info, one warning and one error line with the given echo and
// returns what reached the terminal and what reached the log file.
std::pair<std::string, std::string> writeThree(eng::Log::Echo echo) {
  eng::Log& log = eng::Log::get();
  std::FILE* term = std::tmpfile();
  const auto file = std::filesystem::temp_directory_path() / "cw_log_echo_test.log";
  EXPECT_TRUE(log.openFile(file.string()));
  log.setEchoStream(term);
  log.setEcho(echo);
  log.info("step marker");
  log.warn("no sound device");
  log.error("missing object");
  log.setEcho(false);
  // The log must let go of the temporary stream before it is closed below, or later lines would go
  // to a closed file.
  log.setEchoStream(stdout);
  // Closing first makes sure that buffered lines are on disk before the file is read back.
  log.closeFile();
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  std::string shown = readAll(term);
  std::fclose(term);
  return {shown, all.str()};
}

TEST(LogEcho, TerminalShowsWhatTheEchoAllowsAndTheFileGetsEveryLine) {
  const std::string every = "step marker\nwarning: no sound device\nerror: missing object\n";
  const struct {
    eng::Log::Echo echo;
    std::string shown;
  } cases[] = {
      {eng::Log::Echo::All, every},
      {eng::Log::Echo::Problems, "warning: no sound device\nerror: missing object\n"},
      {eng::Log::Echo::Off, ""},
  };
  for (const auto& c : cases) {
    auto [shown, file] = writeThree(c.echo);
    EXPECT_EQ(shown, c.shown) << static_cast<int>(c.echo);
    EXPECT_EQ(file, every) << static_cast<int>(c.echo);
  }
}

TEST(LogEcho, ProblemsAreTheErrorAndWarningPrefixesOnly) {
  EXPECT_TRUE(eng::Log::isProblem("error: x"));
  EXPECT_TRUE(eng::Log::isProblem("warning: x"));
  EXPECT_FALSE(eng::Log::isProblem("selection1 unlocked"));
  EXPECT_FALSE(eng::Log::isProblem("ads: load error: no fill"));  // an event line naming an error
  // This begins with "error" but not with "error:", so the colon is part of what is matched.
  EXPECT_FALSE(eng::Log::isProblem("errors: 0"));
}

}  // namespace
