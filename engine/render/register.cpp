/*
 * Adds the camera, sprite, text, particle and animation component types to the registry that
 * ComponentRegistry::get() returns, in one call and a fixed order.
 */
#include "engine/render/register.h"

#include "engine/core/registry.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"

namespace eng {

void registerRenderComponents() {
  auto& r = ComponentRegistry::get();
  r.add<Camera>();
  r.add<SpriteRenderer>();
  r.add<TextMesh>();
  r.add<ParticleSystem>();
  r.add<AnimationClip>();
  r.add<Animator>();
  r.add<AnimatedSprite>();
}

}  // namespace eng
