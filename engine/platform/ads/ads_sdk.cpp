/*
 * Plays an ad service inside the engine: loads succeed or fail by the settings and a seeded draw,
 * and ads appear as scene objects. One Sdk object holds the shared state, and install must reset
 * it and hook it into the engine before ads can run. Most events are queued with a due time and
 * raised from step, which then brings the banners up to date and moves the full-screen ad on.
 * Queued calls hold weak pointers and test for destruction, so a pending event neither keeps an ad
 * alive nor reaches a destroyed one.
 */
#include "engine/platform/ads/ads_sdk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/ads/overlay.h"
#include "engine/platform/parental_gate/parental_gate.h"

namespace eng::ads {

namespace {
// Seconds of slack in time comparisons, so a deadline missed only by rounding counts as reached in
// this frame.
constexpr double kEpsilon = 1e-9;
constexpr const char* kOffMessage = "Ads are switched off";
constexpr const char* kNoFillMessage = "No fill";
constexpr const char* kNoNetworkMessage = "No network";
}  // namespace

const char* formatName(Format f) {
  switch (f) {
    case Format::Banner:
      return "banner";
    case Format::Interstitial:
      return "interstitial";
    case Format::Rewarded:
      return "rewarded";
  }
  return "?";
}

// ---- ads -------------------------------------------------------------------

void Ad::destroy() {
  // Only marks the ad; its memory lives as long as someone holds a shared pointer, and queued
  // calls test this flag.
  destroyed_ = true;
  loaded_ = false;
}

void Ad::startLoad(const AdRequest& request) {
  if (destroyed_) return;
  Sdk& sdk = Sdk::get();
  sdk.record(*this, request);
  // A banner keeps its current ad until the new one arrives; a full-screen ad
  // that is asked to load again has nothing to show meanwhile.
  if (format_ != Format::Banner) loaded_ = false;
  // Each load outdates those before it. Two loads within the delay get numbers 1 and 2; the first
  // answer then finds 2, drops out, and a single event is raised.
  const std::uint64_t gen = ++loadGeneration_;
  std::weak_ptr<Ad> weak = weak_from_this();
  sdk.later(sdk.settings().delay, [weak, gen] {
    auto ad = weak.lock();
    if (!ad || ad->destroyed_ || ad->loadGeneration_ != gen) return;  // gone, or a newer load counts
    Sdk& sdk = Sdk::get();
    std::string why;
    // The first reason that applies is reported. The random draw comes last, so loads refused
    // while offline or switched off do not use up a number of the seeded sequence.
    if (sdk.settings().offline)
      why = kNoNetworkMessage;
    else if (sdk.settings().off)
      why = kOffMessage;
    else if (!sdk.drawFill())
      why = kNoFillMessage;
    const bool filled = why.empty();
    if (filled)
      ad->loaded_ = true;
    else if (ad->format_ != Format::Banner)
      ad->loaded_ = false;
    // Runs before the event, so a banner's strip is already in step with the result when the
    // handler is called.
    ad->loadFinished(filled);
    if (filled)
      ad->onAdLoaded.raise(*ad, {});
    else
      ad->onAdFailedToLoad.raise(*ad, {why});
  });
}

std::shared_ptr<BannerAd> BannerAd::create(std::string unitId, AdSize, AdPosition) {
  // Smart size at the top is the one layout we offer: a full-width strip.
  std::shared_ptr<BannerAd> b(new BannerAd(std::move(unitId)));
  // The list holds a weak pointer; the caller owns the banner and must keep it for the strip to
  // stay.
  Sdk::get().track(b);
  return b;
}

void BannerAd::show() {
  if (destroyed_) return;
  visible_ = true;
  Sdk::get().syncBanners();
}

void BannerAd::hide() {
  if (destroyed_) return;
  visible_ = false;
  Sdk::get().syncBanners();
}

void BannerAd::destroy() {
  // The flag must be set first: syncBanners removes the strip and the slot of banners it finds
  // destroyed.
  Ad::destroy();
  Sdk::get().syncBanners();
}

void BannerAd::loadFinished(bool) { Sdk::get().syncBanners(); }

void BannerAd::click() {
  if (!onScreen()) return;
  std::weak_ptr<Ad> weak = weak_from_this();
  // The gate's answer only queues the events, so they are raised from a later step and not inside
  // the gate's callback. The ad may go in the meantime, hence the second lock, which also keeps it
  // alive through all three events.
  ParentalGate::get().ask("ad click", [weak] {
    Sdk::get().later(0, [weak] {
      auto ad = std::static_pointer_cast<BannerAd>(weak.lock());
      if (!ad || ad->destroyed_) return;
      ad->onAdOpening.raise(*ad, {});
      ad->onAdLeavingApplication.raise(*ad, {});
      ad->onAdClosed.raise(*ad, {});
    });
  });
}

void FullScreenAd::destroy() {
  Ad::destroy();
  Sdk& sdk = Sdk::get();
  if (sdk.fullScreen_.lock().get() == this) sdk.endFullScreen();  // no closed event: it is gone
}

bool FullScreenAd::startShow() {
  Sdk& sdk = Sdk::get();
  if (!isLoaded() || sdk.fullScreenShowing()) return false;
  // Cleared before the ad is shown, so one load pays for at most one show and the handlers see the
  // ad as spent.
  loaded_ = false;  // used up
  sdk.showFullScreen(std::static_pointer_cast<FullScreenAd>(shared_from_this()));
  return true;
}

std::shared_ptr<InterstitialAd> InterstitialAd::create(std::string unitId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(unitId)));
}

std::shared_ptr<RewardedAd> RewardedAd::create(std::string unitId) {
  return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(unitId)));
}

void RewardedAd::show() {
  if (destroyed_) return;
  Sdk& sdk = Sdk::get();
  const bool wasLoaded = isLoaded();
  if (startShow()) return;
  // A refused show is not an error of the call: the reason arrives as an event in a later step,
  // and tells an ad blocked by another from one with nothing loaded.
  std::string why = wasLoaded ? "Another ad is being shown" : "The ad is not loaded";
  std::weak_ptr<Ad> weak = weak_from_this();
  sdk.later(0, [weak, why] {
    auto ad = std::static_pointer_cast<RewardedAd>(weak.lock());
    if (ad && !ad->destroyed_) ad->onAdFailedToShow.raise(*ad, {why});
  });
}

// ---- the SDK ---------------------------------------------------------------

Sdk& Sdk::get() {
  // Lives until the program ends, across engines, which is why reset has to clear the state of
  // each run by hand.
  static Sdk sdk;
  return sdk;
}

void Sdk::reset(const Settings& s) {
  settings_ = s;
  settings_.fill = std::clamp(settings_.fill, 0.0, 1.0);
  settings_.delay = std::max(0.0, settings_.delay);
  rng_.seed(s.seed);
  mediationConsent_ = false;
  configuration_ = {};
  initialized_ = false;
  initializeCalls_ = 0;
  iosAppPause_ = false;
  requests_.clear();
  // Pending callbacks of the earlier run are dropped without being called.
  queue_.clear();
  banners_.clear();
  fullScreen_.reset();
  screen_ = {};
  shownAt_ = 0;
  rewardGiven_ = false;
  pausedBefore_ = false;
  // Hooks remember the number they were installed with, so those of an earlier install go idle
  // from here on.
  ++generation_;
}

double Sdk::now() const {
  Engine* e = Engine::currentOrNull();
  // Realtime, because a full-screen ad pauses game time while its countdown must go on.
  return e ? e->time().realtime : 0.0;
}

// Even a delay of 0 does not call fn here; it waits for a step, so callers can finish changing
// their state first.
void Sdk::later(double delay, std::function<void()> fn) { queue_.push_back({now() + delay, std::move(fn)}); }

void Sdk::record(const Ad& ad, const AdRequest& r) {
  requests_.push_back({ad.format(), ad.unitId(), r.keywords(), r.extras(), configuration_});
  logInfo(describeRequest(requests_.back()));  // play scripts see the requests in the log
}

std::string describeRequest(const RequestRecord& r) {
  // A banner request with unit id u1 and nothing else set reads: ads request: banner unit "u1"
  // keywords none extras none child-directed no rating none.
  std::string line = std::string("ads request: ") + formatName(r.format) + " unit \"" + r.unitId + "\" keywords";
  if (r.keywords.empty()) line += " none";
  for (auto& k : r.keywords) line += " " + k;
  line += " extras";
  if (r.extras.empty()) line += " none";
  for (auto& [key, value] : r.extras) line += " " + key + "=" + value;
  line += r.configuration.childDirected ? " child-directed yes" : " child-directed no";
  const std::string& rating = r.configuration.maxAdContentRating;
  line += " rating " + (rating.empty() ? std::string("none") : rating);
  return line;
}

bool Sdk::drawFill() {
  // The two ends are decided without a draw. Between them the draw lies from 0 up to but not
  // including 1: with fill 0.25, a draw of 0.1 fills and one of 0.25 does not.
  if (settings_.fill >= 1.0) return true;
  if (settings_.fill <= 0.0) return false;
  return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < settings_.fill;
}

void Sdk::initialize(std::function<void(const InitStatus&)> done) {
  ++initializeCalls_;
  later(settings_.delay, [done = std::move(done)] {
    // Set before the callback, so done already finds the SDK initialized. Each call gets its own
    // answer, also when repeated.
    Sdk::get().initialized_ = true;
    if (done) done(InitStatus{});
  });
}

void Sdk::step() {
  Engine* e = Engine::currentOrNull();
  const double t = now();
  std::vector<Pending> due;
  std::vector<Pending> rest;
  for (auto& p : queue_) (p.due <= t + kEpsilon ? due : rest).push_back(std::move(p));
  queue_ = std::move(rest);  // what the calls below queue waits for the next pass
  // Ordered by due time; the stable sort keeps calls due at the same moment in the order they were
  // queued.
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
  for (auto& p : due) {
    if (e)
      e->guard(nullptr, "ads event", p.fn);
    else
      p.fn();
  }
  // After the events, so that what a handler changed shows in the same pass. Running each step
  // also keeps the strip placed on the view.
  syncBanners();
  stepFullScreen();
}

// ---- banners ---------------------------------------------------------------

void Sdk::track(const std::shared_ptr<BannerAd>& b) { banners_.push_back({b, {}}); }

std::shared_ptr<BannerAd> Sdk::bannerOnScreen() const {
  // Searched from the newest, so the banner created last wins when several are on screen.
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
    if (auto b = it->ad.lock(); b && b->onScreen()) return b;
  return nullptr;
}

void Sdk::syncBanners() {
  if (!Engine::currentOrNull()) return;
  for (auto& slot : banners_) {
    auto b = slot.ad.lock();
    const bool wanted = b && b->onScreen();
    if (!b || b->isDestroyed()) {
      if (GameObject* o = slot.strip.get()) destroy(*o);
      slot.strip = {};
      continue;
    }
    // The strip is built when first wanted, and again if its object has gone. A hidden banner
    // keeps its strip inactive for the next show.
    if (wanted && !slot.strip) slot.strip = createBannerStrip();
    if (GameObject* o = slot.strip.get()) {
      o->setActive(wanted);
      if (wanted) placeOnView(*o, true);
    }
  }
  // Slots are dropped only after the loop, once their strips have been destroyed.
  std::erase_if(banners_, [](const BannerSlot& s) {
    auto b = s.ad.lock();
    return !b || b->isDestroyed();
  });
}

// ---- full-screen ads -------------------------------------------------------

void Sdk::showFullScreen(const std::shared_ptr<FullScreenAd>& ad) {
  Engine* e = Engine::currentOrNull();
  fullScreen_ = ad;
  shownAt_ = now();
  rewardGiven_ = false;
  if (e) {
    // The game stands still under the ad: no game time passes and the
    // screen's collider takes every press.
    pausedBefore_ = e->time().paused;
    // The earlier state was saved just above, so a game that was already paused stays paused after
    // the ad.
    e->time().paused = true;
    Input::get().setKeysHeldBack(true);
    screen_ = createAdScreen(ad->format() == Format::Rewarded);
  }
  std::weak_ptr<FullScreenAd> weak = ad;
  later(0, [weak] {
    auto a = weak.lock();
    if (a && !a->isDestroyed()) a->onAdOpening.raise(*a, {});
  });
}

// Undoes what showFullScreen set up and raises no event itself: closeFullScreen adds the closed
// event, while destroying the ad stays silent.
void Sdk::endFullScreen() {
  fullScreen_.reset();
  if (GameObject* o = screen_.get()) destroy(*o);
  screen_ = {};
  Input::get().setKeysHeldBack(false);
  if (Engine* e = Engine::currentOrNull()) e->time().paused = pausedBefore_;
}

void Sdk::closeFullScreen() {
  auto ad = fullScreen_.lock();
  if (!ad) return;
  endFullScreen();
  std::weak_ptr<FullScreenAd> weak = ad;
  // Queued after the screen is gone and the pause restored, so the handler runs in the game's own
  // state.
  later(0, [weak] {
    auto a = weak.lock();
    if (a && !a->isDestroyed()) a->onAdClosed.raise(*a, {});
  });
}

void Sdk::answerBackKey() {
  // The gate in front of the ad answers first; under the ad nothing else does.
  if (!fullScreenShowing() || ParentalGate::get().showing()) return;
  if (!Input::get().takeKeyDown(Key::Back)) return;
  GameObject* close = screen_ ? screen_->findChild("AdClose") : nullptr;
  // A back press before the cross is active closes nothing.
  if (close && close->activeInHierarchy()) closeFullScreen();  // as its cross, once the cross is shown
}

bool Sdk::fullScreenSettled() const { return fullScreenShowing() && now() - shownAt_ + kEpsilon >= kLearnMoreAfter; }

void Sdk::tapLearnMore() {
  // A rewarded ad fails this cast, so only interstitials lead out of the game. The ad stays open;
  // only the leaving event is raised.
  auto ad = std::dynamic_pointer_cast<InterstitialAd>(fullScreen_.lock());
  if (!ad || !fullScreenSettled()) return;
  std::weak_ptr<InterstitialAd> weak = ad;
  ParentalGate::get().ask("ad click", [weak] {
    Sdk::get().later(0, [weak] {
      auto a = weak.lock();
      if (a && !a->isDestroyed()) a->onAdLeavingApplication.raise(*a, {});
    });
  });
}

void Sdk::stepFullScreen() {
  auto ad = fullScreen_.lock();
  if (!ad) return;
  if (!Engine::currentOrNull()) return;
  if (!screen_) screen_ = createAdScreen(ad->format() == Format::Rewarded);  // someone destroyed it
  GameObject& screen = *screen_;
  placeOnView(screen, false);
  const double shownFor = now() - shownAt_;
  GameObject* close = screen.findChild("AdClose");
  if (GameObject* more = screen.findChild("AdLearnMore"); more && shownFor + kEpsilon >= kLearnMoreAfter)
    more->setActive(true);
  if (ad->format() == Format::Interstitial) {
    if (shownFor + kEpsilon >= kInterstitialCloseAfter && close) close->setActive(true);
    return;
  }
  // Rounds up, so 2.3 s left shows 3 and the count reaches 0 only when the time is over. The slack
  // keeps a tiny remainder from showing as 1.
  const int left = std::max(0, static_cast<int>(std::ceil(kRewardedCountdown - shownFor - kEpsilon)));
  showCountdown(screen, left);
  if (left > 0 || rewardGiven_) return;
  // Set before the event is raised, so the reward is given once per show whatever the handler
  // does.
  rewardGiven_ = true;
  if (close) close->setActive(true);
  auto* rewarded = static_cast<RewardedAd*>(ad.get());
  // Raised directly and not through the queue, so it needs its own guard.
  Engine::current().guard(nullptr, "ads event", [&] { rewarded->onUserEarnedReward.raise(*rewarded, Reward{}); });
}

void install(Engine& engine, const Settings& settings) {
  Sdk& sdk = Sdk::get();
  sdk.reset(settings);
  // Both hooks compare this number before acting; otherwise a second install would leave two sets
  // of hooks driving the one Sdk.
  const std::uint64_t gen = sdk.generation_;
  engine.addHook(Phase::Advance, [gen] {
    Sdk& s = Sdk::get();
    if (s.generation_ == gen) s.step();
  });
  engine.addHook(Phase::Pointer, [gen] {
    Sdk& s = Sdk::get();
    if (s.generation_ == gen) s.answerBackKey();
  });
}

}  // namespace eng::ads
