#include "engine/render/sprite.h"

#include "engine/core/object.h"
#include "engine/render/image_cache.h"

namespace eng {

namespace {
constexpr float kImagePixelsPerUnit = 100.0f;
}

glm::vec2 SpriteRenderer::naturalSize() const {
  if (sprite.empty()) return {1.0f, 1.0f};
  const Image* img = ImageCache::get().find(sprite);
  return img ? glm::vec2(img->width, img->height) / kImagePixelsPerUnit : glm::vec2(1.0f);
}

glm::vec2 SpriteRenderer::drawnSize() const { return sliced() || tiled() ? size : naturalSize(); }

void SpriteRenderer::awake() {
  if (!sprite.empty()) ImageCache::get().find(sprite);
  for (auto& p : collection) ImageCache::get().find(p);
}

void SpriteRenderer::draw(DrawContext& ctx) {
  if (sprite.empty() || color.a <= 0.0f) return;
  const Image* img = ImageCache::get().find(sprite);
  ImageLayout l;
  l.mode = sliced() ? ImageLayout::Mode::Sliced : tiled() ? ImageLayout::Mode::Tiled : ImageLayout::Mode::Simple;
  l.pivot = pivot;
  l.flipX = flipX;
  l.flipY = flipY;
  if (img) {
    l.tile = glm::vec2(img->width, img->height) / kImagePixelsPerUnit;
    l.size = l.mode == ImageLayout::Mode::Simple ? l.tile : size;
    if (border.size() == 4) l.border = glm::vec4(border[0], border[1], border[2], border[3]) / kImagePixelsPerUnit;
  } else {
    l.size = l.mode == ImageLayout::Mode::Simple ? glm::vec2(1.0f) : size;
    l.mode = ImageLayout::Mode::Simple;
  }
  // Rotations about x and y are drawn as their orthographic projection.
  const glm::mat4 m = transform().localToWorld();
  ctx.image(img, l, color, [&](glm::vec2 p) { return ctx.worldToScreen(glm::vec3(m * glm::vec4(p, 0.0f, 1.0f))); });
}

}  // namespace eng
