/*
 * Points the log at a per-process temporary file, then scans this process's own descriptors for it
 * and checks the close-on-exec flag on the match.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

// A program the game starts (the URL opener) must not inherit the log file.
TEST(LogFile, IsOpenedCloseOnExec) {
  const fs::path file = fs::temp_directory_path() / ("cw_log_" + std::to_string(::getpid()) + ".log");
  ASSERT_TRUE(eng::Log::get().openFile(file.string()));
  int found = 0;
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    // With an error code given, an unreadable link yields an empty path, which does not match,
    // instead of throwing.
    if (fs::read_symlink(e.path(), ec) != file) continue;
    ++found;
    const int flags = ::fcntl(std::stoi(e.path().filename().string()), F_GETFD);
    EXPECT_TRUE(flags >= 0 && (flags & FD_CLOEXEC)) << "descriptor " << e.path().filename();
  }
  eng::Log::get().closeFile();
  fs::remove(file);
  // Without this count, a loop that matched no descriptor would pass unchecked.
  EXPECT_EQ(found, 1);
}

}  // namespace
