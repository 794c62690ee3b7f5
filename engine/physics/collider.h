#pragma once
// A box collider (centre and size in the object's local space; z is kept but
// overlap is tested in the xy plane) and a kinematic rigid body. Trigger pairs
// need at least one trigger collider and at least one rigid body.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

class BoxCollider : public Behaviour<BoxCollider> {
 public:
  static constexpr std::string_view kTypeName = "BoxCollider";
  static void describe(ClassBuilder<BoxCollider>& b) {
    b.field("center", &BoxCollider::center).field("size", &BoxCollider::size).field("isTrigger", &BoxCollider::isTrigger);
  }
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f, 1.0f, 0.2f};
  bool isTrigger = false;
};

class Rigidbody : public Behaviour<Rigidbody> {
 public:
  static constexpr std::string_view kTypeName = "Rigidbody";
  static void describe(ClassBuilder<Rigidbody>& b) { b.field("isKinematic", &Rigidbody::isKinematic); }
  bool isKinematic = true;
};

}  // namespace eng
