#pragma once
#include <SDL.h>

namespace app {

// Keeps the canvas the largest 3:2 box of the page in CSS pixels, at every
// resize and turn, with a drawing buffer of that box times the pixel ratio
// (one pixel a point when SDL draws in software, whose picture is that size).
void fitCanvas(SDL_Window* window);

}  // namespace app
