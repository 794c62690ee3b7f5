/*
 * Keeps each engine's tweens in one vector and advances them from a hook in the engine's frame.
 * For a live record, advance() spends the delay, reads the start value once, runs the clock and
 * writes the result to the transform. A finished record hands its completion to due_, which is
 * worked off after the loop. Ended records are only flagged dead and leave the vector at the end
 * of advance(), so code in between may kill tweens without moving any record.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"

namespace eng {

namespace {

// The constructor adds the entry and the destructor removes it, so a listed system is alive.
struct Installed {
  const Engine* engine;
  TweenSystem* system;
};
// Few engines ever exist at once (tests make one each); a list will do.
std::vector<Installed>& installed() {
  static std::vector<Installed> list;
  return list;
}
std::uint64_t g_nextSerial = 1;  // global: handles never match another engine's tween

// Signed turn within -180 to 180 degrees. From 350 to 10 the difference is -340, which fmod leaves
// as it is and the last step turns into 20.
float shortestTurn(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// Must read the same space that writeValue() writes for each property, since writeValue() uses it
// to refill untweened axes.
glm::vec3 readValue(const TweenRecord& r, const Transform& tr) {
  switch (r.property) {
    case TweenProperty::Position:
      return tr.position();
    case TweenProperty::LocalPosition:
    case TweenProperty::LocalJump:
      return tr.localPosition();
    case TweenProperty::Scale:
      return tr.localScale();
    case TweenProperty::Rotation:
      return tr.eulerAngles();
    case TweenProperty::LocalRotation:
      return tr.localEulerAngles();
  }
  return {};
}

void writeValue(const TweenRecord& r, Transform& tr, glm::vec3 v) {
  if (r.axes != 7) {
    // Untweened axes keep what they have now: another tween may own them.
    const glm::vec3 cur = readValue(r, tr);
    for (int i = 0; i < 3; ++i)
      if (!(r.axes & (1u << i))) v[i] = cur[i];
  }
  switch (r.property) {
    case TweenProperty::Position:
      tr.setPosition(v);
      break;
    case TweenProperty::LocalPosition:
    case TweenProperty::LocalJump:
      tr.setLocalPosition(v);
      break;
    case TweenProperty::Scale:
      tr.setLocalScale(v);
      break;
    case TweenProperty::Rotation:
      tr.setEulerAngles(v);
      break;
    case TweenProperty::LocalRotation:
      tr.setLocalEulerAngles(v);
      break;
  }
}

// In these modes r.to holds a turn and not a target, so begin(), shift() and apply() each branch
// on this. The mode counts only for the two rotation properties.
bool isAddMode(const TweenRecord& r) {
  return (r.property == TweenProperty::Rotation || r.property == TweenProperty::LocalRotation) &&
         (r.mode == fluent::RotateMode::WorldAxisAdd || r.mode == fluent::RotateMode::LocalAxisAdd);
}

glm::quat turned(const TweenRecord& r, const glm::quat& q0, const glm::vec3& angles) {
  const glm::quat d = Transform::quatFromEuler(angles);
  // Multiplying on the right turns about the object's own axes, on the left about the fixed axes
  // that q0 is measured in.
  return r.mode == fluent::RotateMode::LocalAxisAdd ? q0 * d : d * q0;
}

}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) { installed().push_back({&engine, this}); }

TweenSystem::~TweenSystem() {
  std::erase_if(installed(), [this](const Installed& i) { return i.system == this; });
}

TweenSystem* TweenSystem::find(const Engine* engine) {
  for (auto& i : installed())
    if (i.engine == engine) return i.system;
  return nullptr;
}

TweenSystem& TweenSystem::of(Engine& engine) {
  if (TweenSystem* s = find(&engine)) return *s;
  installTweens(engine);
  // Not null here: the TweenSystem constructor has entered itself in the list by now.
  return *find(&engine);
}

void installTweens(Engine& engine) {
  if (TweenSystem::find(&engine)) return;
  // The hook owns the store, so it goes when the engine does.
  auto system = std::make_shared<TweenSystem>(engine);
  engine.addHook(Phase::Advance, [system] { system->advance(); });
}

// Serials only grow and records are appended, which keeps the vector sorted for the search in
// record(). The frame number lets advance() skip the record in the frame that made it.
TweenRecord& TweenSystem::add(GameObject& obj, TweenFamily family, TweenProperty property) {
  TweenRecord& r = records_.emplace_back();
  r.serial = g_nextSerial++;
  r.target = obj.id();
  r.createdFrame = engine_.time().frameCount;
  r.family = family;
  r.property = property;
  return r;
}

// The hint is the index at the time the handle was made and stays right until an earlier record is
// erased. A dead record is still found until advance() erases it.
TweenRecord* TweenSystem::record(std::uint64_t serial, std::uint32_t hint) {
  if (hint < records_.size() && records_[hint].serial == serial) return &records_[hint];
  // Records stay in serial order; compaction only moves them down.
  auto it = std::lower_bound(records_.begin(), records_.end(), serial,
                             [](const TweenRecord& r, std::uint64_t s) { return r.serial < s; });
  return it != records_.end() && it->serial == serial ? &*it : nullptr;
}

fluent::Tween TweenSystem::handle(const TweenRecord& r) {
  // The index comes from pointer subtraction, so r must be an element of records_ and not a copy.
  return fluent::Tween(&engine_, r.serial, static_cast<std::uint32_t>(&r - records_.data()));
}

// Runs once, on the first advance after the delay, so the tween starts from the value the object
// has then.
void TweenSystem::begin(TweenRecord& r, GameObject& obj) {
  r.captured = true;
  const glm::vec3 cur = readValue(r, obj.transform());
  r.from = cur;
  if (isAddMode(r)) {
    const bool zOnly = r.to.x == 0.0f && r.to.y == 0.0f;
    // About the own z axis, or about world z while upright, adding to the
    // z angle is the exact turn and keeps the angle unreduced.
    r.eulerPath = zOnly && (r.mode == fluent::RotateMode::LocalAxisAdd || (cur.x == 0.0f && cur.y == 0.0f));
    r.q0 = r.property == TweenProperty::Rotation ? obj.transform().rotation() : obj.transform().localRotation();
  } else {
    // An untweened axis ends where it starts and so adds nothing to the distance used for speed.
    for (int i = 0; i < 3; ++i)
      if (!(r.axes & (1u << i))) r.to[i] = cur[i];
    const bool rotation = r.property == TweenProperty::Rotation || r.property == TweenProperty::LocalRotation;
    if (rotation && r.family == TweenFamily::Fluent && r.mode == fluent::RotateMode::Fast) {
      // Going from 350 to 10, r.to becomes 370 to take the short way, while r.end keeps 10 for
      // finish() to write. Incremental loops move their target every cycle, so there the stored
      // end would be out of date.
      r.end = r.to;
      r.exactEnd = r.clock.loopKind != LoopKind::Incremental;
      for (int i = 0; i < 3; ++i) r.to[i] = r.from[i] + shortestTurn(r.from[i], r.to[i]);
    }
  }
  if (r.speed > 0.0f) {
    // A move from the origin to (3, 4, 0) is 5 units, so a speed of 10 gives 0.5 s. A distance of
    // 0 gives a duration of 0, which a tween without endless loops finishes at once.
    const float distance = isAddMode(r) ? glm::length(r.to) : glm::length(r.to - r.from);
    r.clock.duration = distance / r.speed;
  }
}

// Takes the number of cycles just passed from TweenClock::run(). With from 0, to 10 and two
// cycles, the range becomes 20 to 30. In the add modes only the start moves on, since r.to is the
// turn itself.
void TweenSystem::shift(TweenRecord& r, int cycles) {
  if (cycles <= 0 || r.clock.loopKind != LoopKind::Incremental) return;
  if (isAddMode(r)) {
    for (int k = 0; k < cycles; ++k) {
      if (r.eulerPath)
        r.from += r.to;
      else
        r.q0 = turned(r, r.q0, r.to);
    }
    return;
  }
  const glm::vec3 delta = r.to - r.from;
  r.from += delta * static_cast<float>(cycles);
  r.to += delta * static_cast<float>(cycles);
}

void TweenSystem::apply(TweenRecord& r, GameObject& obj, float e) {
  Transform& tr = obj.transform();
  if (isAddMode(r)) {
    const glm::vec3 v = r.eulerPath ? r.from + r.to * e : Transform::eulerFromQuat(turned(r, r.q0, r.to * e));
    writeValue(r, tr, v);
    return;
  }
  glm::vec3 v = r.from * (1.0f - e) + r.to * e;  // exact at both ends
  // Each jump is a parabola with its peak at f = 0.5. With two jumps, e = 0.25 gives s = 0.5 and
  // the full jumpHeight. Curves that leave the range 0 to 1 add no height there.
  if (r.property == TweenProperty::LocalJump) {
    const float s = e * static_cast<float>(r.jumps);
    const float f = s - std::floor(s);
    if (e > 0.0f && e < 1.0f) v.y += r.jumpHeight * 4.0f * f * (1.0f - f);
  }
  // Rounds before writeValue() puts the untweened axes back, so those keep their fractions.
  if (r.snapping) v = glm::round(v);
  writeValue(r, tr, v);
}

// The last value depends on the loop: a yoyo may finish on a backward cycle, so r.end is written
// only when the progress is exactly 1.
void TweenSystem::finish(TweenRecord& r, GameObject& obj) {
  const float e = r.clock.progress();
  if (r.exactEnd && e == 1.0f)
    writeValue(r, obj.transform(), r.end);
  else
    apply(r, obj, e);
  r.dead = true;
  // Moved to the queue, where kill() can still cancel it.
  if (r.completion) due_.push_back({r.family, r.target, std::move(r.completion)});
}

void TweenSystem::advance() {
  const double dt = engine_.time().deltaTime;
  const std::uint64_t frame = engine_.time().frameCount;
  for (TweenRecord& r : records_) {
    if (r.dead) continue;
    GameObject* obj = engine_.object(r.target);
    // The tween of a lost object ends here without reaching finish(), so its completion does not
    // run.
    if (!obj || obj->isDestroying()) {
      r.dead = true;
      continue;
    }
    // Skipped before the clock is touched, so a paused tween holds its remaining delay too.
    if (r.paused || r.createdFrame == frame) continue;
    if (r.family == TweenFamily::Hash && !obj->activeInHierarchy()) continue;
    // Time beyond the delay goes into the first cycle: with 0.01 s of delay left and a 0.016 s
    // frame, 0.006 s is run.
    const double left = r.clock.consumeDelay(dt);
    if (left < 0.0) continue;
    // Must come before run(), because a tween with a speed gets its duration here.
    if (!r.captured) begin(r, *obj);
    shift(r, r.clock.run(left));
    if (r.clock.finished)
      finish(r, *obj);
    else
      apply(r, *obj, r.clock.progress());
  }
  // Kept out of the loop because a completion may add records and so reallocate the vector being
  // walked. Erasing afterwards also drops the tweens that completions killed.
  runCompletions();
  std::erase_if(records_, [](const TweenRecord& r) { return r.dead; });
}

void TweenSystem::runCompletions() {
  // By index: a completion may kill tweens whose own completion is still due.
  for (std::size_t i = 0; i < due_.size(); ++i) {
    // Taken out of the queue before the call, so a callback that kills its own object's tweens
    // does not destroy the completion it runs from.
    std::unique_ptr<TweenCompletion> done = std::move(due_[i].completion);
    if (!done) continue;
    TweenCompletion& c = *done;
    const SlotId target = due_[i].target;
    GameObject* tweened = engine_.object(target);
    if (due_[i].family == TweenFamily::Hash) {
      if (c.message.empty()) continue;
      const ObjectRef receiver = c.hasReceiver ? c.receiver : ObjectRef(target);
      // A receiver that is gone is reported by the boundary, not a crash.
      engine_.guard(tweened, "tween completion " + c.message, [&] { engine_.sendMessage(*receiver, c.message); });
      continue;
    }
    if (!c.callback) continue;
    if (c.bound) {
      Component* owner = engine_.component(c.component);
      if (!owner || owner->isDestroying()) continue;  // its component is gone: not called
      engine_.guard(&owner->gameObject(), "tween completion", c.callback);
    } else {
      engine_.guard(tweened, "tween completion", c.callback);
    }
  }
  due_.clear();
}

void TweenSystem::setPaused(const GameObject& obj, TweenFamily family, bool paused) {
  for (TweenRecord& r : records_)
    if (!r.dead && r.target == obj.id() && r.family == family) r.paused = paused;
}

// A null family means both. Only sets flags and resets queue entries, so it can be called from
// within a completion.
void TweenSystem::kill(const GameObject& obj, const TweenFamily* family) {
  for (TweenRecord& r : records_)
    if (!r.dead && r.target == obj.id() && (!family || r.family == *family)) r.dead = true;
  // Finished this frame but not yet called back: killed all the same.
  for (Due& d : due_)
    if (d.target == obj.id() && (!family || d.family == *family)) d.completion.reset();
}

// Leaves out records whose object is gone but which advance() has not flagged yet; paused and
// delayed tweens count.
std::size_t TweenSystem::count(const GameObject* obj) const {
  return std::count_if(records_.begin(), records_.end(), [this, obj](const TweenRecord& r) {
    return !r.dead && engine_.object(r.target) && (!obj || r.target == obj->id());
  });
}

// ---- module-level calls ------------------------------------------------------

void killTweens(GameObject& obj) {
  if (TweenSystem* s = TweenSystem::find(&Engine::current())) s->kill(obj, nullptr);
}

std::size_t tweenCount() {
  // With no current engine the lookup finds nothing and the count is 0.
  TweenSystem* s = TweenSystem::find(Engine::currentOrNull());
  return s ? s->count(nullptr) : 0;
}

std::size_t tweenCount(const GameObject& obj) {
  TweenSystem* s = TweenSystem::find(Engine::currentOrNull());
  return s ? s->count(&obj) : 0;
}

}  // namespace eng
