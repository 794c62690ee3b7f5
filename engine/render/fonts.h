#pragma once
// The bundled DejaVu Sans (<assets>/fonts/DejaVuSans.ttf) at the pixel sizes
// asked for, opened once each.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

namespace eng {

class Fonts {
 public:
  static Fonts& get();
  ~Fonts();
  // White anti-aliased text on a transparent surface (caller frees); nullptr
  // for empty text or when the font cannot be opened (logged once).
  SDL_Surface* render(const std::string& text, int pixelSize);
  TTF_Font* font(int pixelSize);

 private:
  std::map<int, TTF_Font*> fonts_;
  bool failed_ = false;
};

}  // namespace eng
