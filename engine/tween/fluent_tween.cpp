/*
 * Starts tweens on game objects and lets callers refine them through a handle. The start functions
 * all lead to startFluent, which has the TweenSystem add a record and returns a Tween for it. That
 * handle stores no record pointer but looks the record up on each call, so calls do nothing once
 * it is gone or dead. The free pause, play and kill go through the system by object instead.
 */
#include "engine/tween/fluent_tween.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"

namespace eng {

namespace {

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

namespace fluent {

namespace {

// The one place fluent records are made; `set` fills in what the kind adds.
template <class F>
Tween startFluent(GameObject& obj, TweenProperty property, const glm::vec3& to, float duration, F set) {
  Engine& engine = Engine::current();
  // Checked before the record is added, so a refusal leaves nothing behind. The empty handle
  // returned has a null engine, which makes chained calls no-ops.
  if (!finite(to) || !std::isfinite(duration)) {
    engine.reportError("tween not started: a value is not a number", &obj, "tween");
    return {};
  }
  TweenSystem& sys = TweenSystem::of(engine);
  TweenRecord& r = sys.add(obj, TweenFamily::Fluent, property);
  r.to = to;
  // Default curve, in force unless the caller chains ease().
  r.clock.curve = Ease::OutQuad;
  // A negative duration becomes 0.
  r.clock.duration = duration > 0.0f ? duration : 0.0f;
  set(r);
  return sys.handle(r);
}

}  // namespace

// Returns null for an empty handle, a missing system, or a record that is gone or marked dead.
// Callers must test the result and not keep it.
TweenRecord* Tween::record() const {
  if (!engine_) return nullptr;
  TweenSystem* sys = TweenSystem::find(engine_);
  if (!sys) return nullptr;
  TweenRecord* r = sys->record(serial_, hint_);
  return r && !r->dead ? r : nullptr;
}

Tween& Tween::delay(float seconds) {
  // Ignored once the clock has begun. A non-finite delay keeps the earlier setting, a negative one
  // becomes 0.
  if (TweenRecord* r = record(); r && !r->clock.begun && std::isfinite(seconds))
    r->clock.delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::ease(Ease curve, float param) {
  if (TweenRecord* r = record()) {
    r->clock.curve = curve;
    r->clock.curveParam = param;
  }
  return *this;
}

Tween& Tween::loops(int count, LoopKind kind) {
  if (TweenRecord* r = record()) {
    // Every negative count becomes -1 (endless), and 0 becomes one cycle.
    r->clock.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    r->clock.loopKind = kind;
  }
  return *this;
}

Tween& Tween::onComplete(Component& owner, std::function<void()> fn) {
  if (TweenRecord* r = record()) {
    // Replaces any earlier completion, so only the last callback set is kept.
    r->completion = std::make_unique<TweenCompletion>();
    r->completion->callback = std::move(fn);
    r->completion->bound = true;
    // Keeps the owner's id and not a pointer, so its existence can be looked up later without
    // touching a destroyed component.
    r->completion->component = owner.id();
  }
  return *this;
}

Tween& Tween::onCompleteUnbound(std::function<void()> fn) {
  if (TweenRecord* r = record()) {
    r->completion = std::make_unique<TweenCompletion>();
    r->completion->callback = std::move(fn);
  }
  return *this;
}

void Tween::pause() {
  if (TweenRecord* r = record()) r->paused = true;
}
void Tween::play() {
  if (TweenRecord* r = record()) r->paused = false;
}
void Tween::kill() {
  // Only marks the record. From here on record() treats it as gone, so play() cannot revive it.
  if (TweenRecord* r = record()) r->dead = true;
}
bool Tween::active() const {
  TweenRecord* r = record();
  // Also asks whether the target still exists; a paused tween still counts as active.
  return r && engine_->object(r->target);
}

Tween move(GameObject& obj, const glm::vec3& to, float duration, bool snapping) {
  // Capturing by reference is fine here because startFluent runs the lambda before it returns.
  return startFluent(obj, TweenProperty::Position, to, duration, [&](TweenRecord& r) { r.snapping = snapping; });
}

Tween localMove(GameObject& obj, const glm::vec3& to, float duration, bool snapping) {
  return startFluent(obj, TweenProperty::LocalPosition, to, duration, [&](TweenRecord& r) { r.snapping = snapping; });
}

Tween scale(GameObject& obj, const glm::vec3& to, float duration) {
  return startFluent(obj, TweenProperty::Scale, to, duration, [](TweenRecord&) {});
}

// Uses one factor for all three axes: 2 becomes (2, 2, 2).
Tween scale(GameObject& obj, float to, float duration) { return scale(obj, glm::vec3(to), duration); }

Tween rotate(GameObject& obj, const glm::vec3& euler, float duration, RotateMode mode) {
  return startFluent(obj, TweenProperty::Rotation, euler, duration, [&](TweenRecord& r) { r.mode = mode; });
}

Tween localRotate(GameObject& obj, const glm::vec3& euler, float duration, RotateMode mode) {
  return startFluent(obj, TweenProperty::LocalRotation, euler, duration, [&](TweenRecord& r) { r.mode = mode; });
}

Tween localJump(GameObject& obj, const glm::vec3& to, float height, int jumps, float duration) {
  return startFluent(obj, TweenProperty::LocalJump, to, duration, [&](TweenRecord& r) {
    // A non-finite height only flattens the jump to 0, whereas a non-finite target or duration
    // stops the tween from starting.
    r.jumpHeight = std::isfinite(height) ? height : 0.0f;
    r.jumps = jumps < 1 ? 1 : jumps;
  });
}

void pause(GameObject& obj) {
  // Uses find, so with no tween system there is simply nothing to pause.
  if (auto* s = TweenSystem::find(&Engine::current())) s->setPaused(obj, TweenFamily::Fluent, true);
}
void play(GameObject& obj) {
  if (auto* s = TweenSystem::find(&Engine::current())) s->setPaused(obj, TweenFamily::Fluent, false);
}
void kill(GameObject& obj) {
  // A named local because kill takes the family by address; it limits the kill to fluent tweens.
  const TweenFamily family = TweenFamily::Fluent;
  if (auto* s = TweenSystem::find(&Engine::current())) s->kill(obj, &family);
}

}  // namespace fluent
}  // namespace eng
