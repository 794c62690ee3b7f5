/*
 * Runs trigger overlap in fixed steps and answers ray casts for box colliders. Colliders and
 * bodies join the current world when they wake. From then on advance turns game time into steps,
 * and step places the live boxes, sweeps them for overlapping pairs, diffs these with the pairs
 * kept from the step before and dispatches the events. Pairs hold slot ids, not pointers, and each
 * id is looked up again before a call, since a handler may change the scene. Ray casts place the
 * boxes afresh at the time of the call, whereas overlapping answers from the stored pairs.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/engine.h"

namespace eng {

namespace {

// Each world puts itself here and restores the one it replaced when it goes, so worlds are
// expected to nest.
PhysicsWorld* g_world = nullptr;
constexpr float kTieDistance = 1e-4f;

// Rotation matrices of recently seen Euler angles: siblings under one turned
// parent, and the same object cast against again, skip the trigonometry.
const glm::mat3& rotationOf(const glm::vec3& e) {
  struct Entry {
    glm::vec3 euler{0.0f};
    glm::mat3 m{1.0f};
  };
  // Direct-mapped: each hash has one slot and a newcomer overwrites it. A fresh entry pairs zero
  // angles with the identity matrix, which is already a right answer, so no valid flag is needed.
  // The returned reference holds only until a later call on this thread refills the slot; compose
  // uses it at once.
  static thread_local Entry cache[64];
  std::uint32_t bits[3];
  std::memcpy(bits, &e, sizeof bits);
  const std::uint32_t h = (bits[0] * 0x9E3779B1u) ^ (bits[1] * 0x85EBCA77u) ^ (bits[2] * 0xC2B2AE3Du);
  Entry& slot = cache[(h >> 13) & 63];
  // Different angles can share a slot, so the full angles are compared, not the hash.
  if (slot.euler != e) {
    const glm::vec3 r = glm::radians(e);
    slot.m = glm::mat3(glm::eulerAngleYXZ(r.y, r.x, r.z));
    slot.euler = e;
  }
  return slot.m;
}

// parent * (translation * rotation * scale) of one level.
Affine compose(const Affine& p, const Transform& tr) {
  Affine a;
  const glm::vec3& e = tr.localEulerAngles();
  const glm::vec3& s = tr.localScale();
  // Without rotation the product is just the parent's columns scaled. Under a parent at x = 5 with
  // scale 2, a child at local x = 1 with scale 3 gets an x column of length 6 and lands at 2 * 1 +
  // 5 = 7.
  if (e == glm::vec3(0.0f)) {
    a.m[0] = p.m[0] * s.x;
    a.m[1] = p.m[1] * s.y;
    a.m[2] = p.m[2] * s.z;
  } else {
    const glm::mat3& r = rotationOf(e);
    a.m = p.m * glm::mat3(r[0] * s.x, r[1] * s.y, r[2] * s.z);
  }
  a.t = p.m * tr.localPosition() + p.t;
  return a;
}

// World placement for many objects in one query; siblings share the work of
// their parent. Valid only while nothing moves (one step or one ray cast).
class Placer {
 public:
  Affine of(const GameObject& o) {
    const GameObject* parent = o.parent();
    if (!parent) return compose(Affine{}, o.transform());
    // Only the last parent is remembered, so the saving comes when siblings follow each other in
    // the collider list.
    if (parent != parent_) {
      parent_ = parent;
      parentAffine_ = worldAffine(*parent);
    }
    return compose(parentAffine_, o.transform());
  }

 private:
  const GameObject* parent_ = nullptr;
  Affine parentAffine_;
};

// Entry distance of the ray into the collider's box placed by `a`.
bool hitBox(const Affine& a, const BoxCollider& c, const Ray& ray, float maxDistance, float& out) {
  // A negative size describes the same box; without abs the slab tests below would reject it.
  const glm::vec3 half = glm::abs(c.size) * 0.5f;
  if (ray.direction.x == 0.0f && ray.direction.y == 0.0f) {
    // Cheap reject for the camera's rays: outside the box's xy bounds.
    const glm::vec3 cw = a.apply(c.center);
    // Half extent of the turned box along world x, from the share of each half axis. With half
    // sizes 1 and 2 and a quarter turn about z, the x axis adds 0 and the y axis 2, so ex is 2.
    const float ex = std::fabs(a.m[0].x) * half.x + std::fabs(a.m[1].x) * half.y + std::fabs(a.m[2].x) * half.z;
    const float ey = std::fabs(a.m[0].y) * half.x + std::fabs(a.m[1].y) * half.y + std::fabs(a.m[2].y) * half.z;
    if (std::fabs(ray.origin.x - cw.x) > ex || std::fabs(ray.origin.y - cw.y) > ey) return false;
  }
  // A flattened box has no inverse. A uniform world scale of about 1e-4 is where the determinant
  // reaches this limit.
  if (std::fabs(glm::determinant(a.m)) < 1e-12f) return false;
  const glm::mat3 inv = glm::inverse(a.m);
  // The ray in the box's own space, relative to its centre. The direction is not normalised again,
  // so t means the same here as along the world ray; it is a true distance when the world
  // direction has unit length.
  const glm::vec3 o = inv * (ray.origin - a.t) - c.center;
  const glm::vec3 d = inv * ray.direction;
  float tmin = -kInfiniteDistance, tmax = kInfiniteDistance;
  for (int i = 0; i < 3; ++i) {
    // Parallel to these two faces: dividing would be useless, and the ray either runs between them
    // all along or misses.
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i];
    float t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    // Keeps the latest entry and the earliest exit. Entries at 2 and 3 with exits at 5 and 4 leave
    // 3 to 4, a hit; entries at 2 and 5 with exits at 4 and 6 leave nothing.
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (tmax < 0.0f) return false;
  const float t = std::max(tmin, 0.0f);
  if (t > maxDistance) return false;
  out = t;
  return true;
}

// True when axis n has a gap between the two rectangles. Each one's reach is the sum of its
// projected half axes; n needs no unit length because both sides grow with it. Reaches of 1 and 1
// with centres 2 apart give 2 >= 2, so touching counts as separated.
bool separatedOn(glm::vec2 n, glm::vec2 d, glm::vec2 au, glm::vec2 av, glm::vec2 bu, glm::vec2 bv) {
  if (n.x == 0.0f && n.y == 0.0f) return false;  // a flat box has no axis here
  const float ra = std::fabs(glm::dot(au, n)) + std::fabs(glm::dot(av, n));
  const float rb = std::fabs(glm::dot(bu, n)) + std::fabs(glm::dot(bv, n));
  return std::fabs(glm::dot(d, n)) >= ra + rb;
}

glm::vec2 perp(glm::vec2 v) { return {-v.y, v.x}; }

}  // namespace

Affine worldAffine(const GameObject& obj) {
  const GameObject* parent = obj.parent();
  return compose(parent ? worldAffine(*parent) : Affine{}, obj.transform());
}

// ---- components ------------------------------------------------------------

BoxCollider::~BoxCollider() {
  // If onDestroy ran first, world_ is already null and nothing is left to do. Otherwise the
  // collider leaves without calling handlers from its destructor.
  if (world_) world_->remove(*this, false);
}

void BoxCollider::awake() {
  // The world_ test prevents a second registration when the world's constructor has already found
  // this collider.
  if (auto* w = PhysicsWorld::current(); w && !world_) w->add(*this);
}

void BoxCollider::onDestroy() {
  if (world_) world_->remove(*this, true);
}

glm::vec3 BoxCollider::worldCenter() const { return worldAffine(gameObject()).apply(center); }

bool BoxCollider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!isActiveAndEnabled()) return false;
  const Affine a = worldAffine(gameObject());
  float t;
  if (!hitBox(a, *this, ray, maxDistance, t)) return false;
  hit.collider = const_cast<BoxCollider*>(this);
  hit.distance = t;
  hit.point = ray.origin + ray.direction * t;
  return true;
}

Rigidbody::~Rigidbody() {
  if (world_) world_->remove(*this);
}

void Rigidbody::awake() {
  if (auto* w = PhysicsWorld::current(); w && !world_) w->add(*this);
}

void Rigidbody::onDestroy() {
  if (world_) world_->remove(*this);
}

// ---- world -----------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), previous_(g_world) {
  g_world = this;
  // Colliders that woke before the world existed.
  std::vector<GameObject*> todo = engine.roots();
  // Inactive objects are walked too, as liveness is asked anew at each step. The last root is
  // taken first, so serials given here do not follow scene order.
  while (!todo.empty()) {
    GameObject* o = todo.back();
    todo.pop_back();
    for (auto& c : o->components()) {
      if (auto* bc = dynamic_cast<BoxCollider*>(c.get()); bc && !bc->world_) add(*bc);
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && !rb->world_) add(*rb);
    }
    for (auto* ch : o->children()) todo.push_back(ch);
  }
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive the world; with the pointer cleared their destructors do not call into
  // it.
  for (auto* c : colliders_) c->world_ = nullptr;
  for (auto* r : bodies_) r->world_ = nullptr;
  if (g_world == this) g_world = previous_;
}

PhysicsWorld* PhysicsWorld::current() {
  PhysicsWorld* w = g_world;
  // A world whose engine is not the current one counts as none.
  return w && Engine::currentOrNull() == &w->engine_ ? w : nullptr;
}

void PhysicsWorld::add(BoxCollider& c) {
  c.world_ = this;
  c.serial_ = nextSerial_++;
  colliders_.push_back(&c);
}

void PhysicsWorld::remove(BoxCollider& c, bool reportExits) {
  c.world_ = nullptr;
  std::erase(colliders_, &c);
  const SlotId id = c.id();
  std::vector<Pair> gone;
  // Pairs are taken out before any exit is sent, so handlers already see them as not overlapping.
  // Erasing keeps the rest sorted, which overlapping and the next diff need.
  std::erase_if(pairs_, [&](const Pair& p) {
    if (p.a == id || p.b == id) {
      gone.push_back(p);
      return true;
    }
    return false;
  });
  if (reportExits)
    for (auto& p : gone) dispatch(Event::Exit, p.a, p.b);
}

void PhysicsWorld::add(Rigidbody& r) {
  r.world_ = this;
  bodies_.push_back(&r);
}

void PhysicsWorld::remove(Rigidbody& r) {
  r.world_ = nullptr;
  std::erase(bodies_, &r);
}

void PhysicsWorld::advance(double dt) {
  if (dt <= 0) return;
  owed_ += dt;
  int n = 0;
  // A dt of 0.05 runs two steps and leaves 0.01 owed. The small tolerance lets a sum that rounding
  // left just under 0.02 still count, which can push the debt slightly below zero; hence the reset
  // after the loop.
  while (owed_ + 1e-9 >= kStep) {
    owed_ -= kStep;
    // Steps beyond the cap are paid off but not run: a frame of 1 s owes 50, runs 25 and drops 25,
    // so a long stall does not carry over.
    if (n++ < kMaxStepsPerFrame) step();
  }
  if (owed_ < 0) owed_ = 0;
}

void PhysicsWorld::step() {
  ++steps_;
  bodyOwners_.clear();
  for (auto* r : bodies_)
    if (r->isActiveAndEnabled()) bodyOwners_.push_back(&r->gameObject());
  std::sort(bodyOwners_.begin(), bodyOwners_.end());

  live_.clear();
  Placer placer;
  for (auto* c : colliders_) {
    if (!c->isActiveAndEnabled()) continue;
    const GameObject& o = c->gameObject();
    const Affine a = placer.of(o);
    const glm::vec3 half = c->size * 0.5f;
    const glm::vec3 centre = a.apply(c->center);
    Live l;
    l.c = c;
    l.owner = &o;
    l.centre = glm::vec2(centre);
    l.u = glm::vec2(a.m[0]) * half.x;
    l.v = glm::vec2(a.m[1]) * half.y;
    const float ex = std::fabs(l.u.x) + std::fabs(l.v.x), ey = std::fabs(l.u.y) + std::fabs(l.v.y);
    l.minX = l.centre.x - ex;
    l.maxX = l.centre.x + ex;
    l.minY = l.centre.y - ey;
    l.maxY = l.centre.y + ey;
    l.trigger = c->isTrigger;
    l.body = std::binary_search(bodyOwners_.begin(), bodyOwners_.end(), &o);
    live_.push_back(l);
  }
  // With boxes ordered by left edge, the inner loop can stop at the first one starting at or past
  // a's right edge. If a spans 0 to 2 and others start at 1, 2 and 5, only the first is tested.
  std::sort(live_.begin(), live_.end(), [](const Live& x, const Live& y) { return x.minX < y.minX; });

  // Sweep along x, then the separating-axis test on the xy rectangles.
  current_.clear();
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Live& a = live_[i];
    for (std::size_t j = i + 1; j < n && live_[j].minX < a.maxX; ++j) {
      const Live& b = live_[j];
      if (!(a.trigger || b.trigger) || !(a.body || b.body) || a.owner == b.owner) continue;
      if (!(a.minY < b.maxY && b.minY < a.maxY)) continue;
      const glm::vec2 d = b.centre - a.centre;
      // Axes are the normals of the edges, not the edges themselves, because scaling under a
      // turned parent can skew the rectangle so that u and v are no longer at right angles.
      if (separatedOn(perp(a.u), d, a.u, a.v, b.u, b.v) || separatedOn(perp(a.v), d, a.u, a.v, b.u, b.v) ||
          separatedOn(perp(b.u), d, a.u, a.v, b.u, b.v) || separatedOn(perp(b.v), d, a.u, a.v, b.u, b.v))
        continue;
      // The lower serial goes first whatever the sweep order, so a pair has the same key in each
      // step and the diff can match it.
      const bool aFirst = a.c->serial_ < b.c->serial_;
      const BoxCollider* first = aFirst ? a.c : b.c;
      const BoxCollider* second = aFirst ? b.c : a.c;
      current_.push_back({first->serial_, second->serial_, first->id(), second->id()});
    }
  }
  std::sort(current_.begin(), current_.end());

  // Diff with the previous step. The new set is stored before any callback
  // runs, so a collider destroyed by a handler finds its pairs there.
  std::vector<Pair> exits, enters, stays;
  std::size_t i = 0, j = 0;
  // Merges two sorted lists. Old pairs 1-2 and 1-3 against new pairs 1-3 and 2-4 give exit 1-2,
  // stay 1-3 and enter 2-4.
  while (i < pairs_.size() || j < current_.size()) {
    if (j == current_.size() || (i < pairs_.size() && pairs_[i] < current_[j])) {
      exits.push_back(pairs_[i++]);
    } else if (i == pairs_.size() || current_[j] < pairs_[i]) {
      enters.push_back(current_[j++]);
    } else {
      stays.push_back(current_[j]);
      ++i;
      ++j;
    }
  }
  pairs_.swap(current_);
  for (auto& p : exits) dispatch(Event::Exit, p.a, p.b);
  for (auto& p : enters) dispatch(Event::Enter, p.a, p.b);
  for (auto& p : stays) dispatch(Event::Stay, p.a, p.b);
}

void PhysicsWorld::dispatch(Event ev, SlotId a, SlotId b) {
  auto* ca = dynamic_cast<BoxCollider*>(engine_.component(a));
  auto* cb = dynamic_cast<BoxCollider*>(engine_.component(b));
  if (!ca || !cb) return;
  deliver(ev, a, *cb);
  // The first side's handlers cannot free colliders (destruction is
  // deferred), but look again rather than trust that.
  cb = dynamic_cast<BoxCollider*>(engine_.component(b));
  if (!cb || !engine_.component(a)) return;
  deliver(ev, b, *ca);
}

void PhysicsWorld::deliver(Event ev, SlotId colliderId, BoxCollider& other) {
  Component* self = engine_.component(colliderId);
  if (!self) return;
  GameObject& obj = self->gameObject();
  const ObjectRef objRef = obj.ref();
  const SlotId otherId = other.id();
  std::vector<SlotId> ids;
  ids.reserve(obj.components().size());
  // Handlers may add or remove components, so the ids are copied first and each is looked up
  // before its call. A component added meanwhile does not get this event.
  for (auto& c : obj.components()) ids.push_back(c->id());
  const char* op = ev == Event::Enter ? "onTriggerEnter" : ev == Event::Stay ? "onTriggerStay" : "onTriggerExit";
  for (SlotId id : ids) {
    Component* c = engine_.component(id);
    auto* o = dynamic_cast<BoxCollider*>(engine_.component(otherId));
    if (!c || !o || !objRef.alive() || !c->isActiveAndEnabled()) continue;
    engine_.guard(&obj, op, [&] {
      switch (ev) {
        case Event::Enter:
          c->onTriggerEnter(*o);
          break;
        case Event::Stay:
          c->onTriggerStay(*o);
          break;
        case Event::Exit:
          c->onTriggerExit(*o);
          break;
      }
    });
  }
}

bool PhysicsWorld::overlapping(const BoxCollider& a, const BoxCollider& b) const {
  if (a.world_ != this || b.world_ != this || &a == &b) return false;
  const auto [lo, hi] = std::minmax(a.serial_, b.serial_);
  // Pairs compare by serials alone, so empty ids will do for the search.
  return std::binary_search(pairs_.begin(), pairs_.end(), Pair{lo, hi, {}, {}});
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  BoxCollider* best = nullptr;
  float bestT = 0.0f;
  int bestKey = 0;
  Placer placer;
  for (auto* c : colliders_) {
    if (!c->isActiveAndEnabled()) continue;
    float t;
    if (!hitBox(placer.of(c->gameObject()), *c, ray, maxDistance, t)) continue;
    if (best && t > bestT + kTieDistance) continue;
    const int key = sortKey_ ? sortKey_(c->gameObject()) : 0;
    // Within the tie band the key decides; a hit nearer than the band wins whatever its key.
    // Against a best of 5, a hit at 5.00005 with a larger key takes over, while one at 5.0005 was
    // already dropped above.
    if (best && t >= bestT - kTieDistance) {
      // A tie: higher sort key, then the later object.
      if (key < bestKey) continue;
      if (key == bestKey && c->gameObject().sceneOrder() < best->gameObject().sceneOrder()) continue;
    }
    best = c;
    bestT = t;
    bestKey = key;
  }
  if (!best) return false;
  hit.collider = best;
  hit.distance = bestT;
  hit.point = ray.origin + ray.direction * bestT;
  return true;
}

namespace physics {
bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  PhysicsWorld* w = PhysicsWorld::current();
  return w && w->raycast(ray, hit, maxDistance);
}
}  // namespace physics

}  // namespace eng
