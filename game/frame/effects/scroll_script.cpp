/*
 * Shifts an object every frame by a step turned into its own rotation.
 */
#include "game/frame/effects/scroll_script.h"

#include "engine/core/engine.h"

void ScrollScript::update() {
  // The product is per component: speed (3, 0) and direction (-1, 0) give -3 units per second in
  // x.
  const glm::vec3 step = glm::vec3(speed * direction, 0.0f) * static_cast<float>(eng::time().deltaTime);
  eng::Transform& t = transform();
  t.setPosition(t.position() + t.rotation() * step);
}
