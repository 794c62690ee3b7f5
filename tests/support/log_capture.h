/*
 * Registers a log listener on construction and removes it on destruction, with substring queries
 * over the lines stored in between.
 */
#pragma once
// Collects log lines written while it lives.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

class LogCapture {
 public:
  // The listener holds this object's address, so the destructor removes it through id_ before
  // lines is destroyed.
  LogCapture() : id_(eng::Log::get().addListener([this](const std::string& l) { lines.push_back(l); })) {}
  ~LogCapture() { eng::Log::get().removeListener(id_); }
  bool contains(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
  }
  // Counts matching lines, not occurrences: "a a" adds one for "a".
  std::size_t count(const std::string& text) const {
    return std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
  }
  std::string all() const {
    std::string s;
    for (auto& l : lines) s += l + "\n";
    return s;
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

}  // namespace testing_support
