#include "engine/platform/open_url.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

UrlOpener& UrlOpener::get() {
  static UrlOpener u;
  return u;
}

void UrlOpener::open(const std::string& url) {
  opened_.push_back(url);
  if (!launch_) return;
  // Control characters have no place in a URL; refuse rather than pass them on.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
    logError("not opening a URL with control characters");
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) logError(std::string("cannot open ") + url + ": " + SDL_GetError());
}

}  // namespace eng
