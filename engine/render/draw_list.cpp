/*
 * Records draw calls in parallel arrays, then culls, compares and plays them. reset() starts a
 * frame. copy() adds an op at once, while quad() and polygon() gather triangles that become an op
 * when the texture changes, a copy follows, or flush() or cull() runs. ops_, boxes_ and covers_
 * share one index and must grow and shrink together; geometry ops refer to verts_ and indices_ by
 * offset. Triangles still pending are neither played nor compared, so flush() or cull() has to
 * come before play() and sameAs().
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

// Compared byte for byte: no padding may hide in an op or a vertex.
static_assert(sizeof(DrawList::Op) == 72);
// With 8-byte pointers an op is 8 + 8 + 16 + 16 + 4 + 4 + 16 = 72 bytes, and a vertex is 8 + 4 + 8
// = 20.
static_assert(sizeof(SDL_Vertex) == 20);

namespace {

template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  // An empty vector may have a null data(), which memcmp must not be given.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

// Whether an opaque rectangle hides every pixel a box can touch: the exact
// pixels of an upright copy, a pixel of margin around anything else.
bool DrawList::hides(const SDL_FRect& r, const Box& b) {
  if (r.w <= 0 || r.h <= 0) return false;
  // A box from x 10.2 to 19.5 touches pixels 10 to 20: an exact one is hidden by x 10, w 10, any
  // other needs x 9, w 12.
  const float m = b.exact ? 0.0f : 1.0f;
  return r.x <= std::floor(b.x0) - m && r.y <= std::floor(b.y0) - m && r.x + r.w >= std::ceil(b.x1) + m &&
         r.y + r.h >= std::ceil(b.y1) + m;
}

// Fields a kind does not use stay zero, so they cannot make two like ops compare unequal.
DrawList::Op DrawList::zeroedOp() {
  Op op;
  std::memset(&op, 0, sizeof op);
  return op;
}

void DrawList::reset(const Frame& f) {
  frame_ = f;
  ops_.clear();
  boxes_.clear();
  covers_.clear();
  verts_.clear();
  indices_.clear();
  batchTex_ = nullptr;
  batchStart_ = indexStart_ = 0;
}

// Flushes first, so triangles added earlier keep their place below this op.
void DrawList::copy(const Op& op, const Box& box, const SDL_FRect& hidesA, const SDL_FRect& hidesB) {
  flush();
  ops_.push_back(op);
  boxes_.push_back(box);
  covers_.push_back({hidesA, hidesB});
}

void DrawList::quad(SDL_Texture* tex, const SDL_Vertex (&v)[4]) {
  if (tex != batchTex_) {
    flush();
    batchTex_ = tex;
  }
  // Indices count from the batch's own first vertex, because playOp() passes verts_ already offset
  // by op.first. With 12 vertices stored and a batch begun at 8, the next quad has base 4.
  const int base = static_cast<int>(verts_.size()) - batchStart_;
  verts_.insert(verts_.end(), v, v + 4);
  for (int k : {3, 2, 1, 3, 1, 0}) indices_.push_back(base + k);
}

void DrawList::polygon(SDL_Texture* tex, const std::vector<SDL_Vertex>& v) {
  if (tex != batchTex_) {
    flush();
    batchTex_ = tex;
  }
  const int base = static_cast<int>(verts_.size()) - batchStart_;
  verts_.insert(verts_.end(), v.begin(), v.end());
  // Each triangle shares vertex 0: five vertices give 0 1 2, 0 2 3 and 0 3 4.
  for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i)
    for (int k : {0, i, i + 1}) indices_.push_back(base + k);
}

// Closes the pending triangles of one texture into a geometry op.
void DrawList::flush() {
  const int n = static_cast<int>(verts_.size());
  // Nothing is pending, so no empty op is recorded; this makes repeated calls harmless.
  if (n == batchStart_) return;
  Op op = zeroedOp();
  op.kind = Op::Geometry;
  op.tex = batchTex_;
  op.first = batchStart_;
  op.count = n - batchStart_;
  op.firstIndex = indexStart_;
  op.indexCount = static_cast<int>(indices_.size()) - indexStart_;
  ops_.push_back(op);
  // The first vertex seeds the bounds; starting from zero would stretch the box to the origin.
  const SDL_FPoint p0 = verts_[batchStart_].position;
  Box b{p0.x, p0.y, p0.x, p0.y, false};
  for (int i = batchStart_; i < n; ++i) {
    const SDL_FPoint q = verts_[i].position;
    b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y), false};
  }
  boxes_.push_back(b);
  // An empty cover: triangles never hide the ops below them.
  covers_.push_back({});
  batchStart_ = n;
  indexStart_ = static_cast<int>(indices_.size());
}

void DrawList::cull(const std::function<bool(Op&, SDL_FRect&, SDL_FRect&)>& resolve) {
  flush();
  std::vector<SDL_FRect> opaque;  // what the ops after the current one hide
  std::vector<bool> keep(ops_.size(), true);
  // Goes from the last op drawn to the first, so opaque holds just what lies above op i. The
  // hidden test comes first, which spares resolve() the hidden ops; resolve() may rewrite the op
  // and its covers, so the covers are read after it.
  for (std::size_t i = ops_.size(); i-- > 0;) {
    keep[i] = std::none_of(opaque.begin(), opaque.end(), [&](const SDL_FRect& r) { return hides(r, boxes_[i]); }) &&
              resolve(ops_[i], covers_[i].a, covers_[i].b);
    if (!keep[i]) continue;
    for (const SDL_FRect& r : {covers_[i].a, covers_[i].b})
      if (r.w > 0 && r.h > 0) opaque.push_back(r);
  }
  std::size_t n = 0;
  // Packs the kept ops downwards in their order; n never passes i, so no unread entry is
  // overwritten. Vertices of dropped batches stay in place, which keeps the offsets in the other
  // ops valid.
  for (std::size_t i = 0; i < ops_.size(); ++i)
    if (keep[i]) ops_[n] = ops_[i], boxes_[n] = boxes_[i], covers_[n++] = covers_[i];
  ops_.resize(n);
  boxes_.resize(n);
  covers_.resize(n);
  const SDL_Rect& c = frame_.clip;
  // One rectangle must cover the whole view; two halves that cover it together do not count.
  const bool covered = std::any_of(opaque.begin(), opaque.end(), [&](const SDL_FRect& r) {
    return r.x <= c.x && r.y <= c.y && r.x + r.w >= c.x + c.w && r.y + r.h >= c.y + c.h;
  });
  frame_.fill = !frame_.camera || !covered;
  // The clear paints the bars beside the view too.
  frame_.clear = frame_.fill || c.x > 0 || c.y > 0 || c.x + c.w < frame_.outW || c.y + c.h < frame_.outH;
}

// Background alpha is left out because play() fills with alpha 255 whatever it is. A new
// textureEpoch makes frames differ even when their ops are equal.
bool DrawList::sameFrame(const DrawList& o) const {
  const Frame &f = frame_, &g = o.frame_;
  return f.outW == g.outW && f.outH == g.outH && f.camera == g.camera && SDL_RectEquals(&f.clip, &g.clip) &&
         f.background.r == g.background.r && f.background.g == g.background.g && f.background.b == g.background.b &&
         f.textureEpoch == g.textureEpoch && f.clear == g.clear && f.fill == g.fill;
}

bool DrawList::sameAs(const DrawList& o) const {
  if (!sameFrame(o) || !sameBytes(ops_, o.ops_)) return false;
  // Equal ops name equal ranges of triangles; their contents must match too.
  for (const Op& op : ops_) {
    if (op.kind != Op::Geometry) continue;
    // Offsets are shared but the arrays are not: only ranges named by ops are compared, so
    // leftovers of culled batches do not matter.
    if (std::memcmp(&verts_[op.first], &o.verts_[op.first], op.count * sizeof(SDL_Vertex)) != 0 ||
        std::memcmp(&indices_[op.firstIndex], &o.indices_[op.firstIndex], op.indexCount * sizeof(int)) != 0)
      return false;
  }
  return true;
}

int DrawList::play(SDL_Renderer* ren, bool software) const {
  SDL_RenderSetClipRect(ren, nullptr);
  if (frame_.clear) {
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_RenderClear(ren);
  }
  if (frame_.camera) {
    SDL_RenderSetClipRect(ren, &frame_.clip);
    if (frame_.fill) {
      const SDL_Color& bg = frame_.background;
      // The draw blend mode persists on the renderer, and a Fill op may have left it blending.
      SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(ren, bg.r, bg.g, bg.b, 255);
      SDL_RenderFillRect(ren, &frame_.clip);
    }
    for (const Op& op : ops_) playOp(ren, software, op);
  }
  // Lifts the clip so that later drawing on this renderer is not cut to the view.
  SDL_RenderSetClipRect(ren, nullptr);
  return static_cast<int>(ops_.size());
}

void DrawList::playOp(SDL_Renderer* ren, bool software, const Op& op) const {
  if (op.kind == Op::Geometry) {
    // Set here, not left from the texture's last copy: a copy dropped by
    // cull() must not change how triangles blend.
    if (op.tex) SDL_SetTextureBlendMode(op.tex, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(ren, op.tex, verts_.data() + op.first, op.count, indices_.data() + op.firstIndex, op.indexCount);
    return;
  }
  if (op.kind == Op::Fill) {
    SDL_SetRenderDrawBlendMode(ren, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ren, op.mod.r, op.mod.g, op.mod.b, op.mod.a);
    SDL_RenderFillRectF(ren, &op.dst);
    return;
  }
  // These settings stay on the texture, and two copies of it may want different ones, so each copy
  // sets them all.
  SDL_SetTextureColorMod(op.tex, op.mod.r, op.mod.g, op.mod.b);
  SDL_SetTextureAlphaMod(op.tex, op.mod.a);
  SDL_SetTextureBlendMode(op.tex, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  if (software) {
    // SDL reads a texture's scale mode when its queued copies are played,
    // not when they are queued: a change applies to the copies before it
    // unless those are played first.
    const SDL_ScaleMode want = op.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now;
    // A failed query counts as a mismatch. Flushing only on a change keeps runs of copies with one
    // scale mode queued together.
    if (SDL_GetTextureScaleMode(op.tex, &now) != 0 || now != want) {
      SDL_RenderFlush(ren);
      SDL_SetTextureScaleMode(op.tex, want);
    }
  }
  // For CopyEx the null centre turns the copy about the middle of dst, by degrees clockwise.
  if (op.kind == Op::Copy)
    SDL_RenderCopyF(ren, op.tex, &op.src, &op.dst);
  else
    SDL_RenderCopyExF(ren, op.tex, &op.src, &op.dst, op.angle, nullptr, static_cast<SDL_RendererFlip>(op.flip));
}

// Exchanges the pending batch's fields too, since they are offsets into the swapped vertex and
// index arrays.
void DrawList::swap(DrawList& o) noexcept {
  std::swap(frame_, o.frame_);
  ops_.swap(o.ops_);
  boxes_.swap(o.boxes_);
  covers_.swap(o.covers_);
  verts_.swap(o.verts_);
  indices_.swap(o.indices_);
  std::swap(batchTex_, o.batchTex_);
  std::swap(batchStart_, o.batchStart_);
  std::swap(indexStart_, o.indexStart_);
}

}  // namespace eng
