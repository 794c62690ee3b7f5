#include "game/frame/effects/eye.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

void Eye::start() { lensOriginalPlace = transform().localPosition(); }

void Eye::update() {
  const eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  const glm::vec2 screen = eng::Input::get().pointerPosition();
  glm::vec3 pointer = cam->screenToWorldPoint({screen.x, screen.y, 0.0f});
  pointer.z = 0.0f;
  // Measured where the pupil's local position lives (its eye, usually), and
  // in its own plane: otherwise a pupil inside an eye placed away from the
  // origin, or in front of the eye white, would stare off to one side.
  eng::Transform& t = transform();
  if (const eng::Transform* parent = t.parent()) pointer = parent->inverseTransformPoint(pointer);
  glm::vec3 look = pointer - t.localPosition();
  look.z = 0.0f;
  const float len = glm::length(look);
  if (len > kReach) look *= kReach / len;
  t.setLocalPosition(lensOriginalPlace + look);
}
