#pragma once
// The layout of simple, sliced and tiled images, shared by sprites and the UI.
#include <algorithm>
#include <cmath>

#include "engine/render/image_cache.h"

namespace eng {

namespace layout_detail {
// Splits [0, total] into the three slice spans given the two borders, shrinking
// the borders proportionally when they do not fit.
inline void slices(float total, float a, float b, float (&out)[4]) {
  if (a + b > total && a + b > 0) {
    const float k = total / (a + b);
    a *= k;
    b *= k;
  }
  out[0] = 0;
  out[1] = a;
  out[2] = total - b;
  out[3] = total;
}
}  // namespace layout_detail

template <class Map>
void DrawContext::image(const Image* img, const ImageLayout& l, const Color& c, Map&& map) {
  const glm::vec2 origin = -l.pivot * l.size;
  const float fx = l.flipX ? -1.0f : 1.0f, fy = l.flipY ? -1.0f : 1.0f;
  auto piece = [&](SDL_Texture* tex, glm::vec2 a, glm::vec2 b, glm::vec2 ua, glm::vec2 ub, const Color& col) {
    // a, b: local corners relative to the drawn rect's bottom left; uv with v down.
    const glm::vec2 p0 = origin + a, p1 = origin + b;
    const glm::vec2 pts[4] = {map(glm::vec2(p0.x * fx, p0.y * fy)), map(glm::vec2(p1.x * fx, p0.y * fy)),
                              map(glm::vec2(p1.x * fx, p1.y * fy)), map(glm::vec2(p0.x * fx, p1.y * fy))};
    const glm::vec2 uv[4] = {{ua.x, ub.y}, {ub.x, ub.y}, {ub.x, ua.y}, {ua.x, ua.y}};
    quad(tex, pts, uv, col);
  };
  if (!img) {
    piece(nullptr, {0, 0}, l.size, {0, 0}, {1, 1}, Color{1, 0, 1, c.a});
    return;
  }
  SDL_Texture* tex = texture(*img);
  if (l.mode == ImageLayout::Mode::Simple) {
    piece(tex, {0, 0}, l.size, {0, 0}, {1, 1}, c);
  } else if (l.mode == ImageLayout::Mode::Sliced) {
    float xs[4], ys[4];
    layout_detail::slices(l.size.x, l.border.x, l.border.z, xs);
    layout_detail::slices(l.size.y, l.border.y, l.border.w, ys);
    // Texture coordinates of the borders (v runs top to bottom).
    const float us[4] = {0, l.border.x / l.tile.x, 1 - l.border.z / l.tile.x, 1};
    const float vs[4] = {1, 1 - l.border.y / l.tile.y, l.border.w / l.tile.y, 0};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        piece(tex, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, c);
      }
  } else {
    // Tiles from the bottom left; the last row and column are cut. A tile
    // too small for the size is drawn larger: the loop stays short and ends.
    constexpr float kMaxTilesPerSide = 64;
    const glm::vec2 t = glm::max(glm::max(l.tile, glm::vec2(1e-4f)), glm::abs(l.size) / kMaxTilesPerSide);
    for (float y = 0; y < l.size.y - 1e-5f; y += t.y) {
      const float h = std::min(t.y, l.size.y - y);
      for (float x = 0; x < l.size.x - 1e-5f; x += t.x) {
        const float w = std::min(t.x, l.size.x - x);
        piece(tex, {x, y}, {x + w, y + h}, {0, 1 - h / t.y}, {w / t.x, 1}, c);
      }
    }
  }
}

}  // namespace eng
