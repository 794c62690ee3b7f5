#pragma once
// Trigger overlap and ray casts.
//
// Steps. advance(dt) runs as many fixed steps of 0.02 s as the game time owes
// (frame step 2; nothing while the game is paused). Each step takes every live
// collider (enabled, object active, not being destroyed), places its box in
// the world through the object's transform, and tests pairs in the xy plane:
// the box's local xy rectangle mapped to the world and projected onto xy
// (rotation and scale count, z does not). Touching edges do not overlap.
//
// A pair counts when at least one collider is a trigger and at least one of
// the two objects carries a live rigid body; two colliders of one object never
// pair. The set of counting, overlapping pairs is diffed with the previous
// step's (sorted by registration order), and per step the events go out in
// this order: exits, then enters, then stays.
//   enter  once, in the step the pair starts to overlap
//   stay   once per later step while it still does
//   exit   once, when it stops overlapping or stops counting: separated, a
//          collider disabled, its object deactivated, the trigger flag or the
//          rigid body gone, or a collider destroyed. A collider destroyed in
//          the last step of a frame reports its exits when it is removed at
//          the end of that frame.
// Each event goes to every component of both objects (callee gets the other
// side's collider), each call inside the error boundary.
//
// Disabled components do not receive trigger events: a component gets a call
// only while it is enabled on an active object and not being destroyed, and
// this is checked before each call, so a component disabled, removed or
// destroyed during a step receives nothing more. (The collider's own enabled
// flag decides whether the pair exists at all.)
//
// Ray casts hit the nearest box surface along the ray: for the camera's +z
// rays that is the smallest z. Hits closer than 1e-4 apart are ties, broken by
// the larger sort key (the sprite's sorting order, installed by the input
// module), then by the later object in scene order. A ray starting inside a
// box hits it at distance 0. Colliders flattened to zero scale are never hit.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/ray.h"
#include "engine/physics/collider.h"

namespace eng {

class Engine;
class GameObject;

// World placement of an object: linear part and translation.
struct Affine {
  glm::mat3 m{1.0f};
  glm::vec3 t{0.0f};
  glm::vec3 apply(const glm::vec3& p) const { return m * p + t; }
};
// Same as the transform's local-to-world matrix, computed without trigonometry
// for unrotated levels.
Affine worldAffine(const GameObject& obj);

class PhysicsWorld {
 public:
  static constexpr double kStep = 0.02;
  static constexpr int kMaxStepsPerFrame = 25;

  // The world of this engine; colliders created on it from now on register.
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld* current();
  Engine& engine() const { return engine_; }

  // Frame step 2: the steps owed by dt seconds of game time.
  void advance(double dt);
  // One step (tests call it directly).
  void step();
  std::uint64_t stepCount() const { return steps_; }

  // The nearest live collider along the ray within maxDistance.
  bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfiniteDistance) const;
  // True when the two made a counting, overlapping pair in the last step;
  // during a step's events, the pairs of that step (those whose stays go out).
  bool overlapping(const BoxCollider& a, const BoxCollider& b) const;

  // Larger keys win ray-cast ties at equal depth.
  using SortKey = std::function<int(const GameObject&)>;
  void setSortKey(SortKey key) { sortKey_ = std::move(key); }

  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t overlapCount() const { return pairs_.size(); }

 private:
  friend class BoxCollider;
  friend class Rigidbody;
  struct Pair {
    std::uint64_t serialA, serialB;  // serialA < serialB
    SlotId a, b;
    bool operator<(const Pair& o) const { return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB; }
    bool sameAs(const Pair& o) const { return serialA == o.serialA && serialB == o.serialB; }
  };
  enum class Event { Enter, Stay, Exit };

  void add(BoxCollider& c);
  void remove(BoxCollider& c, bool reportExits);
  void add(Rigidbody& r);
  void remove(Rigidbody& r);
  void dispatch(Event ev, SlotId a, SlotId b);
  void deliver(Event ev, SlotId objectCollider, BoxCollider& other);

  Engine& engine_;
  PhysicsWorld* previous_ = nullptr;
  std::vector<BoxCollider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Pair> pairs_;  // overlapping after the last step, sorted
  std::uint64_t nextSerial_ = 1;
  std::uint64_t steps_ = 0;
  double owed_ = 0.0;
  SortKey sortKey_;

  // Scratch, kept to avoid allocation per step.
  struct Live {
    BoxCollider* c;
    const GameObject* owner;
    glm::vec2 centre, u, v;  // centre and half axes of the xy rectangle
    float minX, maxX, minY, maxY;
    bool trigger, body;
  };
  std::vector<Live> live_;
  std::vector<Pair> current_;
  std::vector<GameObject*> bodyOwners_;
};

namespace physics {
// Scene ray cast in the running engine's world; false when there is none.
bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfiniteDistance);
}  // namespace physics

}  // namespace eng
