#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
  // Textures the last presented frame used may go and new ones take their
  // addresses in this very frame: the frame must not pass for unchanged.
  ++textureEpoch_;
  for (auto& [k, t] : textures_) SDL_DestroyTexture(t);
  textures_.clear();
  lastDrawn_.clear();
  opaque_.clear();
}

glm::vec2 Renderer::worldToScreen(const glm::vec3& w) const {
  const float nx = (w.x - camPos_.x) / halfW_;
  const float ny = (w.y - camPos_.y) / halfH_;
  return {viewX_ + (nx + 1.0f) * 0.5f * viewW_, viewY_ + (1.0f - ny) * 0.5f * viewH_};
}

// An image not rasterised yet stands in by a placeholder until cull() keeps
// what draws it: images hidden under others or outside the view are not made.
SDL_Texture* Renderer::texture(const Image& img) {
  lastDrawn_[img.serial] = frames_;
  auto it = textures_.find(img.serial);
  if (it != textures_.end()) return it->second;
  if ((img.surface && !img.flat) || img.baked) return makeTexture(img);
  auto* placeholder = reinterpret_cast<SDL_Texture*>(const_cast<Image*>(&img));
  pending_.emplace(placeholder, Pending{&img, nullptr});
  return placeholder;
}

void Renderer::dropTexture(const Image& img) {
  auto it = textures_.find(img.serial);
  if (it == textures_.end()) return;
  ++textureEpoch_;  // the last frame shown may have drawn it
  if (it->second) opaque_.erase(it->second), SDL_DestroyTexture(it->second);
  lastDrawn_.erase(img.serial);
  textures_.erase(it);
}

SDL_Texture* Renderer::makeTexture(const Image& img) {
  // Textures in the target's own format: the software renderer then blends
  // without converting every pixel.
  SDL_Texture* t = nullptr;
  // Pixels another renderer's texture took: a baked image is baked again for
  // this one, a plain image is rasterised again.
  if (!img.surface && (img.baked || !ImageCache::get().restorePixels(img))) return nullptr;
  if (SDL_Surface* conv = SDL_ConvertSurfaceFormat(img.surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
    t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, conv->w, conv->h);
    if (t) SDL_UpdateTexture(t, nullptr, conv->pixels, conv->pitch);
    if (t) opaque_[t] = opaqueArea(conv);
    // The insides of a large see-through image (a dialog's panel), for a
    // window past its first frame: the look would hold up the first one.
    if (t && presented_ && worthInsides(opaque_[t], conv)) findInsides(conv, opaque_[t]);
    SDL_FreeSurface(conv);
  }
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  textures_[img.serial] = t;
  // The texture holds the image now; its pixels need not stay twice.
  if (t && img.baked) ImageCache::get().dropBakedPixels(img);
  if (t && !img.baked) ImageCache::get().releasePixels(img);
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

// A quad that is a rectangle (upright or turned in the screen plane) with an
// upright texture rectangle: its centre, size, angle and flips.
struct RectQuad {
  glm::vec2 centre, size;
  double angle;  // degrees, clockwise on screen
  int flip;
  glm::vec4 src;  // u, v, width, height in 0..1
};

namespace {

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

DrawList::Box bounds(const glm::vec2 (&p)[4]) {
  DrawList::Box b{p[0].x, p[0].y, p[0].x, p[0].y, false};
  for (const auto& q : p)
    b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y), false};
  return b;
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

// Whether a quad with these corners (output pixels) can touch the view; a
// pixel of margin for the rounding of the copy path.
bool Renderer::visible(const glm::vec2 (&p)[4]) const {
  const DrawList::Box b = bounds(p);
  const SDL_Rect& c = list_.frame().clip;
  return b.x1 + 1 >= c.x && b.x0 - 1 <= c.x + c.w && b.y1 + 1 >= c.y && b.y0 - 1 <= c.y + c.h;
}

void Renderer::clippedQuad(SDL_Texture* tex, const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], SDL_Color col) {
  const auto poly = clipQuad(p, uv, {viewX_, viewY_}, {viewX_ + viewW_, viewY_ + viewH_});
  if (poly.size() < 3) return;
  std::vector<SDL_Vertex> v;
  for (auto& c : poly)
    v.push_back({{static_cast<float>(c.p.x) * scaleX_, static_cast<float>(c.p.y) * scaleY_},
                 col,
                 {static_cast<float>(c.uv.x), static_cast<float>(c.uv.y)}});
  list_.polygon(tex, v);
}

void Renderer::quad(SDL_Texture* tex, const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const Color& c) {
  const glm::vec2 k{scaleX_, scaleY_};
  const glm::vec2 out[4] = {p[0] * k, p[1] * k, p[2] * k, p[3] * k};
  if (!visible(out)) return;  // wholly outside the view: it would draw nothing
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
    copy(tex, out, r, col);
    return;
  }
  // Corners come bottom-left, bottom-right, top-right, top-left; SDL wants
  // output pixels, so the HiDPI factor is applied here.
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{out[i].x, out[i].y}, col, {uv[i].x, uv[i].y}};
  list_.quad(tex, v);
}

void Renderer::copy(SDL_Texture* tex, const glm::vec2 (&out)[4], const RectQuad& r, const SDL_Color& col) {
  int tw = 0, th = 0;
  if (auto p = pending_.find(tex); p != pending_.end()) {
    // The size its pixels will have.
    const Image& img = *p->second.image;
    tw = img.pixelW;
    th = img.pixelH;
  } else {
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  }
  DrawList::Op op = DrawList::zeroedOp();
  op.tex = tex;
  op.src = {static_cast<int>(std::lround(r.src.x * tw)), static_cast<int>(std::lround(r.src.y * th)),
            std::max(1, static_cast<int>(std::lround(r.src.z * tw))),
            std::max(1, static_cast<int>(std::lround(r.src.w * th)))};
  const SDL_Rect& s = op.src;
  glm::vec2 size{r.size.x * scaleX_, r.size.y * scaleY_};
  // A whole image within a pixel of its own size is drawn 1:1, the plain
  // blit. Not a piece of a sliced image: its neighbours would no longer meet.
  const bool whole = s.x == 0 && s.y == 0 && s.w == tw && s.h == th;
  if (whole && std::abs(size.x - s.w) <= 1.0f && std::abs(size.y - s.h) <= 1.0f) size = {s.w, s.h};
  const bool upright = std::abs(std::remainder(r.angle, 360.0)) < 0.01;
  const glm::vec2 c0{r.centre.x * scaleX_ - size.x * 0.5f, r.centre.y * scaleY_ - size.y * 0.5f};
  op.dst = {c0.x, c0.y, size.x, size.y};
  if (upright) {
    // Both edges on whole pixels, so the pieces of a sliced image meet
    // without a gap and none loses its last column.
    const float x0 = std::round(c0.x), y0 = std::round(c0.y);
    op.dst = {x0, y0, std::round(c0.x + size.x) - x0, std::round(c0.y + size.y) - y0};
  }
  op.mod = col;
  // The software stretcher's smoothing doubles the cost of a sprite; near
  // its own size (a pulse, a slight scale) nearest looks the same.
  const float kMax = std::max(size.x / s.w, size.y / s.h), kMin = std::min(size.x / s.w, size.y / s.h);
  op.nearest = software_ && kMax < 1.25f && kMin > 0.8f && upright;
  // The plain copy when it can: the software renderer's turned/flipped copy
  // goes through a temporary surface.
  op.kind = upright && r.flip == SDL_FLIP_NONE ? DrawList::Op::Copy : DrawList::Op::CopyEx;
  op.angle = upright ? 0.0 : r.angle;
  op.flip = static_cast<Uint8>(r.flip);
  op.blend = 1;
  // Where it draws: exactly its whole-pixel rectangle when upright.
  DrawList::Box box = bounds(out);
  if (upright) box = {op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h, true};
  SDL_FRect hideA{0, 0, 0, 0}, hideB{0, 0, 0, 0};
  const auto p = pending_.find(tex);
  if (p == pending_.end()) {
    opaqueParts(op, hideA, hideB);
  } else if (p->second.image->flat && op.kind == DrawList::Op::Copy) {
    // A plain rectangle: the fill a white copy tinted so would give.
    const SDL_Color f = p->second.image->flatColor;
    op.kind = DrawList::Op::Fill;
    op.tex = nullptr;
    op.mod = {static_cast<Uint8>(f.r * col.r / 255), static_cast<Uint8>(f.g * col.g / 255),
              static_cast<Uint8>(f.b * col.b / 255), col.a};
    op.blend = col.a == 255 ? 0 : 1;
    op.src = {0, 0, 0, 0};
    op.nearest = 0;
    if (col.a == 255) hideA = op.dst;
  }
  list_.copy(op, box, hideA, hideB);
}

// How a copy of an image blends, and what of it hides everything below: its
// opaque insides, inset a source pixel for the smoothing.
void Renderer::opaqueParts(DrawList::Op& op, SDL_FRect& hideA, SDL_FRect& hideB) const {
  int tw = 0, th = 0;
  SDL_QueryTexture(op.tex, nullptr, nullptr, &tw, &th);
  const auto found = opaque_.find(op.tex);
  const OpaqueArea area = found != opaque_.end() ? found->second : OpaqueArea{};
  const bool upright = op.kind == DrawList::Op::Copy || op.angle == 0.0;  // turned copies keep their angle
  const bool opaque = op.mod.a == 255;
  // Opaque images replace what is below without blending.
  op.blend = opaque && upright && area.solid ? 0 : 1;
  const bool whole = op.src.x == 0 && op.src.y == 0 && op.src.w == tw && op.src.h == th;
  if (op.kind != DrawList::Op::Copy || !whole || !opaque) return;
  const float kx = op.dst.w / tw, ky = op.dst.h / th;
  const int m = area.solid ? 0 : 1;
  auto place = [&](const SDL_Rect& a) {
    if (a.w <= 2 * m || a.h <= 2 * m) return SDL_FRect{0, 0, 0, 0};
    return SDL_FRect{op.dst.x + (a.x + m) * kx, op.dst.y + (a.y + m) * ky, (a.w - 2 * m) * kx, (a.h - 2 * m) * ky};
  };
  hideA = place(area.wide);
  hideB = place(area.tall);
}

// An op still drawing an image without pixels, kept by cull(): the image is
// rasterised now and the op gets its texture. False when it cannot be.
bool Renderer::resolve(DrawList::Op& op, SDL_FRect& hideA, SDL_FRect& hideB) {
  auto it = pending_.find(op.tex);
  if (it == pending_.end()) return true;
  if (!it->second.made) it->second.made = makeTexture(*it->second.image);
  if (!it->second.made) return false;
  op.tex = it->second.made;
  if (op.kind != DrawList::Op::Geometry) opaqueParts(op, hideA, hideB);
  return true;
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

bool Renderer::drawFrame(int screenW, int screenH, bool skipUnchanged) {
  DrawList::Frame f;
  SDL_GetRendererOutputSize(ren_, &f.outW, &f.outH);
  scaleX_ = screenW > 0 ? static_cast<float>(f.outW) / screenW : 1.0f;
  scaleY_ = screenH > 0 ? static_cast<float>(f.outH) / screenH : 1.0f;
  list_.reset(f);
  Engine* engine = Engine::currentOrNull();
  cam_ = engine ? Camera::main() : nullptr;
  if (cam_) record(*engine, screenW, screenH);
  list_.frame().textureEpoch = textureEpoch_;
  list_.cull([this](DrawList::Op& op, SDL_FRect& a, SDL_FRect& b) { return resolve(op, a, b); });
  pending_.clear();
  const bool draw = !skipUnchanged || !lastValid_ || !list_.sameAs(last_);
  if (draw) batches_ = list_.play(ren_, software_);
  if (skipUnchanged && draw) {
    last_.swap(list_);
    lastValid_ = true;
    presented_ = true;
  }
  if (cam_) endFrame();
  return draw;
}

// Lays the frame out: the view, the background, the drawables' quads.
void Renderer::record(Engine& engine, int screenW, int screenH) {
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

  DrawList::Frame& f = list_.frame();
  f.camera = true;
  f.clip = {static_cast<int>(std::lround(v.x * scaleX_)), static_cast<int>(std::lround(v.y * scaleY_)),
            static_cast<int>(std::lround(v.w * scaleX_)), static_cast<int>(std::lround(v.h * scaleY_))};
  f.background = toSdl(cam_->backgroundColor);

  std::vector<DrawItem> items;
  for (GameObject* root : engine.roots()) collect(*root, items);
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
    engine.guard(owner, "draw", [&] { it.d->draw(*this); });
  }
}

// After the frame: what the image cache evicted and texts no longer drawn go.
// This frame drew none of them, so neither did the last presented one (equal
// to it or this frame itself): a later frame whose texture reuses one of their
// addresses differs from it anyway.
void Renderer::endFrame() {
  ImageCache& cache = ImageCache::get();
  cache.endFrame();
  // Textures not drawn for 2 s of frames go: an image made again at its
  // screen size leaves its first texture unused, a scene's first images are
  // seldom drawn again. Made again from the image if it comes back.
  constexpr std::uint64_t kKeepFrames = 120;
  if (++frames_ % 60 == 0)
    for (auto it = textures_.begin(); it != textures_.end();) {
      const auto drawn = lastDrawn_.find(it->first);
      if (drawn != lastDrawn_.end() && drawn->second + kKeepFrames >= frames_) {
        ++it;
        continue;
      }
      if (it->second) opaque_.erase(it->second), SDL_DestroyTexture(it->second);
      lastDrawn_.erase(it->first);
      it = textures_.erase(it);
    }
  for (std::uint64_t serial : cache.takeEvicted()) {
    auto t = textures_.find(serial);
    if (t == textures_.end()) continue;
    ++textureEpoch_;  // an image of a scene left may have been on screen
    opaque_.erase(t->second);
    SDL_DestroyTexture(t->second);
    lastDrawn_.erase(serial);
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
}

}  // namespace eng
