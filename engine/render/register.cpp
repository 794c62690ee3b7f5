#include "engine/render/register.h"

#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace eng {

void registerRenderComponents() {
  auto& r = ComponentRegistry::get();
  r.add<Camera>();
  r.add<SpriteRenderer>();
}

}  // namespace eng
