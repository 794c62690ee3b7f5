// SDL sizes the canvas in two ways: on its own (the CSS size is the window's,
// the buffer that times the pixel ratio) or, when it finds a CSS size it did
// not set, only the buffer. Its GLES renderer re-creates the window and then
// finds the first creation's CSS size, so it would never follow the page
// again. The CSS size is therefore always set here; SDL keeps the window
// size in points and its buffer, which is right for WebGL. Its software
// framebuffer is one pixel a point, so there the buffer is put back to the
// CSS size, or the picture would fill only part of the canvas while touches
// map to all of it.
#include "app/web/web_canvas.h"

#include <emscripten.h>

#include <algorithm>

namespace app {

namespace {
constexpr double kAspect = 3.0 / 2.0;

bool softwareDrawing(SDL_Window* window) {
  SDL_Renderer* r = SDL_GetRenderer(window);
  SDL_RendererInfo info;
  return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
}  // namespace

void fitCanvas(SDL_Window* window) {
  const double pw = EM_ASM_DOUBLE({ return window.innerWidth; });
  const double ph = EM_ASM_DOUBLE({ return window.innerHeight; });
  if (pw < 1 || ph < 1) return;
  const int w = std::max(1, static_cast<int>(std::min(pw, ph * kAspect)));
  const int h = std::max(1, static_cast<int>(w / kAspect));
  int cw = 0, ch = 0;
  SDL_GetWindowSize(window, &cw, &ch);
  if (cw != w || ch != h) SDL_SetWindowSize(window, w, h);
  // No commas at the top of the script: the macro would split it there.
  const int lost = EM_ASM_INT(
      {
        var c = Module.canvas;
        var lost = 0;
        if (c.style.width != $0 + 'px' || c.style.height != $1 + 'px') {
          c.style.width = $0 + 'px';
          c.style.height = $1 + 'px';
        }
        if ($2 && (c.width != $0 || c.height != $1)) {
          c.width = $0;
          c.height = $1;
          lost = 1;  // a canvas resized by hand is blank
        }
        return lost;
      },
      w, h, softwareDrawing(window));
  if (lost) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_EXPOSED;
    ev.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&ev);
  }
}

}  // namespace app
