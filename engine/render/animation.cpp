/*
 * Turns elapsed time into a frame index and hands that frame's path to the object's
 * SpriteRenderer. startClip() resets the clip name, time and frame that step() then advances.
 * Animator compares the clip its parameters want with the current one on every advance, while
 * AnimatedSprite steps what play() started and reports the end of a one-shot clip.
 */
#include "engine/render/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/image_cache.h"
#include "engine/render/sprite.h"

namespace eng {

// ---- ClipPlayer -------------------------------------------------------------

AnimationClip* ClipPlayer::findClip(const std::string& name) const {
  for (AnimationClip* c : gameObject().getComponents<AnimationClip>())
    if (name.empty() || c->name == name) return c;
  return nullptr;
}

// Looked up by name on each call instead of keeping a pointer, so callers must handle null if the
// clip is gone.
const AnimationClip* ClipPlayer::currentClip() const { return findClip(clipName_); }

bool ClipPlayer::startClip(const std::string& name) {
  AnimationClip* c = findClip(name);
  if (!c) {
    logError("no animation clip \"" + name + "\" on \"" + gameObject().name() + "\"");
    running_ = false;
    return false;
  }
  for (auto& f : c->frames) ImageCache::get().findLater(f);  // the later frames made meanwhile
  clipName_ = c->name;
  t_ = 0;
  frame_ = 0;
  // A clip without frames still counts as started, but never runs and so never completes.
  running_ = !c->frames.empty();
  show();
  return true;
}

void ClipPlayer::show() {
  const AnimationClip* c = currentClip();
  if (!c || c->frames.empty()) return;
  if (frame_ < 0 || frame_ >= static_cast<int>(c->frames.size())) return;  // frames changed since
  if (auto* s = getComponent<SpriteRenderer>()) s->sprite = c->frames[frame_];
}

bool ClipPlayer::step(double dt) {
  if (!running_) return false;
  const AnimationClip* c = currentClip();
  if (!c || c->frames.empty() || !(c->fps > 0)) return false;
  t_ += dt;
  const int n = static_cast<int>(c->frames.size());
  // Frames due so far, kept in double: with a huge fps or a long run it
  // exceeds every integer type, and only its remainder matters when looping.
  double k = std::floor(t_ * c->fps + 1e-9);
  // Written as !(k >= 0) so that NaN is caught as well as negative values.
  if (!(k >= 0) || !std::isfinite(k)) k = 0;
  bool ended = false;
  int f;
  if (c->loop) {
    // With 4 frames, k = 9 shows frame 1.
    f = std::clamp(static_cast<int>(std::fmod(k, n)), 0, n - 1);
  } else if (k >= n) {
    f = n - 1;
    running_ = false;
    ended = true;
  } else {
    f = static_cast<int>(k);
  }
  if (f != frame_) {
    frame_ = f;
    show();
  }
  return ended;
}

// ---- Animator ---------------------------------------------------------------

void Animator::setBool(const std::string& p, bool v) { params_[p] = v; }

bool Animator::getBool(const std::string& p) const {
  auto it = params_.find(p);
  return it != params_.end() && it->second;
}

// With "Walk:go" in the list and Walk true, the result is "go"; entries without a colon are
// skipped and parameters never set count as false.
std::string Animator::wantedClip() const {
  for (auto& t : transitions) {
    const auto colon = t.find(':');
    if (colon != std::string::npos && getBool(t.substr(0, colon))) return t.substr(colon + 1);
  }
  return clip;
}

void Animator::onEnable() {
  // Carry on where it was held; start the wanted clip the first time.
  if (currentClipName().empty() || !currentClip()) startClip(wantedClip());
}

void Animator::advance(double dt) {
  const std::string want = wantedClip();
  const AnimationClip* cur = currentClip();
  // An empty want stands for the object's first clip, hence the comparison with findClip(""). A
  // switch shows frame 0 and returns, so this dt is not charged to the new clip.
  if (!cur || (!want.empty() && want != cur->name) || (want.empty() && cur != findClip(""))) {
    startClip(want);
    return;
  }
  step(dt);
}

// ---- AnimatedSprite ---------------------------------------------------------

void AnimatedSprite::start() {
  if (playAutomatically) playDefault();
}

void AnimatedSprite::play(const std::string& clip) { startClip(clip); }

void AnimatedSprite::advance(double dt) {
  // step() must stand first: the clip has to advance even when no handler is set.
  if (!step(dt) || !completed_) return;
  const AnimationClip* c = currentClip();
  if (!c) return;
  Completed fn = completed_;  // the handler may replace itself
  Engine::current().guard(&gameObject(), "animation completed", [&] { fn(*this, *c); });
}

}  // namespace eng
