#pragma once
// Where an image is opaque, for drawing that skips what it hides: an image
// without transparent pixels is opaque all over; a rounded panel has an
// opaque inside, found as the largest rectangle grown from the middle along
// rows (wide) and along columns (tall), for images large enough to matter.
// The renderer looks for insides only for images it makes after a window's
// first frame, so that frame does not wait for it.
#include <SDL.h>

namespace eng {

struct OpaqueArea {
  bool solid = false;                           // every pixel opaque
  SDL_Rect wide{0, 0, 0, 0}, tall{0, 0, 0, 0};  // opaque insides (w 0: none)
  SDL_Rect content{0, 0, 0, 0};                 // where pixels are not wholly clear
};

// s is 32-bit with alpha in the top byte (ARGB8888). Whether it is solid:
// cheap, it stops at the first see-through pixel.
OpaqueArea opaqueArea(const SDL_Surface* s);
// Whether looking for the insides of a see-through image pays (a large one),
// and the look, which reads most of its pixels.
bool worthInsides(const OpaqueArea& a, const SDL_Surface* s);
void findInsides(const SDL_Surface* s, OpaqueArea& a);

}  // namespace eng
