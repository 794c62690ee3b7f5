#pragma once
// Our stand-in for a mobile ads SDK. It behaves like the real thing as far as
// the game can tell: initialisation and loads finish after a simulated network
// delay, loads fill with a set chance and report a message when they fail, and
// every event reaches its handlers on the main thread, from the frame hook that
// install() adds (never from inside the call that caused it). Shown ads are
// engine objects that survive scene loads and draw above everything (overlay.h).
//
// Network time runs on real time: an ad keeps loading while game time is
// paused. Each hook pass delivers only what was queued before it began, so a
// handler that reloads at once (a failed load retried) waits a frame at least.
//
// Every request is recorded (format, unit id, keywords, extras) for tests and
// written to the log for play scripts.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace eng {
class Engine;
}

namespace eng::ads {

// Behaviour set on the command line (--ads-fill, --ads-delay, --ads off, --offline).
struct Settings {
  double fill = 1.0;       // chance a load succeeds, 0..1
  double delay = 0.5;      // simulated network seconds for initialisation and loads
  bool off = false;        // no load ever fills
  std::uint64_t seed = 1;  // the fill draws use their own generator so ads never shift the game's randomness
  bool offline = false;    // no network (--offline): every load fails with "No network"
};

class AdRequest {
 public:
  class Builder {
   public:
    Builder& addKeyword(std::string word) {
      keywords_.push_back(std::move(word));
      return *this;
    }
    Builder& addExtra(std::string key, std::string value) {
      extras_[std::move(key)] = std::move(value);
      return *this;
    }
    AdRequest build() const { return AdRequest(keywords_, extras_); }

   private:
    std::vector<std::string> keywords_;
    std::map<std::string, std::string> extras_;
  };

  AdRequest() = default;
  const std::vector<std::string>& keywords() const { return keywords_; }
  const std::map<std::string, std::string>& extras() const { return extras_; }

 private:
  AdRequest(std::vector<std::string> k, std::map<std::string, std::string> e)
      : keywords_(std::move(k)), extras_(std::move(e)) {}
  std::vector<std::string> keywords_;
  std::map<std::string, std::string> extras_;
};

enum class Format { Banner, Interstitial, Rewarded };
const char* formatName(Format f);

// The settings every request carries, as a real SDK's request configuration:
// whether the ad is for a child-directed app, and the highest content rating.
struct RequestConfiguration {
  bool childDirected = false;
  std::string maxAdContentRating;  // "G" general audiences; empty: none set
};

struct RequestRecord {
  Format format;
  std::string unitId;
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
  RequestConfiguration configuration;
};

// The log line of a request:
//   ads request: banner unit "ID" keywords game extras npa=1 child-directed yes rating G
// ("extras none", "child-directed no", "rating none" when absent)
std::string describeRequest(const RequestRecord& r);

class Ad;

struct AdEventArgs {
  std::string message;  // why a load or show failed; empty otherwise
};

struct Reward {
  std::string type = "reward";
  double amount = 1;
};

// One event of an ad. Handlers are kept per owner so an owner can take its
// handler off again (an owner holds at most one handler per event).
template <class Args>
class AdEvent {
 public:
  using Handler = std::function<void(const Ad& sender, const Args& args)>;

  void add(const void* owner, Handler h) {
    remove(owner);
    handlers_.emplace_back(owner, std::move(h));
  }
  void remove(const void* owner) {
    std::erase_if(handlers_, [owner](auto& p) { return p.first == owner; });
  }
  std::size_t size() const { return handlers_.size(); }
  void raise(const Ad& sender, const Args& args) const {
    auto copy = handlers_;  // a handler may unsubscribe while we call
    for (auto& [owner, h] : copy) h(sender, args);
  }

 private:
  std::vector<std::pair<const void*, Handler>> handlers_;
};

// What the three formats share: a unit id, one load at a time, destroy.
class Ad : public std::enable_shared_from_this<Ad> {
 public:
  virtual ~Ad() = default;
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  Format format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  bool isLoaded() const { return loaded_ && !destroyed_; }
  bool isDestroyed() const { return destroyed_; }
  // Stops every event and takes the ad off the screen.
  virtual void destroy();

  AdEvent<AdEventArgs> onAdLoaded;
  AdEvent<AdEventArgs> onAdFailedToLoad;

 protected:
  Ad(Format f, std::string unitId) : format_(f), unitId_(std::move(unitId)) {}
  void startLoad(const AdRequest& request);
  virtual void loadFinished(bool filled) {}

  friend class Sdk;
  Format format_;
  std::string unitId_;
  bool loaded_ = false;
  bool destroyed_ = false;
  std::uint64_t loadGeneration_ = 0;
};

enum class AdSize { SmartBanner };
enum class AdPosition { Top };

class BannerAd : public Ad {
 public:
  static std::shared_ptr<BannerAd> create(std::string unitId, AdSize size, AdPosition position);

  void load(const AdRequest& request) { startLoad(request); }
  // A banner is on screen while it is loaded and not hidden; a new banner
  // starts visible, as a real one does.
  void show();
  void hide();
  bool visible() const { return visible_; }
  bool onScreen() const { return visible_ && isLoaded(); }
  void destroy() override;
  // What a player's tap on the strip would do: the parental gate, then
  // opening, leaving the application, closed on return. The strip itself
  // takes no taps, so that it never gets in the way of play; tests call this.
  void click();

  AdEvent<AdEventArgs> onAdOpening;
  AdEvent<AdEventArgs> onAdClosed;
  AdEvent<AdEventArgs> onAdLeavingApplication;

 private:
  BannerAd(std::string unitId) : Ad(Format::Banner, std::move(unitId)) {}
  void loadFinished(bool filled) override;
  bool visible_ = true;
};

// Interstitial and rewarded ads: shown over the whole screen, used up once shown.
class FullScreenAd : public Ad {
 public:
  void load(const AdRequest& request) { startLoad(request); }
  void destroy() override;

  AdEvent<AdEventArgs> onAdOpening;
  AdEvent<AdEventArgs> onAdClosed;

 protected:
  using Ad::Ad;
  // False when it cannot be shown now (not loaded, another ad up).
  bool startShow();
};

class InterstitialAd : public FullScreenAd {
 public:
  static std::shared_ptr<InterstitialAd> create(std::string unitId);

  // Shows the loaded ad; does nothing when it is not loaded or another
  // full-screen ad is up.
  void show() { startShow(); }

  AdEvent<AdEventArgs> onAdLeavingApplication;

 private:
  InterstitialAd(std::string unitId) : FullScreenAd(Format::Interstitial, std::move(unitId)) {}
};

class RewardedAd : public FullScreenAd {
 public:
  static std::shared_ptr<RewardedAd> create(std::string unitId);

  // Shows the loaded ad; when it cannot, the failed-to-show event says why.
  void show();

  AdEvent<AdEventArgs> onAdFailedToShow;
  AdEvent<Reward> onUserEarnedReward;

 private:
  RewardedAd(std::string unitId) : FullScreenAd(Format::Rewarded, std::move(unitId)) {}
};

struct InitStatus {
  bool ready = true;
};

// The SDK as a whole: settings, initialisation, the event queue, the record of
// requests and the full-screen ad on show.
class Sdk {
 public:
  static Sdk& get();

  const Settings& settings() const { return settings_; }

  void setRequestConfiguration(RequestConfiguration c) { configuration_ = std::move(c); }
  const RequestConfiguration& requestConfiguration() const { return configuration_; }
  void setMediationConsent(bool consent) { mediationConsent_ = consent; }
  bool mediationConsent() const { return mediationConsent_; }
  // Each call initialises once more; each one's completion arrives after the delay.
  void initialize(std::function<void(const InitStatus&)> done);
  bool initialized() const { return initialized_; }
  int initializeCalls() const { return initializeCalls_; }
  // The option that pauses the app while an ad is shown on one mobile
  // platform; kept so tests can see it was set.
  void setIosAppPauseOnBackground(bool on) { iosAppPause_ = on; }
  bool iosAppPauseOnBackground() const { return iosAppPause_; }

  const std::vector<RequestRecord>& requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }

  // The interstitial or rewarded ad on screen, if any.
  std::shared_ptr<FullScreenAd> fullScreenAd() const { return fullScreen_.lock(); }
  bool fullScreenShowing() const { return !fullScreen_.expired(); }
  // Closes the full-screen ad as its close button does (also before the
  // button has appeared, which a player cannot do).
  void closeFullScreen();
  // The back key under a full-screen ad: taken, and it closes the ad once
  // its close button is shown (before that it does nothing).
  void answerBackKey();
  // A press on the ad's "learn more" area: once the ad has fully appeared and
  // a grown-up has passed the parental gate, an interstitial reports leaving
  // the application. Any other spot of the ad does nothing.
  void tapLearnMore();
  // True once the shown ad has fully appeared (its "learn more" area is up).
  bool fullScreenSettled() const;
  // The banner that is on screen now, if any.
  std::shared_ptr<BannerAd> bannerOnScreen() const;

  // The frame hook's work: due completions and events, then the overlays.
  void step();

 private:
  friend class Ad;
  friend class BannerAd;
  friend class FullScreenAd;
  friend class RewardedAd;
  friend void install(Engine& engine, const Settings& settings);

  struct Pending {
    double due;  // real time
    std::function<void()> fn;
  };
  struct BannerSlot {
    std::weak_ptr<BannerAd> ad;
    ObjectRef strip;
  };

  void reset(const Settings& s);
  double now() const;
  void later(double delay, std::function<void()> fn);
  void record(const Ad& ad, const AdRequest& r);
  bool drawFill();
  void track(const std::shared_ptr<BannerAd>& b);
  void syncBanners();
  void showFullScreen(const std::shared_ptr<FullScreenAd>& ad);
  void stepFullScreen();
  void endFullScreen();

  Settings settings_;
  std::mt19937_64 rng_;
  RequestConfiguration configuration_;
  bool mediationConsent_ = false;
  bool initialized_ = false;
  int initializeCalls_ = 0;
  bool iosAppPause_ = false;
  std::vector<RequestRecord> requests_;
  std::vector<Pending> queue_;
  std::vector<BannerSlot> banners_;

  std::weak_ptr<FullScreenAd> fullScreen_;
  ObjectRef screen_;
  double shownAt_ = 0;
  bool rewardGiven_ = false;
  bool pausedBefore_ = false;
  std::uint64_t generation_ = 0;  // install count; hooks of earlier installs do nothing
};

// Resets the SDK for this engine and adds its frame hook (after the game's
// per-frame steps, before rendering).
void install(Engine& engine, const Settings& settings);

// How long the full-screen ads take before their close button appears.
inline constexpr double kInterstitialCloseAfter = 1.5;
inline constexpr double kRewardedCountdown = 5.0;
// How long a full-screen ad takes to appear fully; before, nothing on it counts.
inline constexpr double kLearnMoreAfter = 1.0;

}  // namespace eng::ads
