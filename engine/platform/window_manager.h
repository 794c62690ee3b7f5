#pragma once
// Whether a window manager looks after the window. On a bare X server
// (no manager running) nobody answers a fullscreen request, so the window
// must be placed by hand. Other systems always have one.
struct SDL_Window;

namespace eng {

bool windowManagerPresent(SDL_Window* window);

}  // namespace eng
