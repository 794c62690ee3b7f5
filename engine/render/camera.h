#pragma once
// The orthographic camera and the mapping between window pixels and the world.
// Screen points are window pixels, origin at the top left, y down (as SDL
// reports them). The view keeps the camera's aspect (3:2 in our scenes) inside
// the window, with letterbox bars where the window's shape differs.
#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ray.h"

namespace eng {

// The drawable area in pixels. The window (or the headless runner) sets it.
struct Screen {
  static int width;
  static int height;
  static void setSize(int w, int h) {
    width = w;
    height = h;
  }
};

struct ViewRect {
  float x, y, w, h;  // pixels inside the window
};

// The largest rect of this aspect centred in a w x h window.
ViewRect letterbox(int windowW, int windowH, float aspect);

class Camera : public Behaviour<Camera> {
 public:
  static constexpr std::string_view kTypeName = "Camera";
  static void describe(ClassBuilder<Camera>& b) {
    // The view size sets the scale images are rasterised at.
    b.field("orthographicSize", &Camera::orthographicSize, Bounds::above(0, 1000))
        .field("aspect", &Camera::aspect, Bounds::from(0.1, 10))
        .field("backgroundColor", &Camera::backgroundColor);
  }

  float orthographicSize = 3.2f;  // half the view height in world units
  float aspect = 1.5f;
  Color backgroundColor = Color::bytes(0xfd, 0xf0, 0xf6);

  // The enabled camera on the object tagged "MainCamera", else the first
  // enabled camera; nullptr when the scene has none.
  static Camera* main();

  ViewRect viewRect() const { return letterbox(Screen::width, Screen::height, aspect); }
  float halfWidth() const { return orthographicSize * aspect; }
  // Screen (x, y, depth) to world; world z = camera z + depth.
  glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
  // World to screen (x, y, depth = world z - camera z).
  glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
  // The ray from the camera plane through a screen point, along +z.
  Ray screenPointToRay(const glm::vec2& screen) const;
  // True when the screen point lies inside the view (not on a letterbox bar).
  bool inView(const glm::vec2& screen) const;
};

}  // namespace eng
