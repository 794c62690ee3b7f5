/*
 * Sends each line to the echo stream, the open file and the listeners, then keeps it in memory for
 * searching. Lines are numbered from the start of the log, and first_ is the number of the oldest
 * one kept, so positions held by callers stay valid as old lines drop out.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
constexpr std::size_t kMaxKept = 20000;
}

Log& Log::get() {
  static Log log;
  return log;
}

void Log::info(std::string_view line) { write(std::string(line)); }

void Log::error(std::string_view what) { write("error: " + std::string(what)); }

void Log::warn(std::string_view what) { write("warning: " + std::string(what)); }

// Goes by the text alone, so a line passed to info() that starts with "error: " counts too.
bool Log::isProblem(std::string_view line) { return line.starts_with("error: ") || line.starts_with("warning: "); }

void Log::write(std::string line) {
  if (echo_ == Echo::All || (echo_ == Echo::Problems && isProblem(line))) {
    std::fwrite(line.data(), 1, line.size(), echoTo_);
    std::fputc('\n', echoTo_);
  }
  if (file_) {
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
  }
  for (auto& [id, fn] : listeners_) fn(line);
  kept_.push_back(std::move(line));
  if (kept_.size() > kMaxKept) {
    kept_.pop_front();
    ++first_;
  }
}

bool Log::openFile(const std::string& path) {
  // The previous file is closed even if opening the new one fails; write() then skips the file.
  closeFile();
  file_ = std::fopen(path.c_str(), "we");  // close-on-exec: a started program gets no handle on our log
  // Line by line, so a log being followed (or left by a crash) is complete.
  if (file_) std::setvbuf(file_, nullptr, _IOLBF, 0);
  return file_ != nullptr;
}

void Log::closeFile() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void Log::flush() {
  std::fflush(echoTo_);
  if (file_) std::fflush(file_);
}

bool Log::containsSince(std::size_t from, std::string_view text) const {
  // With first_ at 5, from 8 starts at index 3, while from 2 starts at 0 because those lines are
  // gone.
  std::size_t start = from > first_ ? from - first_ : 0;
  for (std::size_t i = start; i < kept_.size(); ++i)
    if (kept_[i].find(text) != std::string::npos) return true;
  return false;
}

void Log::clear() {
  first_ += kept_.size();
  kept_.clear();
}

int Log::addListener(std::function<void(const std::string&)> fn) {
  listeners_.emplace_back(nextListener_, std::move(fn));
  return nextListener_++;
}

void Log::removeListener(int id) {
  std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

}  // namespace eng
