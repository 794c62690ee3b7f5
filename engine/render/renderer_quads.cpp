// The renderer's quads: which reach the frame (culled to the view, cut when
// far out), which go through SDL's copy path and how a copy blends and hides
// what is below it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/frame_work.h"
#include "engine/render/image_cache.h"
#include "engine/render/renderer.h"

namespace eng {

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
  // Shrunk to a point (scaled to nothing, e.g. before a pop-in): it covers
  // no pixel, and as triangles it would make the whole frame be drawn.
  constexpr float kPoint = 1e-3f;
  if (std::all_of(std::begin(out), std::end(out), [&](const glm::vec2& q) {
        return std::abs(q.x - out[0].x) < kPoint && std::abs(q.y - out[0].y) < kPoint;
      }))
    return;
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
  const bool ownSize = whole && std::abs(size.x - s.w) <= 1.0f && std::abs(size.y - s.h) <= 1.0f;
  if (ownSize) size = {s.w, s.h};
  const bool upright = std::abs(std::remainder(r.angle, 360.0)) < 0.01;
  const glm::vec2 c0{r.centre.x * scaleX_ - size.x * 0.5f, r.centre.y * scaleY_ - size.y * 0.5f};
  op.dst = {c0.x, c0.y, size.x, size.y};
  if (upright) {
    // Both edges on whole pixels, so the pieces of a sliced image meet
    // without a gap and none loses its last column.
    const float x0 = std::round(c0.x), y0 = std::round(c0.y);
    op.dst = {x0, y0, std::round(c0.x + size.x) - x0, std::round(c0.y + size.y) - y0};
    // At its own size it stays so: an edge on a half pixel may round the
    // two edges apart (230.49999 + 50 is 280.5 in a float), which
    // stretched the image by a pixel and made it a scaled copy.
    if (ownSize) op.dst.w = size.x, op.dst.h = size.y;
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
  if (!it->second.made) {
    FrameWork::get().leftOut += !it->second.image->failed;
    return false;
  }
  op.tex = it->second.made;
  if (op.kind != DrawList::Op::Geometry) opaqueParts(op, hideA, hideB);
  return true;
}

}  // namespace eng
