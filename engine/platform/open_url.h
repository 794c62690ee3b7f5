#pragma once
// Opening a URL (the store page). Every URL asked for is recorded so tests can
// see it, then handed to the app services, which log it and pass it to the
// system opener only in windowed runs, as one argument, never through a shell.
#include <string>
#include <vector>

namespace eng {

class UrlOpener {
 public:
  static UrlOpener& get();

  void open(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }
  void clear() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

inline void openUrl(const std::string& url) { UrlOpener::get().open(url); }

}  // namespace eng
