/*
 * Scrolls a sprite's image sideways by drawing it itself while the sprite's own renderer is
 * switched off. Each update turns the game time into a texture offset held in the shared material,
 * and drawing reads that offset back and cuts the image into pieces that wrap around the frame.
 * Start must come before any takeover, because it finds the renderer and saves the offset that
 * disabling puts back.
 */
#include "game/frame/effects/bg_scrolling.h"

#include <cmath>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/render/image_cache.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/frame/effects/shared_material.h"
#include "game/frame/scene_helpers.h"

namespace {

void raiseAndPlay(std::string_view name) {
  auto& ps = eng::require<eng::ParticleSystem>(name);
  ps.sortingOrder = 50;
  ps.play();
}

}  // namespace

void BgScrolling::start() {
  eng::SpriteRenderer& s = game::spriteOf(gameObject());
  renderer_ = &s;
  material_ = s.sprite;
  savedOffset = game::SharedMaterial::of(material_).mainTextureOffset;
  started_ = true;
  takeOverDrawing();
  raiseAndPlay("collision");
  raiseAndPlay("partical1");
}

void BgScrolling::onEnable() {
  // An enable before start has no renderer to take over yet; start does it then.
  if (started_) takeOverDrawing();
}

void BgScrolling::takeOverDrawing() {
  // A sprite that is already disabled is left alone: drawing_ keeps its value, so a sprite hidden
  // by something else is neither drawn here nor switched on later by onDisable.
  if (eng::SpriteRenderer* s = renderer_.get(); s && s->enabled()) {
    s->setEnabled(false);
    drawing_ = true;
  }
}

void BgScrolling::update() {
  // Only the fraction of the distance matters. At time 12.5 a speed of 0.1 gives 1.25 and so 0.25;
  // a speed of -0.1 gives -0.25, which the next line lifts to 0.75.
  float u = std::fmod(static_cast<float>(eng::time().time) * speed, 1.0f);
  if (u < 0.0f) u += 1.0f;
  if (u >= 1.0f) u = 0.0f;  // a tiny negative remainder rounds up to 1
  std::ostringstream line;
  line << "X1 :" << u;
  eng::logInfo(line.str());
  if (eng::SpriteRenderer* s = renderer_.get()) game::SharedMaterial::of(s->sprite).mainTextureOffset = {u, 0.0f};
}

void BgScrolling::onDisable() {
  if (!started_) return;
  game::SharedMaterial::of(material_).mainTextureOffset = savedOffset;
  // Only a renderer that was switched off here is switched on again, and not one already being
  // destroyed.
  if (eng::SpriteRenderer* s = renderer_.get(); s && drawing_ && !s->isDestroying()) s->setEnabled(true);
  drawing_ = false;
}

int BgScrolling::drawSortingOrder() const {
  const eng::SpriteRenderer* s = renderer_.get();
  return s ? s->sortingOrder : 0;
}

void BgScrolling::draw(eng::DrawContext& ctx) {
  eng::SpriteRenderer* s = renderer_.get();
  if (!drawing_ || !s || s->sprite.empty() || s->color.a <= 0.0f) return;
  const eng::Image* img = eng::ImageCache::get().find(s->sprite);
  const glm::mat4 m = transform().localToWorld();
  auto toScreen = [&](glm::vec2 p) { return ctx.worldToScreen(glm::vec3(m * glm::vec4(p, 0.0f, 1.0f))); };
  // With no image found there is no size to use, so a 1 by 1 layout is drawn without a texture or
  // scrolling.
  const glm::vec2 size = img ? s->drawnSize() : glm::vec2(1.0f);
  if (!img) {
    eng::ImageLayout l;
    l.size = size;
    l.pivot = s->pivot;
    ctx.image(nullptr, l, s->color, toScreen);
    return;
  }
  // The offset shifts the texture left across the frame: u runs from the
  // offset to 1, then on from 0 to the offset.
  const glm::vec2 off = game::SharedMaterial::of(s->sprite).mainTextureOffset;
  // Subtracting the floor brings any offset into 0 to 1, negative ones too: -0.25 becomes 0.75.
  const float ou = off.x - std::floor(off.x), ov = off.y - std::floor(off.y);
  // Places the pivot at the local origin, so the flip signs below mirror the image about its
  // pivot. A 4 by 2 image with pivot 0.5, 0.5 starts at -2, -1.
  const glm::vec2 origin = -s->pivot * size;
  const float fx = s->flipX ? -1.0f : 1.0f, fy = s->flipY ? -1.0f : 1.0f;
  SDL_Texture* tex = ctx.texture(*img);
  auto piece = [&](glm::vec2 a, glm::vec2 b, glm::vec2 ua, glm::vec2 ub) {
    const glm::vec2 p0 = origin + a * size, p1 = origin + b * size;
    const glm::vec2 pts[4] = {toScreen({p0.x * fx, p0.y * fy}), toScreen({p1.x * fx, p0.y * fy}),
                              toScreen({p1.x * fx, p1.y * fy}), toScreen({p0.x * fx, p1.y * fy})};
    // Texture v runs top to bottom.
    const glm::vec2 uv[4] = {{ua.x, 1 - ua.y}, {ub.x, 1 - ua.y}, {ub.x, 1 - ub.y}, {ua.x, 1 - ub.y}};
    ctx.quad(tex, pts, uv, s->color);
  };
  // Up to two spans per axis: [0, 1 - o) shows [o, 1), [1 - o, 1] shows [0, o].
  struct Span {
    float a, b, ta, tb;
  };
  auto spans = [](float o, Span(&out)[2]) {
    // A zero offset needs one span; splitting would add a second one of zero width.
    if (o <= 0.0f) {
      out[0] = {0, 1, 0, 1};
      return 1;
    }
    // For an offset of 0.25 the first 0.75 of the frame shows the texture from 0.25 to 1, and the
    // last 0.25 shows it from 0 to 0.25.
    out[0] = {0, 1 - o, o, 1};
    out[1] = {1 - o, 1, 0, o};
    return 2;
  };
  Span xs[2], ys[2];
  const int nx = spans(ou, xs), ny = spans(ov, ys);
  // Pairs every span across with every span down: one quad with no offset, two when one axis is
  // shifted, four when both are.
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      piece({xs[i].a, ys[j].a}, {xs[i].b, ys[j].b}, {xs[i].ta, ys[j].ta}, {xs[i].tb, ys[j].tb});
}
