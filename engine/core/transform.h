#pragma once
// Placement of an object: local position, local Euler angles in degrees (kept
// exactly as set, never reduced), local scale; world values derived through
// the parents. Rotation order is z, then x, then y (R = Ry * Rx * Rz).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  const glm::vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const glm::vec3& p) { localPosition_ = p; }
  const glm::vec3& localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(const glm::vec3& e) { localEuler_ = e; }
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s) { localScale_ = s; }

  glm::vec3 position() const;
  void setPosition(const glm::vec3& p);
  // World Euler angles. With no rotated ancestor these are the local angles as
  // set (unreduced); otherwise they are derived and lie in [0, 360).
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& e);
  glm::quat rotation() const;
  glm::quat localRotation() const;
  glm::vec3 lossyScale() const;

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorld() const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 transformPoint(const glm::vec3& p) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& p) const;

  // Parent and children live on the object; these are the transform-side views.
  Transform* parent() const;
  // Re-parents (nullptr = root), appended as the last child. With keepWorld
  // the world position, rotation and scale stay as they were.
  void setParent(Transform* parent, bool keepWorld = true);

  static glm::quat quatFromEuler(const glm::vec3& degrees);
  static glm::vec3 eulerFromQuat(const glm::quat& q);  // degrees in [0, 360)

 private:
  bool ancestorsUnrotated() const;

  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::vec3 localEuler_{0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace eng
