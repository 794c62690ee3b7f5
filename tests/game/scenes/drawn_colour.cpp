/*
 * Measures a sprite's visible colour by comparing two captures of the same scene, sorting the
 * changed pixels into coarse colour bins and averaging the fullest one. A Frame owns its capture
 * until it is destroyed, and its pixel reads clamp to the edges. The resulting colour can then be
 * turned into hue and lightness for comparison.
 */
#include "tests/game/scenes/drawn_colour.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace drawn_colour {

HueLightness hueLightness(Rgb c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  HueLightness out{0, (hi + lo) / 2};
  const float d = hi - lo;
  // A grey has no hue: it keeps 0, and the divisions by d below never see a zero.
  if (d <= 0) return out;
  float h = 0;
  // The + 6 and fmod keep a red that leans to blue positive: (1, 0, 0.5) gives -0.5 + 6 = 5.5, hue
  // 330.
  if (hi == c.r)
    h = std::fmod((c.g - c.b) / d + 6, 6.0f);
  else if (hi == c.g)
    h = (c.b - c.r) / d + 2;
  else
    h = (c.r - c.g) / d + 4;
  out.hue = h * 60;
  return out;
}

float hueDistance(float a, float b) {
  // Both hues must lie in 0..360: 350 and 10 differ by 340, so the way through 0 wins with 20.
  const float d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

std::string describe(Rgb c) {
  const HueLightness hl = hueLightness(c);
  char text[96];
  std::snprintf(text, sizeof text, "#%02x%02x%02x (hue %.1f, lightness %.3f)", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)), hl.hue,
                hl.lightness);
  return text;
}

Frame::Frame(eng::RenderSystem& render) : shot_(render.capture()) {}

Frame::~Frame() {
  if (shot_) SDL_FreeSurface(shot_);
}

Rgb Frame::at(int x, int y) const {
  x = std::clamp(x, 0, shot_->w - 1);
  y = std::clamp(y, 0, shot_->h - 1);
  const auto* p = static_cast<const Uint8*>(shot_->pixels) + y * shot_->pitch + x * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

bool Frame::writePng(const std::string& path) const { return IMG_SavePNG(shot_, path.c_str()) == 0; }

Shown shownColour(eng::RenderSystem& render, eng::GameObject& obj) {
  auto* sprite = obj.getComponent<eng::SpriteRenderer>();
  if (!sprite) return {};
  const Frame with(render);
  const float alpha = sprite->color.a;
  // Only the alpha changes between the two captures and no engine frame runs, so the scene stands
  // still. It is put back before counting, so later frames draw the sprite again.
  sprite->color.a = 0;
  const Frame without(render);
  sprite->color.a = alpha;

  // Bins of 8 levels a channel: a flat fill lands in one, a soft gradient in
  // a few neighbours.
  constexpr float kChanged = 6 / 255.0f;
  std::map<int, std::pair<int, Rgb>> bins;
  int changed = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      const Rgb p = with.at(x, y), q = without.at(x, y);
      if (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) <= kChanged) continue;
      ++changed;
      // A full channel gives 32, which would spill into the next channel's five bits, so it is
      // held at 31.
      auto bin = [](float v) { return std::min(31, static_cast<int>(v * 32)); };
      auto& [count, sum] = bins[bin(p.r) << 10 | bin(p.g) << 5 | bin(p.b)];
      ++count;
      sum.r += p.r;
      sum.g += p.g;
      sum.b += p.b;
    }
  if (bins.empty()) return {};
  const auto& [count, sum] = std::max_element(bins.begin(), bins.end(), [](auto& a, auto& b) {
                               return a.second.first < b.second.first;
                             })->second;
  // Averaging the bin's own pixels keeps the bin width from rounding the result.
  return {{sum.r / count, sum.g / count, sum.b / count}, changed, count};
}

Rgb colourAt(const Frame& frame, glm::vec2 world) {
  const glm::vec3 s = eng::Camera::main()->worldToScreenPoint({world.x, world.y, 0});
  Rgb sum;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const Rgb p = frame.at(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy);
      sum.r += p.r / 25;
      sum.g += p.g / 25;
      sum.b += p.b / 25;
    }
  return sum;
}

}  // namespace drawn_colour
