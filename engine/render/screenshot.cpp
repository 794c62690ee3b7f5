/*
 * Hands the request to the installed writer, or saves an opaque black image of the screen size
 * through SDL_image.
 */
#include "engine/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace eng {

namespace {
// Built on first call, so it exists even when another file's static set-up installs a writer.
ScreenshotWriter& writer() {
  static ScreenshotWriter w;
  return w;
}
}  // namespace

void setScreenshotWriter(ScreenshotWriter w) { writer() = std::move(w); }

bool writeScreenshot(const std::string& path) {
  if (writer()) return writer()(path);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    logError("screenshot " + path + " not written: " + SDL_GetError());
    return false;
  }
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
  // The result is kept, as the surface must be freed on failure too.
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) logError("screenshot " + path + " not written: " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace eng
