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
  glm::vec3 look = pointer - transform().localPosition();
  const float len = glm::length(look);
  if (len > kReach) look *= kReach / len;
  transform().setLocalPosition(lensOriginalPlace + look);
}
