#pragma once
// One frame as the SDL calls that draw it, recorded before they are played:
// a clear, the view's background fill, then copies and triangle batches.
// Two lists that compare equal give the same pixels (given the same
// textures), so a window need not draw a frame equal to the one it shows.
// cull() drops what later opaque images hide wholly and the clear and fill
// they cover, and lets the renderer make the textures of what is left.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class DrawList {
 public:
  // One SDL drawing call. Compared byte for byte, so it is built zeroed.
  struct Op {
    enum Kind : Uint8 { Copy, CopyEx, Geometry, Fill };  // Fill: dst in mod's colour
    SDL_Texture* tex;
    double angle;  // CopyEx
    SDL_FRect dst;
    SDL_Rect src;
    SDL_Color mod;
    Uint8 kind, blend, nearest, flip;
    int first, count, firstIndex, indexCount;  // Geometry: its vertices and indices
  };
  // Where an op can draw, in output pixels.
  struct Box {
    float x0, y0, x1, y1;
    bool exact;  // the whole pixels of an upright copy
  };
  // The frame around the ops.
  struct Frame {
    int outW = 0, outH = 0;
    bool camera = false;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_Color background{0, 0, 0, 255};
    std::uint64_t textureEpoch = 0;
    bool clear = true, fill = true;
  };

  static Op zeroedOp();
  void reset(const Frame& f);
  Frame& frame() { return frame_; }
  const Frame& frame() const { return frame_; }
  // A copy; hidesA and hidesB are what it covers wholly (w 0: nothing).
  void copy(const Op& op, const Box& box, const SDL_FRect& hidesA, const SDL_FRect& hidesB);
  // Two triangles of one texture, batched with the ones before of that texture.
  void quad(SDL_Texture* tex, const SDL_Vertex (&v)[4]);
  // A convex polygon (a quad cut to the view), as a fan of triangles.
  void polygon(SDL_Texture* tex, const std::vector<SDL_Vertex>& v);
  void flush();
  // resolve(op, hidesA, hidesB) is called top-down for each op kept, before
  // it may hide the ones below; false drops it.
  void cull(const std::function<bool(Op&, SDL_FRect&, SDL_FRect&)>& resolve);
  bool sameAs(const DrawList& o) const;
  // Where this list's picture can differ from the one `before` drew: the
  // boxes of the ops the two do not share in the same order, merged into
  // disjoint rectangles grown until every op that SDL would place
  // differently when cut (scaled, turned, triangles) lies wholly inside one.
  // False when the whole frame is to be drawn (another frame, too much).
  bool changedSince(const DrawList& before, std::vector<SDL_Rect>& out) const;
  // Whether this list is `before` with its ops moved, turned, resized or
  // recoloured so little that showing it a frame later is not seen (slow
  // ambient motion): the same ops in the same order, every corner within a
  // pixel of where it was, every colour within a few steps.
  bool slowChangeFrom(const DrawList& before) const;
  // Adds the textures this list scales that `scaled` lacks; true if any.
  bool newlyScaled(std::vector<SDL_Texture*>& scaled) const;
  // Plays the list; returns the SDL calls of textures made.
  int play(SDL_Renderer* ren, bool software) const;
  // Plays only inside the rectangles, over the picture the list before drew:
  // there the pixels come out as play() would make them.
  int playIn(SDL_Renderer* ren, bool software, const std::vector<SDL_Rect>& rects) const;
  void swap(DrawList& o) noexcept;

 private:
  struct Cover {
    SDL_FRect a, b;
  };
  void playOp(SDL_Renderer* ren, bool software, const Op& op) const;
  bool sameFrame(const DrawList& o) const;
  bool sameOp(std::size_t i, const DrawList& o, std::size_t j) const;
  SDL_Rect pixels(std::size_t i) const;  // what op i can touch
  bool cutsExactly(const Op& op) const;
  static bool hides(const SDL_FRect& opaque, const Box& b);
  // The ops that show inside `clip`, top-down skipping those later opaque
  // ones hide there; true if those hide all of it.
  bool showing(const SDL_Rect& clip, std::vector<std::size_t>& out) const;

  Frame frame_;
  std::vector<Op> ops_;
  std::vector<Box> boxes_;
  std::vector<Cover> covers_;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  SDL_Texture* batchTex_ = nullptr;
  int batchStart_ = 0, indexStart_ = 0;  // the pending triangles
};

}  // namespace eng
