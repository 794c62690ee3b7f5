/*
 * Renders text in white from one font file, opened once per pixel size and kept in fonts_ until
 * the destructor. The first failure sets failed_, so the error is logged once and sizes not yet
 * open return null from then on.
 */
#include "engine/render/fonts.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/image_cache.h"

namespace eng {

Fonts& Fonts::get() {
  static Fonts f;
  return f;
}

Fonts::~Fonts() {
  // Fonts must be closed before TTF_Quit() shuts the library down.
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* Fonts::font(int px) {
  px = std::clamp(px, 4, 512);
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  if (failed_) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    logError(std::string("text cannot be drawn: ") + TTF_GetError());
    failed_ = true;
    return nullptr;
  }
  const std::string path = ImageCache::get().root() + "/fonts/DejaVuSans.ttf";
  TTF_Font* f = TTF_OpenFont(path.c_str(), px);
  if (!f) {
    logError("font " + path + " cannot be opened: " + TTF_GetError());
    failed_ = true;
    return nullptr;
  }
  fonts_[px] = f;
  return f;
}

SDL_Surface* Fonts::render(const std::string& text, int px) {
  if (text.empty()) return nullptr;
  TTF_Font* f = font(px);
  if (!f) return nullptr;
  // Wrap width 0 breaks lines only at newlines; the caller must free the surface.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  return s;
}

}  // namespace eng
