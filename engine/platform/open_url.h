#pragma once
// Opening a URL (the store page, a web page). Everything the game opens goes
// through the parental gate first: openUrl puts the gate up and opens the URL
// only once a grown-up has passed it; a closed or failed gate opens nothing.
// Every URL that is opened is recorded so tests can see it, then handed to
// the app services, which log it and pass it to the system opener only in
// windowed runs, as one argument, never through a shell.
#include <string>
#include <vector>

namespace eng {

class UrlOpener {
 public:
  static UrlOpener& get();

  // Behind the gate; false when the gate could not be put up.
  bool open(const std::string& url);
  // For a caller that has just passed the gate itself (the rate popup).
  void openPassed(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }
  void clear() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

inline bool openUrl(const std::string& url) { return UrlOpener::get().open(url); }

}  // namespace eng
