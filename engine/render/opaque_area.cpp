#include "engine/render/opaque_area.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {

constexpr int kMinInteriorArea = 200 * 200;

Uint32 alphaAt(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] >> 24;
}

// Grows a rectangle from the middle line, a line at a time on the side that
// keeps the wider opaque run through the middle, and keeps the largest seen.
SDL_Rect grownInterior(const SDL_Surface* s, bool alongRows) {
  const int n = alongRows ? s->h : s->w, m = alongRows ? s->w : s->h;
  auto at = [&](int line, int i) { return (alongRows ? alphaAt(s, i, line) : alphaAt(s, line, i)) == 0xff; };
  const int mid = m / 2, c = n / 2;
  // The opaque run through the middle of a line, within lo..hi; empty if none.
  auto run = [&](int line, int lo, int hi) {
    if (line < 0 || line >= n || !at(line, mid)) return std::pair{0, 0};
    int l = mid, r = mid + 1;
    while (l > lo && at(line, l - 1)) --l;
    while (r < hi && at(line, r)) ++r;
    return std::pair{l, r};
  };
  auto [lo, hi] = run(c, 0, m);
  if (hi == lo) return SDL_Rect{0, 0, 0, 0};
  int from = c, to = c + 1, area = hi - lo;
  SDL_Rect best{lo, from, hi - lo, 1};
  while (true) {
    const auto up = run(from - 1, lo, hi), down = run(to, lo, hi);
    const int wu = up.second - up.first, wd = down.second - down.first;
    if (wu == 0 && wd == 0) break;
    if (wu >= wd)
      --from, lo = up.first, hi = up.second;
    else
      ++to, lo = down.first, hi = down.second;
    if ((hi - lo) * (to - from) > area) {
      area = (hi - lo) * (to - from);
      best = {lo, from, hi - lo, to - from};
    }
  }
  return alongRows ? best : SDL_Rect{best.y, best.x, best.h, best.w};
}

}  // namespace

OpaqueArea opaqueArea(const SDL_Surface* s) {
  OpaqueArea a;
  if (!s || s->w < 1 || s->h < 1) return a;
  a.solid = true;
  for (int y = 0; y < s->h && a.solid; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xff) {
        a.solid = false;
        break;
      }
  }
  if (a.solid) a.wide = a.tall = {0, 0, s->w, s->h};
  return a;
}

bool worthInsides(const OpaqueArea& a, const SDL_Surface* s) { return !a.solid && s->w * s->h >= kMinInteriorArea; }

void findInsides(const SDL_Surface* s, OpaqueArea& a) {
  a.wide = grownInterior(s, true);
  a.tall = grownInterior(s, false);
}

}  // namespace eng
