#pragma once
// The engine's log: info lines verbatim, error lines prefixed "error: ",
// warnings "warning: ". Lines go to stdout and an optional file; every line is
// also kept in memory (bounded) so play scripts and tests can wait for and
// assert on them. The echo to stdout can be limited to warnings and errors
// (the window's quiet terminal); the file and the kept lines get every line.
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
 public:
  enum class Echo { Off, Problems, All };

  static Log& get();

  void info(std::string_view line);
  void error(std::string_view what);
  void warn(std::string_view what);

  // Appends to FILE (created or truncated). False when it cannot be opened.
  bool openFile(const std::string& path);
  void closeFile();
  void flush();
  void setEcho(bool toStdout) { echo_ = toStdout ? Echo::All : Echo::Off; }
  void setEcho(Echo e) { echo_ = e; }
  Echo echo() const { return echo_; }
  // Where the echo goes (stdout unless a test says otherwise).
  void setEchoStream(std::FILE* f) { echoTo_ = f; }
  static bool isProblem(std::string_view line);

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
  Echo echo_ = Echo::All;
  std::FILE* echoTo_ = stdout;
  std::deque<std::string> kept_;
  std::size_t first_ = 0;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners_;
  int nextListener_ = 1;
};

inline void logInfo(std::string_view line) { Log::get().info(line); }
inline void logError(std::string_view what) { Log::get().error(what); }
inline void logWarning(std::string_view what) { Log::get().warn(what); }

}  // namespace eng
