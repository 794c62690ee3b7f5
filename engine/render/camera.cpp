/*
 * Fits the camera's aspect into the window and converts points between window pixels and the world
 * through that rectangle. Both directions pass through coordinates from -1 to 1 across the view,
 * with y flipped because pixels grow downwards. The rectangle is computed from Screen on each
 * call, so a new window size counts at once.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"

namespace eng {

int Screen::width = 1200;
int Screen::height = 800;

ViewRect letterbox(int windowW, int windowH, float aspect) {
  const float w = static_cast<float>(windowW), h = static_cast<float>(windowH);
  if (w <= 0 || h <= 0 || aspect <= 0) return {0, 0, w, h};
  // A 1600 x 800 window at aspect 1.5 gets a view 1200 wide starting at x = 200.
  if (w / h > aspect) {
    const float vw = h * aspect;
    return {(w - vw) * 0.5f, 0, vw, h};
  }
  const float vh = w / aspect;
  return {0, (h - vh) * 0.5f, w, vh};
}

Camera* Camera::main() {
  Engine& e = Engine::current();
  for (GameObject* o : e.findAllWithTag("MainCamera"))
    for (Camera* c : o->getComponents<Camera>())
      if (c->isActiveAndEnabled()) return c;
  return e.findComponent<Camera>();
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& s) const {
  const ViewRect v = viewRect();
  const glm::vec3 cam = transform().position();
  const float nx = v.w > 0 ? (s.x - v.x) / v.w * 2.0f - 1.0f : 0.0f;
  const float ny = v.h > 0 ? 1.0f - (s.y - v.y) / v.h * 2.0f : 0.0f;
  // With the default sizes, pixel (900, 200) gives nx = ny = 0.5, a point 2.4 right of and 1.6
  // above the camera.
  return {cam.x + nx * halfWidth(), cam.y + ny * orthographicSize, cam.z + s.z};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& w) const {
  const ViewRect v = viewRect();
  const glm::vec3 cam = transform().position();
  const float nx = (w.x - cam.x) / halfWidth();
  const float ny = (w.y - cam.y) / orthographicSize;
  return {v.x + (nx + 1.0f) * 0.5f * v.w, v.y + (1.0f - ny) * 0.5f * v.h, w.z - cam.z};
}

Ray Camera::screenPointToRay(const glm::vec2& s) const {
  return {screenToWorldPoint({s.x, s.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
}

bool Camera::inView(const glm::vec2& s) const {
  const ViewRect v = viewRect();
  return s.x >= v.x && s.x <= v.x + v.w && s.y >= v.y && s.y <= v.y + v.h;
}

}  // namespace eng
