/*
 * Draws a text as one textured quad per line. Without a wrap width the whole text goes to drawLine
 * at once; otherwise the kept lines are laid out again when their inputs change, and each is drawn
 * at its offset.
 */
#include "engine/render/text_mesh.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/text_layout.h"

namespace eng {

// An unknown name counts as centred.
float alignmentPivot(const std::string& a) {
  if (a == "left") return 0.0f;
  if (a == "right") return 1.0f;
  return 0.5f;
}

void TextMesh::draw(DrawContext& ctx) {
  if (text.empty() || color.a <= 0.0f) return;
  const float ppu = ctx.pixelsPerUnit();
  const int px = static_cast<int>(std::lround(fontSize * ppu));
  if (wrapWidth <= 0.0f) {
    drawLine(ctx, text, px, 0.0f);
    return;
  }
  if (laidText_ != text || laidPx_ != px || laidWidth_ != wrapWidth) {
    lines_ = layoutLines(text, fontSize, wrapWidth, ppu);
    laidText_ = text;
    laidPx_ = px;
    laidWidth_ = wrapWidth;
  }
  // Worked out on each draw, so a new lineSpacing shows without a new layout.
  const std::vector<float> below = lineOffsets(lines_, fontSize, lineSpacing);
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (!lines_[i].empty()) drawLine(ctx, lines_[i], px, -below[i]);
}

void TextMesh::drawLine(DrawContext& ctx, const std::string& line, int px, float y) {
  const float ppu = ctx.pixelsPerUnit();
  int w = 0, h = 0;
  SDL_Texture* tex = ctx.text(line, px, w, h);
  if (!tex) return;
  ImageLayout l;
  l.size = glm::vec2(w, h) / ppu;
  l.pivot = {alignmentPivot(alignment), 0.5f};
  const glm::mat4 m = transform().localToWorld();
  const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  // The quad's bottom-left corner in local units. A centred 200 x 50 pixel texture at 100 pixels
  // per unit is 2 x 0.5, so it starts at (-1, -0.25 + y).
  const glm::vec2 o = -l.pivot * l.size + glm::vec2(0.0f, y);
  auto at = [&](float x, float yy) { return ctx.worldToScreen(glm::vec3(m * glm::vec4(o.x + x, o.y + yy, 0, 1))); };
  const glm::vec2 p[4] = {at(0, 0), at(l.size.x, 0), at(l.size.x, l.size.y), at(0, l.size.y)};
  ctx.quad(tex, p, uv, color);
}

}  // namespace eng
