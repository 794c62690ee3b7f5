#pragma once
// A box collider (centre and size in the object's local space; z is kept for
// ray casts but overlap is tested in the xy plane) and a kinematic rigid body.
// Trigger pairs need at least one trigger collider and at least one rigid
// body; see physics.h for the rules.
//
// Both register with the physics world of the running engine when they wake
// and leave it when destroyed; a collider that is destroyed while it overlaps
// reports exit to the other side before it goes.
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/ray.h"

namespace eng {

class PhysicsWorld;
class BoxCollider;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0.0f;  // along the ray from its origin to the box's surface
  glm::vec3 point{0.0f};
};

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

class BoxCollider : public Behaviour<BoxCollider> {
 public:
  static constexpr std::string_view kTypeName = "BoxCollider";
  static void describe(ClassBuilder<BoxCollider>& b) {
    b.field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size)
        .field("isTrigger", &BoxCollider::isTrigger);
  }
  ~BoxCollider() override;

  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f, 1.0f, 0.2f};
  bool isTrigger = false;

  // This collider alone: true when the ray enters its box within maxDistance.
  // A disabled collider, or one on an inactive object, is never hit.
  bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfiniteDistance) const;
  // The box's centre in world space.
  glm::vec3 worldCenter() const;

  void awake() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  std::uint64_t serial_ = 0;  // registration order; orders pairs and events
};

class Rigidbody : public Behaviour<Rigidbody> {
 public:
  static constexpr std::string_view kTypeName = "Rigidbody";
  static void describe(ClassBuilder<Rigidbody>& b) { b.field("isKinematic", &Rigidbody::isKinematic); }
  ~Rigidbody() override;

  // Our bodies never fall or collide; they only make trigger pairs count.
  bool isKinematic = true;

  void awake() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace eng
