/*
 * Turns the stored local position, angles and scale into world values by walking up the owner's
 * parents, and turns world values back into local ones in the setters. Nothing is cached, so each
 * read reflects the current hierarchy. World angles are the stored ones while no ancestor is
 * rotated; otherwise they pass through quaternions and come back reduced.
 */
#include "engine/core/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/object.h"

namespace eng {

namespace {
float wrap360(float d) {
  // fmod keeps the sign of its input: -90 stays -90, and the next line makes it 270.
  float r = std::fmod(d, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 359.9995f) r = 0.0f;  // snap float noise at the seam
  if (std::fabs(r) < 0.0005f) r = 0.0f;
  return r;
}
}  // namespace

glm::quat Transform::quatFromEuler(const glm::vec3& d) {
  glm::vec3 r = glm::radians(d);
  return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 Transform::eulerFromQuat(const glm::quat& q) {
  float y, x, z;
  // The angles come out in y, x, z order and are returned as x, y, z.
  glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
  return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

glm::quat Transform::localRotation() const { return quatFromEuler(localEuler_); }

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  glm::vec3 r = glm::radians(localEuler_);
  m = m * glm::eulerAngleYXZ(r.y, r.x, r.z);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorld() const {
  glm::mat4 m = localMatrix();
  // Each ancestor multiplies from the left, so a point passes through the nearest parent first and
  // the root last.
  for (GameObject* p = owner_.parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
  return m;
}

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const glm::vec3& pos) {
  Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(pos) : pos;
}

glm::vec3 Transform::transformPoint(const glm::vec3& pt) const {
  return glm::vec3(localToWorld() * glm::vec4(pt, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& pt) const {
  return glm::vec3(worldToLocal() * glm::vec4(pt, 1.0f));
}

// The test is exact and on raw angles, so an ancestor set to 360 degrees counts as rotated.
bool Transform::ancestorsUnrotated() const {
  for (GameObject* p = owner_.parent(); p; p = p->parent())
    if (p->transform().localEuler_ != glm::vec3(0.0f)) return false;
  return true;
}

glm::quat Transform::rotation() const {
  glm::quat q = localRotation();
  for (GameObject* p = owner_.parent(); p; p = p->parent()) q = p->transform().localRotation() * q;
  return q;
}

glm::vec3 Transform::eulerAngles() const {
  if (ancestorsUnrotated()) return localEuler_;
  return eulerFromQuat(rotation());
}

void Transform::setEulerAngles(const glm::vec3& e) {
  if (ancestorsUnrotated()) {
    localEuler_ = e;
    return;
  }
  // A rotated ancestor was found, so parent() is not null. World is parent times local, hence the
  // inverse on the left.
  glm::quat parentRot = parent()->rotation();
  localEuler_ = eulerFromQuat(glm::inverse(parentRot) * quatFromEuler(e));
}

glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale_;
  for (GameObject* p = owner_.parent(); p; p = p->parent()) s *= p->transform().localScale_;
  return s;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  owner_.setParent(parent ? &parent->gameObject() : nullptr, keepWorld);
}

}  // namespace eng
