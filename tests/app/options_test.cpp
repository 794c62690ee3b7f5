/*
 * Calls app::parseOptions directly with argument lists, without starting the game. A table of bad
 * values must each be refused with a message containing a given text, then one list of good values
 * must be accepted and arrive in the Options fields. Both halves use real files in a temporary
 * folder, because script paths are checked on disk.
 */
#include "app/options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Options that parse as text but cannot mean what was asked for end the start
// (status 2) with a line naming the option, instead of a run that never ends,
// runs nothing or saves elsewhere.
TEST(HostileOptions, ValuesThatCannotMeanWhatWasAskedForAreRefused) {
  const fs::path dir = fs::temp_directory_path() / ("cw_options_" + std::to_string(::getpid()));
  // A folder left under a reused process id would still hold the fifo, and mkfifo fails when its
  // path exists.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Opening a fifo to read blocks until a writer comes, so this path must be refused by its file
  // type.
  const std::string fifo = (dir / "fifo.play").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string script = (dir / "ok.play").string();
  std::ofstream(script) << "wait 1\n";

  // Each row holds the arguments and a fragment of the expected message; "inf" needs only the
  // opening words, as the "nan" row already covers the full wording.
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--max-seconds", "nan"}, "--max-seconds needs a number of seconds above 0, got \"nan\""},
      {{"--max-seconds", "inf"}, "--max-seconds needs"},
      {{"--max-seconds", "0"}, "--max-seconds needs"},
      {{"--max-seconds", "-1"}, "--max-seconds needs"},
      {{"--script", dir.string()},
       "--script needs a readable play script file, \"" + dir.string() + "\": not a regular file"},
      {{"--script", fifo}, "not a regular file"},
      {{"--script", (dir / "missing.play").string()}, "No such file or directory"},
      {{"--script", ""}, "--script needs a readable play script file, got an empty path"},
      {{"--prefs", ""}, "--prefs needs a folder, got an empty path"},
      {{"--lang", "C"}, "--lang needs a language code such as de or pt-BR, got \"C\""},
      {{"--lang", ""}, "--lang needs a language code"},
      {{"--renderer", "opengl"}, "--renderer needs auto, software or gpu, got \"opengl\""},
      {{"--frame-stats", ""}, "--frame-stats needs a file to write, got an empty path"},
  };
  for (const auto& [args, what] : bad) {
    // Fresh for each row, so an earlier row's message cannot satisfy the search below.
    app::Options o;
    std::string err;
    EXPECT_FALSE(app::parseOptions(args, o, err)) << args[0] << " " << args[1];
    EXPECT_NE(err.find(what), std::string::npos) << err;
  }

  app::Options o;
  std::string err;
  EXPECT_TRUE(app::parseOptions({"--script", script, "--max-seconds", "0.5", "--prefs", dir.string(), "--renderer",
                                 "software", "--frame-stats", "stats.json", "--lang", "pt-BR"},
                                o, err))
      << err;
  EXPECT_EQ(o.script, script);
  EXPECT_EQ(o.renderer, app::Options::Renderer::Software);
  EXPECT_EQ(o.frameStats, "stats.json");
  EXPECT_EQ(o.lang, "pt-BR");
  EXPECT_DOUBLE_EQ(o.maxSeconds, 0.5);
  fs::remove_all(dir);
}

}  // namespace
