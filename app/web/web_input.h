#pragma once
#include <SDL.h>

namespace app {

// The browser build's play-script mouse: through the page's own events.
void feedThroughBrowser(const SDL_Event& ev);

}  // namespace app
