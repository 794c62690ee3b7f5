#pragma once
// Reading the colour a child sees off a drawn frame: where a sprite shows on
// screen (the pixels that change when it is hidden, so whatever is drawn over
// it counts) and the colour there, as hue and lightness.
#include <SDL.h>

#include <string>

#include "engine/core/object.h"
#include "engine/render/render_system.h"

namespace drawn_colour {

struct Rgb {
  float r = 0, g = 0, b = 0;  // 0..1
};

// Hue in degrees (0..360) and lightness (0..1) of the HSL model.
struct HueLightness {
  float hue = 0, lightness = 0;
};
HueLightness hueLightness(Rgb c);
// The shorter way round the colour wheel between two hues, in degrees.
float hueDistance(float a, float b);
std::string describe(Rgb c);

// A drawn frame of the whole screen.
class Frame {
 public:
  explicit Frame(eng::RenderSystem& render);
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  Rgb at(int x, int y) const;
  int width() const { return shot_->w; }
  int height() const { return shot_->h; }
  bool writePng(const std::string& path) const;

 private:
  SDL_Surface* shot_;
};

// The colour where OBJ's sprite shows: the frame is drawn once as it is and
// once with the sprite hidden; the pixels that differ are where it shows
// (through whatever is drawn over it), and the colour most of them share is
// its colour (so an outline's soft edge, a highlight or a gripper's claw
// over a part does not move it). `pixels` says how many differed, none
// when it does not show; `agreeing` how many share the colour.
struct Shown {
  Rgb colour;
  int pixels = 0, agreeing = 0;
};
Shown shownColour(eng::RenderSystem& render, eng::GameObject& obj);

// The mean colour of the 5 x 5 pixels around a world point under the main camera.
Rgb colourAt(const Frame& frame, glm::vec2 world);

}  // namespace drawn_colour
