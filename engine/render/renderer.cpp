#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/fonts.h"
#include "engine/render/image_cache.h"

namespace eng {

SDL_Color toSdl(const Color& c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

struct DrawItem {
  bool ui;
  int order;
  float z;
  std::uint64_t sceneOrder;
  std::size_t index;
  Drawable* d;
};

Renderer::Renderer(SDL_Renderer* r) : ren_(r) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() {
  dropTextures();
  if (softDot_) SDL_DestroyTexture(softDot_);
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
}

void Renderer::dropTextures() {
  for (auto& [k, t] : textures_) SDL_DestroyTexture(t);
  textures_.clear();
  opaque_.clear();
}

glm::vec2 Renderer::worldToScreen(const glm::vec3& w) const {
  const float nx = (w.x - camPos_.x) / halfW_;
  const float ny = (w.y - camPos_.y) / halfH_;
  return {viewX_ + (nx + 1.0f) * 0.5f * viewW_, viewY_ + (1.0f - ny) * 0.5f * viewH_};
}

SDL_Texture* Renderer::texture(const Image& img) {
  auto it = textures_.find(img.serial);
  if (it != textures_.end()) return it->second;
  // Textures in the target's own format: the software renderer then blends
  // without converting every pixel.
  SDL_Texture* t = nullptr;
  if (!img.surface) return nullptr;  // a baked image whose pixels went to another renderer
  if (SDL_Surface* conv = SDL_ConvertSurfaceFormat(img.surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
    t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, conv->w, conv->h);
    if (t) SDL_UpdateTexture(t, nullptr, conv->pixels, conv->pitch);
    bool solid = true;
    for (int y = 0; y < conv->h && solid; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(conv->pixels) + y * conv->pitch);
      for (int x = 0; x < conv->w; ++x)
        if ((row[x] >> 24) != 0xff) {
          solid = false;
          break;
        }
    }
    if (t) opaque_[t] = solid;
    SDL_FreeSurface(conv);
  }
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  textures_[img.serial] = t;
  if (t && img.baked) ImageCache::get().dropBakedPixels(img);
  return t;
}

SDL_Texture* Renderer::softDot() {
  if (softDot_) return softDot_;
  // A white disc whose alpha falls off smoothly to the rim.
  constexpr int n = 64;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* px = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      Uint8* p = px + y * s->pitch + x * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<Uint8>(std::lround(std::min(1.0f, a * 1.6f) * 255));
    }
  softDot_ = SDL_CreateTextureFromSurface(ren_, s);
  SDL_FreeSurface(s);
  if (softDot_) {
    SDL_SetTextureBlendMode(softDot_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(softDot_, SDL_ScaleModeLinear);
  }
  return softDot_;
}

SDL_Texture* Renderer::text(const std::string& s, int pixelSize, int& w, int& h) {
  auto key = std::make_pair(s, pixelSize);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    SDL_Surface* surf = Fonts::get().render(s, pixelSize);
    TextTexture t{nullptr, 0, 0, true};
    if (surf) {
      t.tex = SDL_CreateTextureFromSurface(ren_, surf);
      t.w = surf->w;
      t.h = surf->h;
      SDL_FreeSurface(surf);
      if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    }
    it = texts_.emplace(key, t).first;
  }
  it->second.used = true;
  w = it->second.w;
  h = it->second.h;
  return it->second.tex;
}

namespace {
// A quad that is a rectangle (upright or turned in the screen plane) with an
// upright texture rectangle: its centre, size, angle and flips.
struct RectQuad {
  glm::vec2 centre, size;
  double angle;  // degrees, clockwise on screen
  int flip;
  glm::vec4 src;  // u, v, width, height in 0..1
};

bool asRect(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], RectQuad& r) {
  constexpr float e = 1e-3f;
  auto same = [](float a, float b) { return std::abs(a - b) < e; };
  if (!same(uv[0].y, uv[1].y) || !same(uv[2].y, uv[3].y) || !same(uv[0].x, uv[3].x) || !same(uv[1].x, uv[2].x))
    return false;
  const glm::vec2 ex = p[1] - p[0], ey = p[3] - p[0];  // the quad's x edge and "up" edge
  const float w = glm::length(ex), h = glm::length(ey);
  if (w < e || h < e) return false;
  if (std::abs(glm::dot(ex, ey)) > 1e-3f * w * h) return false;  // sheared: a turn about x or y and z
  if (glm::length(p[2] - p[1] - ey) > 0.01f) return false;       // not a parallelogram
  // Unmirrored, "up" is the x edge turned a quarter anticlockwise on screen.
  const bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
  const bool uvMirrorX = uv[1].x<uv[0].x, uvMirrorY = uv[3].y> uv[0].y;
  r.flip = SDL_FLIP_NONE;
  if (uvMirrorX != mirrored) r.flip |= SDL_FLIP_HORIZONTAL;
  if (uvMirrorY) r.flip |= SDL_FLIP_VERTICAL;
  r.centre = (p[0] + p[2]) * 0.5f;
  r.size = {w, h};
  // Mirrored quads run their x edge backwards; the angle is the edge's own.
  r.angle = mirrored ? glm::degrees(std::atan2(-ex.y, -ex.x)) : glm::degrees(std::atan2(ex.y, ex.x));
  r.src = {std::min(uv[0].x, uv[1].x), std::min(uv[0].y, uv[3].y), std::abs(uv[1].x - uv[0].x),
           std::abs(uv[3].y - uv[0].y)};
  return true;
}
struct ClipVertex {
  glm::dvec2 p, uv;
};

// The quad cut to the rectangle lo..hi: a convex polygon of up to 8 corners.
// Screen positions map affinely to texture coordinates, so interpolating
// them along the edges is exact. In double: the corners may be far out.
// (SDL's software renderer then places texels only to a whole texel, which
// shows at the extreme magnifications that come here.)
std::vector<ClipVertex> clipQuad(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], glm::dvec2 lo, glm::dvec2 hi) {
  std::vector<ClipVertex> poly;
  for (int i = 0; i < 4; ++i) poly.push_back({p[i], uv[i]});
  for (int axis = 0; axis < 2; ++axis)
    for (bool upper : {false, true}) {
      const double edge = upper ? hi[axis] : lo[axis];
      auto inside = [&](const ClipVertex& v) { return upper ? v.p[axis] <= edge : v.p[axis] >= edge; };
      std::vector<ClipVertex> out;
      for (std::size_t i = 0; i < poly.size(); ++i) {
        const ClipVertex &a = poly[i], &b = poly[(i + 1) % poly.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) == inside(b)) continue;
        const double t = std::clamp((edge - a.p[axis]) / (b.p[axis] - a.p[axis]), 0.0, 1.0);
        out.push_back({a.p + t * (b.p - a.p), a.uv + t * (b.uv - a.uv)});
        out.back().p[axis] = edge;
      }
      poly = std::move(out);
    }
  for (auto& v : poly) v.p = glm::clamp(v.p, lo, hi);  // rounding at huge corners
  return poly;
}
}  // namespace

void Renderer::clippedQuad(SDL_Texture* tex, const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], SDL_Color col) {
  const auto poly = clipQuad(p, uv, {viewX_, viewY_}, {viewX_ + viewW_, viewY_ + viewH_});
  if (poly.size() < 3) return;
  if (tex != batchTex_) {
    flush();
    batchTex_ = tex;
  }
  const int base = static_cast<int>(verts_.size());
  for (auto& v : poly)
    verts_.push_back({{static_cast<float>(v.p.x) * scaleX_, static_cast<float>(v.p.y) * scaleY_},
                      col,
                      {static_cast<float>(v.uv.x), static_cast<float>(v.uv.y)}});
  for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i)
    for (int k : {0, i, i + 1}) indices_.push_back(base + k);
}

void Renderer::quad(SDL_Texture* tex, const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const Color& c) {
  const SDL_Color col = toSdl(c);
  // Far beyond the screen SDL's software renderer overflows its triangle
  // setup and sizes its turned copies by the whole quad: such quads are cut
  // to the view first. A corner that is not finite draws nothing.
  constexpr float kFarPixels = 4096;
  bool far = false;
  for (const glm::vec2& q : p) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
    far = far || std::abs(q.x) > kFarPixels || std::abs(q.y) > kFarPixels;
  }
  if (far) {
    clippedQuad(tex, p, uv, col);
    return;
  }
  RectQuad r;
  // Rectangles go through the copy path: SDL's software renderer blits those
  // fast (and turns them with its rotozoomer), while its triangle filler is
  // many times slower.
  if (tex && asRect(p, uv, r)) {
    flush();
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const SDL_Rect s{static_cast<int>(std::lround(r.src.x * tw)), static_cast<int>(std::lround(r.src.y * th)),
                     std::max(1, static_cast<int>(std::lround(r.src.z * tw))),
                     std::max(1, static_cast<int>(std::lround(r.src.w * th)))};
    glm::vec2 size{r.size.x * scaleX_, r.size.y * scaleY_};
    // A whole image within a pixel of its own size is drawn 1:1, the plain
    // blit. Not a piece of a sliced image: its neighbours would no longer meet.
    const bool whole = s.x == 0 && s.y == 0 && s.w == tw && s.h == th;
    if (whole && std::abs(size.x - s.w) <= 1.0f && std::abs(size.y - s.h) <= 1.0f) size = {s.w, s.h};
    const bool upright = std::abs(std::remainder(r.angle, 360.0)) < 0.01;
    const glm::vec2 c0{r.centre.x * scaleX_ - size.x * 0.5f, r.centre.y * scaleY_ - size.y * 0.5f};
    SDL_FRect d{c0.x, c0.y, size.x, size.y};
    if (upright) {
      // Both edges on whole pixels, so the pieces of a sliced image meet
      // without a gap and none loses its last column.
      const float x0 = std::round(c0.x), y0 = std::round(c0.y);
      d = {x0, y0, std::round(c0.x + size.x) - x0, std::round(c0.y + size.y) - y0};
    }
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    // Opaque images replace what is below without blending.
    const auto opaque = opaque_.find(tex);
    const bool solid = col.a == 255 && upright && opaque != opaque_.end() && opaque->second;
    SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (software_) {
      // The software stretcher's smoothing doubles the cost of a sprite; near
      // its own size (a pulse, a slight scale) nearest looks the same.
      const float k = std::max(size.x / s.w, size.y / s.h), k2 = std::min(size.x / s.w, size.y / s.h);
      const bool near1 = k < 1.25f && k2 > 0.8f;
      SDL_SetTextureScaleMode(tex, near1 && upright ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    // The plain copy when it can: the software renderer's turned/flipped copy
    // goes through a temporary surface.
    if (upright && r.flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(ren_, tex, &s, &d);
    else
      SDL_RenderCopyExF(ren_, tex, &s, &d, upright ? 0.0 : r.angle, nullptr, static_cast<SDL_RendererFlip>(r.flip));
    ++batches_;
    return;
  }
  if (tex != batchTex_) {
    flush();
    batchTex_ = tex;
  }
  const int base = static_cast<int>(verts_.size());
  // Corners come bottom-left, bottom-right, top-right, top-left; SDL wants
  // output pixels, so the HiDPI factor is applied here.
  for (int i = 0; i < 4; ++i) verts_.push_back({{p[i].x * scaleX_, p[i].y * scaleY_}, col, {uv[i].x, uv[i].y}});
  for (int k : {3, 2, 1, 3, 1, 0}) indices_.push_back(base + k);
}

void Renderer::flush() {
  if (verts_.empty()) return;
  SDL_RenderGeometry(ren_, batchTex_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++batches_;
  verts_.clear();
  indices_.clear();
}

void Renderer::collect(GameObject& obj, std::vector<DrawItem>& out) {
  if (!obj.activeSelf()) return;
  std::size_t i = 0;
  for (auto& c : obj.components()) {
    ++i;
    if (!c->isActiveAndEnabled()) continue;
    if (auto* d = dynamic_cast<Drawable*>(c.get())) {
      const bool ui = d->screenSpace();
      out.push_back({ui, d->drawSortingOrder(), ui ? 0.0f : obj.transform().position().z, obj.sceneOrder(), i, d});
    }
  }
  for (GameObject* ch : obj.children()) collect(*ch, out);
}

void Renderer::drawFrame(int screenW, int screenH) {
  batches_ = 0;
  int outW = screenW, outH = screenH;
  SDL_GetRendererOutputSize(ren_, &outW, &outH);
  scaleX_ = screenW > 0 ? static_cast<float>(outW) / screenW : 1.0f;
  scaleY_ = screenH > 0 ? static_cast<float>(outH) / screenH : 1.0f;
  SDL_RenderSetClipRect(ren_, nullptr);
  SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
  SDL_RenderClear(ren_);

  Engine* engine = Engine::currentOrNull();
  cam_ = engine ? Camera::main() : nullptr;
  if (!cam_) return;
  const ViewRect v = letterbox(screenW, screenH, cam_->aspect);
  viewX_ = v.x;
  viewY_ = v.y;
  viewW_ = v.w;
  viewH_ = v.h;
  halfH_ = std::max(1e-4f, cam_->orthographicSize);
  halfW_ = std::max(1e-4f, cam_->halfWidth());
  camPos_ = cam_->transform().position();
  ppu_ = v.h / (2.0f * halfH_);

  ImageCache& cache = ImageCache::get();
  const float before = cache.scale();
  cache.setScale(ppu_ * scaleY_ / 100.0f);
  if (cache.scale() != before) dropTextures();

  const SDL_Rect clip{static_cast<int>(std::lround(v.x * scaleX_)), static_cast<int>(std::lround(v.y * scaleY_)),
                      static_cast<int>(std::lround(v.w * scaleX_)), static_cast<int>(std::lround(v.h * scaleY_))};
  SDL_RenderSetClipRect(ren_, &clip);
  const SDL_Color bg = toSdl(cam_->backgroundColor);
  SDL_SetRenderDrawColor(ren_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(ren_, &clip);

  std::vector<DrawItem> items;
  for (GameObject* root : engine->roots()) collect(*root, items);
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.ui != b.ui) return !a.ui;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    if (a.sceneOrder != b.sceneOrder) return a.sceneOrder < b.sceneOrder;
    return a.index < b.index;
  });
  for (auto& t : texts_) t.second.used = false;
  for (auto& it : items) {
    GameObject* owner = &it.d->gameObject();
    engine->guard(owner, "draw", [&] { it.d->draw(*this); });
  }
  flush();
  batchTex_ = nullptr;
  cache.endFrame();
  for (std::uint64_t serial : cache.takeEvicted()) {
    auto t = textures_.find(serial);
    if (t == textures_.end()) continue;
    opaque_.erase(t->second);
    SDL_DestroyTexture(t->second);
    textures_.erase(t);
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (!it->second.used) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  SDL_RenderSetClipRect(ren_, nullptr);
}

}  // namespace eng
