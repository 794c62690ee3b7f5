#pragma once
// A sprite: an image from a resource path ("assets/Resources/<path>.svg" or
// ".png"), drawn at 100 image pixels per world unit around its pivot, tinted,
// ordered by sortingOrder. Sliced and tiled modes draw at `size` (world units),
// which is how liquid levels rise. A sprite may carry a collection of named
// frames that changeSprite() switches between.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/drawable.h"

namespace eng {

class SpriteRenderer : public Behaviour<SpriteRenderer, Drawable> {
 public:
  static constexpr std::string_view kTypeName = "Sprite";
  static void describe(ClassBuilder<SpriteRenderer>& b) {
    b.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("drawMode", &SpriteRenderer::drawMode)
        .field("size", &SpriteRenderer::size, Bounds::from(0, 1000))
        .field("pivot", &SpriteRenderer::pivot)
        .field("border", &SpriteRenderer::border, Bounds::from(0, 10000))
        .field("collection", &SpriteRenderer::collection);
  }

  std::string sprite;  // resource path without extension
  Color color = Color::white();
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  std::string drawMode = "simple";      // "simple", "sliced" or "tiled"
  glm::vec2 size{1.0f, 1.0f};           // drawn size in world units (sliced / tiled)
  glm::vec2 pivot{0.5f, 0.5f};          // 0..1 of the image, from the bottom left
  std::vector<float> border;            // sliced borders in image pixels: left, bottom, right, top
  std::vector<std::string> collection;  // resource paths of the named frames

  // The sprite's name: the base name of its resource path ("mold3").
  std::string spriteName() const {
    auto slash = sprite.find_last_of('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
  }
  // Shows the frame of the collection whose base name is `name`; false if none.
  bool changeSprite(const std::string& name) {
    for (auto& p : collection) {
      auto slash = p.find_last_of('/');
      if ((slash == std::string::npos ? p : p.substr(slash + 1)) == name) {
        sprite = p;
        return true;
      }
    }
    return false;
  }
  bool sliced() const { return drawMode == "sliced"; }
  bool tiled() const { return drawMode == "tiled"; }

  // The image's own size in world units (1 x 1 while it is missing).
  glm::vec2 naturalSize() const;
  // The size it is drawn at: natural in simple mode, `size` otherwise.
  glm::vec2 drawnSize() const;

  // Rasterises the image on load so the first frame does not stall.
  void awake() override;
  int drawSortingOrder() const override { return sortingOrder; }
  void draw(DrawContext& ctx) override;

 private:
  // Draws the image baked at its on-screen scale and angle once the sprite
  // has held still for a few frames; false when it cannot (yet).
  bool drawBaked(DrawContext& ctx, const struct Image& img, const glm::mat4& m);
  float lastScale_ = 0, lastAngle_ = 0;
  std::string lastSprite_;
  int stillFrames_ = 0;
};

}  // namespace eng
