/*
 * Turns named parameters into one record in the current engine's tween store. The move, scale and
 * rotate calls all end in start(), which checks the numbers, adds the record and fills in its
 * axes, clock, speed and completion; the store then does the work of each frame. Pause, resume and
 * stop only look the store up, so on an engine without one they do nothing.
 */
#include "engine/tween/hash_tween.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"

namespace eng::hashed {

namespace {

// A value not given passes, so axes and speed may be left out.
bool finite(const std::optional<float>& v) { return !v || std::isfinite(*v); }

void start(GameObject& obj, const Args& a, TweenProperty property, std::string_view kind) {
  Engine& engine = Engine::current();
  // Checked before add(), so a rejected call leaves no record behind.
  if (!finite(a.x) || !finite(a.y) || !finite(a.z) || !std::isfinite(a.time) || !finite(a.speed) ||
      !std::isfinite(a.delay)) {
    engine.reportError(std::string(kind) + " tween not started: a value is not a number", &obj, kind);
    return;
  }
  TweenSystem& sys = TweenSystem::of(engine);
  TweenRecord& r = sys.add(obj, TweenFamily::Hash, property);
  // Giving x and z makes 1 | 4 = 5; begin() then fills in y from the object.
  r.axes = static_cast<std::uint8_t>((a.x ? 1 : 0) | (a.y ? 2 : 0) | (a.z ? 4 : 0));
  r.to = {a.x.value_or(0.0f), a.y.value_or(0.0f), a.z.value_or(0.0f)};
  r.clock.curve = a.easing;
  r.clock.delay = a.delay > 0.0f ? a.delay : 0.0f;
  // A negative time becomes 0, which the clock runs as instant cycles.
  r.clock.duration = a.time > 0.0f ? a.time : 0.0f;
  if (a.speed) {
    // A rejected speed leaves r.speed at 0, so begin() keeps the duration set from the time.
    if (*a.speed > 0.0f)
      r.speed = *a.speed;
    else
      engine.reportError(std::string(kind) + " tween: speed must be positive, using the time", &obj, kind);
  }
  switch (a.loop) {
    case LoopType::None:
      r.clock.loops = 1;
      break;
    case LoopType::Loop:
      r.clock.loops = -1;
      r.clock.loopKind = LoopKind::Restart;
      break;
    case LoopType::PingPong:
      r.clock.loops = -1;
      r.clock.loopKind = LoopKind::Yoyo;
      break;
  }
  // Without a message there is no completion, and finish() queues nothing.
  if (!a.onComplete.empty()) {
    r.completion = std::make_unique<TweenCompletion>();
    r.completion->message = a.onComplete;
    r.completion->hasReceiver = a.onCompleteTarget.has_value();
    if (a.onCompleteTarget) r.completion->receiver = *a.onCompleteTarget;
  }
}

Args withTarget(const glm::vec3& t, Args a) {
  a.x = t.x;
  a.y = t.y;
  a.z = t.z;
  return a;
}

}  // namespace

std::optional<LoopType> parseLoop(std::string_view name) {
  std::string n;
  // "Ping-Pong" becomes "pingpong". The cast matters because tolower is undefined for negative
  // char values.
  for (char c : name)
    if (c != '-' && c != '_' && c != ' ') n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n == "none") return LoopType::None;
  if (n == "loop") return LoopType::Loop;
  if (n == "pingpong") return LoopType::PingPong;
  return std::nullopt;
}

void moveTo(GameObject& obj, const Args& a) {
  start(obj, a, a.local ? TweenProperty::LocalPosition : TweenProperty::Position, "move");
}
void scaleTo(GameObject& obj, const Args& a) { start(obj, a, TweenProperty::Scale, "scale"); }
void rotateTo(GameObject& obj, const Args& a) {
  start(obj, a, a.local ? TweenProperty::LocalRotation : TweenProperty::Rotation, "rotate");
}
void moveTo(GameObject& obj, const glm::vec3& t, Args a) { moveTo(obj, withTarget(t, std::move(a))); }
void scaleTo(GameObject& obj, const glm::vec3& t, Args a) { scaleTo(obj, withTarget(t, std::move(a))); }
void rotateTo(GameObject& obj, const glm::vec3& t, Args a) { rotateTo(obj, withTarget(t, std::move(a))); }

void pause(GameObject& obj) {
  if (auto* s = TweenSystem::find(&Engine::current())) s->setPaused(obj, TweenFamily::Hash, true);
}
void resume(GameObject& obj) {
  if (auto* s = TweenSystem::find(&Engine::current())) s->setPaused(obj, TweenFamily::Hash, false);
}
void stop(GameObject& obj) {
  const TweenFamily family = TweenFamily::Hash;
  // Naming the family spares the object's fluent tweens; a null pointer would end both families.
  if (auto* s = TweenSystem::find(&Engine::current())) s->kill(obj, &family);
}

}  // namespace eng::hashed
