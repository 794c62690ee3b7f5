#pragma once
// What the game asks of the device: screen orientation, quitting, opening a
// URL and network reachability. Desktop and headless runs record the
// orientation and otherwise ignore it.
//
// openUrl always logs "open url: <url>". Only when the opener is on (the
// windowed game; never the headless runner) is the URL handed to the system
// opener ("xdg-open" on Linux) as one argument of an argument vector, never
// through a shell, and the opener inherits no descriptor of the game. Only
// https, http and market URLs of at most 8 KiB are opened; others (empty,
// another scheme, control characters, a leading "-" the opener would read as
// an option) are refused with one error line.
#include <string>

namespace eng {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class AppServices {
 public:
  static AppServices& get();

  void setOrientation(ScreenOrientation o) { orientation_ = o; }
  ScreenOrientation orientation() const { return orientation_; }

  // Ends the main loop after the current frame; the runner then flushes the
  // log and releases the prefs (each write is already on disk).
  void quit();
  bool quitRequested() const { return quitRequested_; }

  // False when the URL was refused or the opener could not be started.
  bool openUrl(const std::string& url);
  void setUrlOpenerEnabled(bool on) { openerEnabled_ = on; }
  bool urlOpenerEnabled() const { return openerEnabled_; }
  // The program run with the URL as its one argument (tests point it elsewhere).
  void setUrlOpener(std::string program) { opener_ = std::move(program); }

  // Reachable (by local area network) unless set otherwise.
  void setNetworkReachable(bool on) { reachable_ = on; }
  NetworkReachability internetReachability() const {
    return reachable_ ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
  }
  bool networkReachable() const { return reachable_; }

  // Back to the start-up state (tests, each run of the runner).
  void reset() { *this = AppServices(); }

 private:
  ScreenOrientation orientation_ = ScreenOrientation::Unknown;
  bool quitRequested_ = false;
  bool openerEnabled_ = false;
  bool reachable_ = true;
  std::string opener_ = "xdg-open";
};

}  // namespace eng
