#pragma once
// A ray in world space. Cameras make them, colliders are hit by them; it sits
// in core so physics and render need not know each other.
#include <glm/glm.hpp>

namespace eng {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit; +z for our orthographic camera
};

}  // namespace eng
