#pragma once
// The engine's log: info lines verbatim, error lines prefixed "error: ".
// Lines go to stdout and an optional file; every line is also kept in memory
// (bounded) so play scripts and tests can wait for and assert on them.
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
 public:
  static Log& get();

  void info(std::string_view line);
  void error(std::string_view what);

  // Appends to FILE (created or truncated). False when it cannot be opened.
  bool openFile(const std::string& path);
  void closeFile();
  void flush();
  void setEcho(bool toStdout) { echo_ = toStdout; }

  // Every line ever written gets a sequence number; lines(from) gives those
  // from that number on, as long as they are still kept.
  std::size_t lineCount() const { return first_ + kept_.size(); }
  bool containsSince(std::size_t from, std::string_view text) const;
  const std::deque<std::string>& kept() const { return kept_; }
  std::size_t firstKept() const { return first_; }
  void clear();

  // Extra observer, e.g. a test capturing lines. Returns an id for removal.
  int addListener(std::function<void(const std::string&)> fn);
  void removeListener(int id);

 private:
  void write(std::string line);

  std::FILE* file_ = nullptr;
  bool echo_ = true;
  std::deque<std::string> kept_;
  std::size_t first_ = 0;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners_;
  int nextListener_ = 1;
};

inline void logInfo(std::string_view line) { Log::get().info(line); }
inline void logError(std::string_view what) { Log::get().error(what); }

}  // namespace eng
