// A frame drawn over the last one only where the two differ. A pixel's colour
// is the ops that touch it, played in order; where neither list has an op of
// its own, the ops touching a pixel are the same in both, and so is the
// pixel. SDL cuts a plain copy and a fill to the clip rectangle pixel for
// pixel, but a scaled or turned copy, cut, starts its sampling elsewhere:
// such an op is drawn whole or not at all.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "engine/render/draw_list.h"

namespace eng {

namespace {

constexpr std::size_t kLookAhead = 64;  // how far an op is looked for in the other list
constexpr int kMaxRects = 24;           // rectangles shown at most; more are joined
constexpr double kMostOfFrame = 0.6;    // beyond this share of the output, all of it is drawn

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const SDL_Rect& in, const SDL_Rect& out) {
  return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}

long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// Overlapping rectangles become their union, until none overlap. Beyond
// the budget, the two whose union adds the fewest pixels are joined: many
// small changes (a grid of pulsing molds) stay small instead of becoming
// one box around them all.
void mergeAll(std::vector<SDL_Rect>& rects) {
  for (;;) {
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < rects.size() && !merged; ++i)
        for (std::size_t j = i + 1; j < rects.size() && !merged; ++j)
          if (overlap(rects[i], rects[j]) || area(unite(rects[i], rects[j])) <= area(rects[i]) + area(rects[j])) {
            rects[i] = unite(rects[i], rects[j]);
            rects.erase(rects.begin() + static_cast<long>(j));
            merged = true;
          }
    }
    if (static_cast<int>(rects.size()) <= kMaxRects) return;
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const long long extra = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
        if (best < 0 || extra < best) best = extra, bi = i, bj = j;
      }
    rects[bi] = unite(rects[bi], rects[bj]);
    rects.erase(rects.begin() + static_cast<long>(bj));
  }
}

}  // namespace

bool DrawList::sameOp(std::size_t i, const DrawList& o, std::size_t j) const {
  const Op &a = ops_[i], &b = o.ops_[j];
  if (a.kind != Op::Geometry || b.kind != Op::Geometry) return std::memcmp(&a, &b, sizeof a) == 0;
  // Triangles by what they hold, wherever they sit in the vertex arrays.
  return a.tex == b.tex && a.count == b.count && a.indexCount == b.indexCount &&
         std::memcmp(&verts_[a.first], &o.verts_[b.first], a.count * sizeof(SDL_Vertex)) == 0 &&
         std::memcmp(&indices_[a.firstIndex], &o.indices_[b.firstIndex], a.indexCount * sizeof(int)) == 0;
}

SDL_Rect DrawList::pixels(std::size_t i) const {
  const Box& b = boxes_[i];
  const int m = b.exact ? 0 : 2;  // turned copies and triangles may bleed a pixel
  const int x0 = static_cast<int>(std::floor(b.x0)) - m, y0 = static_cast<int>(std::floor(b.y0)) - m;
  const int x1 = static_cast<int>(std::ceil(b.x1)) + m, y1 = static_cast<int>(std::ceil(b.y1)) + m;
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool DrawList::cutsExactly(const Op& op) const {
  if (op.kind == Op::Fill) return true;
  return op.kind == Op::Copy && op.src.w == static_cast<int>(op.dst.w) && op.src.h == static_cast<int>(op.dst.h);
}

bool DrawList::changedSince(const DrawList& before, std::vector<SDL_Rect>& out) const {
  out.clear();
  if (!sameFrame(before)) return false;
  // Frames with triangles are drawn whole: SDL's software triangles do not
  // come out the same when only a part of the frame is played.
  for (const Op& op : ops_)
    if (op.kind == Op::Geometry) return false;
  const SDL_Rect screen{0, 0, frame_.outW, frame_.outH};
  std::vector<SDL_Rect> rects;
  auto mark = [&](const SDL_Rect& r) {
    SDL_Rect cut;
    if (SDL_IntersectRect(&r, &screen, &cut)) rects.push_back(cut);
  };
  // Matched in order: the shared start and end, then each op of the middle
  // found a little further on in the other list.
  const std::size_t n = ops_.size(), m = before.ops_.size();
  std::size_t head = 0, tail = 0;
  while (head < n && head < m && sameOp(head, before, head)) ++head;
  while (tail < n - head && tail < m - head && sameOp(n - 1 - tail, before, m - 1 - tail)) ++tail;
  std::size_t j = head;
  for (std::size_t i = head; i < n - tail; ++i) {
    std::size_t k = j;
    while (k < m - tail && k < j + kLookAhead && !sameOp(i, before, k)) ++k;
    if (k < m - tail && k < j + kLookAhead) {
      for (; j < k; ++j) mark(before.pixels(j));
      ++j;
    } else {
      mark(pixels(i));
    }
  }
  for (; j < m - tail; ++j) mark(before.pixels(j));
  // Grown until every op that cannot be cut lies inside one rectangle or
  // outside them all.
  for (bool grown = true; grown;) {
    mergeAll(rects);
    grown = false;
    for (std::size_t i = 0; i < n; ++i) {
      if (cutsExactly(ops_[i])) continue;
      SDL_Rect p = pixels(i), cut;
      if (!SDL_IntersectRect(&p, &screen, &cut)) continue;
      for (SDL_Rect& r : rects) {
        if (overlap(cut, r) && !inside(cut, r)) {
          r = unite(r, cut);
          grown = true;
        }
      }
    }
  }
  long long total = 0;
  for (const SDL_Rect& r : rects) total += area(r);
  if (static_cast<double>(total) > kMostOfFrame * static_cast<double>(area(screen))) return false;
  out = std::move(rects);
  return true;
}

namespace {
// The corners of what an op draws, in output pixels.
void corners(const DrawList::Op& op, SDL_FPoint (&c)[4]) {
  const float cx = op.dst.x + op.dst.w / 2, cy = op.dst.y + op.dst.h / 2;
  const double a = op.kind == DrawList::Op::CopyEx ? op.angle * std::numbers::pi / 180.0 : 0.0;
  const float ca = static_cast<float>(std::cos(a)), sa = static_cast<float>(std::sin(a));
  const float hw = op.dst.w / 2, hh = op.dst.h / 2;
  const float sx[4] = {-hw, hw, hw, -hw}, sy[4] = {-hh, -hh, hh, hh};
  for (int i = 0; i < 4; ++i) c[i] = {cx + sx[i] * ca - sy[i] * sa, cy + sx[i] * sa + sy[i] * ca};
}
}  // namespace

bool DrawList::slowChangeFrom(const DrawList& before) const {
  if (!sameFrame(before) || ops_.size() != before.ops_.size()) return false;
  constexpr float kPixel = 1.0f;
  constexpr int kColourStep = 4;
  for (std::size_t i = 0; i < ops_.size(); ++i) {
    const Op &a = ops_[i], &b = before.ops_[i];
    if (sameOp(i, before, i)) continue;
    if (a.kind == Op::Geometry || a.kind != b.kind || a.tex != b.tex || a.flip != b.flip || a.blend != b.blend ||
        a.nearest != b.nearest || !SDL_RectEquals(&a.src, &b.src))
      return false;
    const Uint8 ca[4] = {a.mod.r, a.mod.g, a.mod.b, a.mod.a}, cb[4] = {b.mod.r, b.mod.g, b.mod.b, b.mod.a};
    for (int k = 0; k < 4; ++k)
      if (std::abs(ca[k] - cb[k]) > kColourStep) return false;
    SDL_FPoint pa[4], pb[4];
    corners(a, pa);
    corners(b, pb);
    for (int k = 0; k < 4; ++k)
      if (std::abs(pa[k].x - pb[k].x) > kPixel || std::abs(pa[k].y - pb[k].y) > kPixel) return false;
  }
  return true;
}

bool DrawList::newlyScaled(std::vector<SDL_Texture*>& scaled) const {
  bool any = false;
  for (const Op& op : ops_) {
    if (!op.tex || op.kind == Op::Geometry || op.kind == Op::Fill || cutsExactly(op)) continue;
    if (std::find(scaled.begin(), scaled.end(), op.tex) != scaled.end()) continue;
    scaled.push_back(op.tex);
    any = true;
  }
  return any;
}

bool DrawList::showing(const SDL_Rect& clip, std::vector<std::size_t>& out) const {
  out.clear();
  std::vector<SDL_FRect> opaque;
  const float cx0 = static_cast<float>(clip.x), cy0 = static_cast<float>(clip.y);
  const float cx1 = cx0 + static_cast<float>(clip.w), cy1 = cy0 + static_cast<float>(clip.h);
  for (std::size_t i = ops_.size(); i-- > 0;) {
    if (!overlap(pixels(i), clip)) continue;
    const Box& b = boxes_[i];
    const Box cut{std::max(b.x0, cx0), std::max(b.y0, cy0), std::min(b.x1, cx1), std::min(b.y1, cy1), b.exact};
    if (std::any_of(opaque.begin(), opaque.end(), [&](const SDL_FRect& r) { return hides(r, cut); })) continue;
    out.push_back(i);
    for (const SDL_FRect& r : {covers_[i].a, covers_[i].b})
      if (r.w > 0 && r.h > 0) opaque.push_back(r);
  }
  std::reverse(out.begin(), out.end());
  return std::any_of(opaque.begin(), opaque.end(), [&](const SDL_FRect& r) {
    return r.x <= cx0 && r.y <= cy0 && r.x + r.w >= cx1 && r.y + r.h >= cy1;
  });
}

int DrawList::playIn(SDL_Renderer* ren, bool software, const std::vector<SDL_Rect>& rects) const {
  int calls = 0;
  std::vector<std::size_t> shown;
  for (const SDL_Rect& r : rects) {
    SDL_Rect clip;
    const bool inView = frame_.camera && SDL_IntersectRect(&r, &frame_.clip, &clip);
    // Only what shows in this rectangle: the ops later opaque ones hide
    // there are left out, and the clear and the fill where they hide all.
    const bool covered = inView && showing(clip, shown);
    SDL_RenderSetClipRect(ren, &r);
    if (frame_.clear && !(covered && SDL_RectEquals(&clip, &r))) {  // a clear ignores the clip: a black fill
      SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
      SDL_RenderFillRect(ren, &r);
    }
    if (!inView) continue;
    SDL_RenderSetClipRect(ren, &clip);
    if (frame_.fill && !covered) {
      const SDL_Color& bg = frame_.background;
      SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(ren, bg.r, bg.g, bg.b, 255);
      SDL_RenderFillRect(ren, &frame_.clip);
    }
    for (std::size_t i : shown) playOp(ren, software, ops_[i]);
    calls += static_cast<int>(shown.size());
  }
  SDL_RenderSetClipRect(ren, nullptr);
  return calls;
}

}  // namespace eng
