// A play script's mouse in the browser: each event becomes a real DOM mouse
// event on the canvas, SDL's own browser handlers turn it into an SDL event
// (page to canvas coordinates included), and the driver feeds that on at
// once so the frame that made it also sees it, as on the desktop.
#include <SDL.h>
#include <emscripten.h>

#include "app/web/web_input.h"
#include "engine/input/input.h"

namespace app {

void feedThroughBrowser(const SDL_Event& ev) {
  SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetWindowFromID(1);
  int w = 0, h = 0;
  if (window) SDL_GetWindowSize(window, &w, &h);
  if (w <= 0 || h <= 0) {
    eng::Input::get().feedSdlEvent(ev);
    return;
  }
  const bool motion = ev.type == SDL_MOUSEMOTION;
  const int x = motion ? ev.motion.x : ev.button.x, y = motion ? ev.motion.y : ev.button.y;
  const int kind = motion ? 0 : ev.type == SDL_MOUSEBUTTONDOWN ? 1 : 2;
  const int held = motion ? (ev.motion.state & SDL_BUTTON_LMASK) != 0 : kind == 1;
  EM_ASM({ Module.cwDispatchMouse($0, $1, $2, $3, $4, $5); }, x, y, w, h, kind, held);
  SDL_PumpEvents();
  SDL_Event got[16];
  int n = 0;
  while ((n = SDL_PeepEvents(got, 16, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEWHEEL)) > 0)
    for (int i = 0; i < n; ++i) eng::Input::get().feedSdlEvent(got[i]);
}

}  // namespace app
