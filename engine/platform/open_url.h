#pragma once
// Opening a URL (the store page). Every URL asked for is recorded so tests can
// see it; it is handed to the system only when launching is on (windowed
// runs), and then straight to SDL, which starts the handler without a shell.
#include <string>
#include <vector>

namespace eng {

class UrlOpener {
 public:
  static UrlOpener& get();

  void open(const std::string& url);
  void setLaunch(bool on) { launch_ = on; }
  const std::vector<std::string>& opened() const { return opened_; }
  void clear() { opened_.clear(); }

 private:
  bool launch_ = false;
  std::vector<std::string> opened_;
};

inline void openUrl(const std::string& url) { UrlOpener::get().open(url); }

}  // namespace eng
