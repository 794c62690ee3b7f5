#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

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

// Objects are often hidden right after they wake (cards, dialogs): their
// images are made when first drawn or in the idle time of later frames.
void SpriteRenderer::awake() {
  if (!sprite.empty()) ImageCache::get().findLater(sprite);
  for (auto& p : collection) ImageCache::get().findLater(p);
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
  if (img && l.mode == ImageLayout::Mode::Simple && !flipX && !flipY && drawBaked(ctx, *img, m)) return;
  ctx.image(img, l, color, [&](glm::vec2 p) { return ctx.worldToScreen(glm::vec3(m * glm::vec4(p, 0.0f, 1.0f))); });
}

bool SpriteRenderer::drawBaked(DrawContext& ctx, const Image& img, const glm::mat4& m) {
  constexpr int kSettleFrames = 6;
  if (img.flat) return false;  // drawn as a fill at any size
  const glm::vec2 size = glm::vec2(img.width, img.height) / kImagePixelsPerUnit;
  const glm::vec2 o = -pivot * size;
  auto at = [&](float x, float y) { return ctx.worldToScreen(glm::vec3(m * glm::vec4(o.x + x, o.y + y, 0, 1))); };
  const glm::vec2 p0 = at(0, 0), p1 = at(size.x, 0), p2 = at(size.x, size.y), p3 = at(0, size.y);
  const glm::vec2 ex = p1 - p0, ey = p3 - p0;
  const float w = glm::length(ex), h = glm::length(ey);
  if (w < 1 || h < 1) return false;
  // Only a uniform scale and a turn in the screen plane can be baked.
  const float k = w / img.width;
  if (std::abs(h / img.height - k) > 1e-3f * k || std::abs(glm::dot(ex, ey)) > 1e-3f * w * h) return false;
  if (ex.x * ey.y - ex.y * ey.x > 0) return false;  // mirrored by a negative scale
  const float angle = glm::degrees(std::atan2(ex.y, ex.x));
  if (sprite == lastSprite_ && std::abs(k - lastScale_) < 1e-4f * k && std::abs(angle - lastAngle_) < 0.01f) {
    ++stillFrames_;
  } else {
    stillFrames_ = 0;
    lastSprite_ = sprite;
    lastScale_ = k;
    lastAngle_ = angle;
  }
  if (stillFrames_ < kSettleFrames) return false;
  const float out = ctx.outputScale();
  // Upright and within 1.5 % of the cached image's own scale (which
  // steps by 1/8), the plain image looks the same: a baked twin would only
  // double its memory. Not for a large image: stretching it every frame
  // costs more than its twin (a background, a panel).
  const bool upright = std::abs(std::remainder(angle, 360.0f)) < 0.01f;
  const glm::vec4 view = ctx.view();
  const bool large = w * h >= 0.25f * view.z * view.w;
  if (upright && !large && std::abs(k * out / img.scale - 1.0f) < 0.015f) return false;
  // Within a pixel of its own size it is copied 1:1 anyway.
  if (upright && std::abs(w * out - img.width * img.scale) <= 1.0f &&
      std::abs(h * out - img.height * img.scale) <= 1.0f)
    return false;
  const Image* baked = ImageCache::get().findBaked(sprite, k * out, angle);
  if (!baked) return false;
  const glm::vec2 half = glm::vec2(baked->width, baked->height) * baked->scale / out * 0.5f;
  const glm::vec2 c = (p0 + p2) * 0.5f;
  const glm::vec2 q[4] = {c + glm::vec2(-half.x, half.y), c + half, c + glm::vec2(half.x, -half.y), c - half};
  const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  SDL_Texture* tex = ctx.texture(*baked);
  if (!tex) {
    ImageCache::get().forgetBaked(*baked);  // baked again for this renderer later
    return false;
  }
  ctx.quad(tex, q, uv, color);
  if (large) ctx.dropTexture(img);  // the twin is what is drawn now
  return true;
}

}  // namespace eng
