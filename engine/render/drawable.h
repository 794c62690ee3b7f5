#pragma once
// What the renderer draws and what the advance step moves.
//
// A Drawable is a component the renderer collects each frame from the active
// objects; it is drawn in the order: sorting order, then world z (farther,
// i.e. larger z, first), then scene order. It emits screen-space triangles
// through the DrawContext, which batches consecutive ones of one texture.
#include <SDL.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace eng {

class DrawContext;
struct Image;

class Drawable : public Component {
 public:
  virtual int drawSortingOrder() const = 0;
  virtual void draw(DrawContext& ctx) = 0;
  // UI elements draw after the world, in screen space, ignoring z.
  virtual bool screenSpace() const { return false; }
};

// Components that move with game time in frame step 6 (animations, particles).
class Advancer {
 public:
  virtual ~Advancer() = default;
  virtual void advance(double dt) = 0;
};

// How an image is laid out in a component's local units (world units for
// sprites, canvas pixels for the UI).
struct ImageLayout {
  enum class Mode { Simple, Sliced, Tiled };
  Mode mode = Mode::Simple;
  glm::vec2 size{1.0f};    // drawn size
  glm::vec2 pivot{0.5f};   // 0..1 from the bottom left
  glm::vec4 border{0.0f};  // sliced: left, bottom, right, top
  glm::vec2 tile{1.0f};    // tiled: the image's natural size
  bool flipX = false, flipY = false;
};

class DrawContext {
 public:
  virtual ~DrawContext() = default;
  // Screen pixels per world unit of the main camera.
  virtual float pixelsPerUnit() const = 0;
  // Output pixels per screen pixel (2 on a HiDPI display).
  virtual float outputScale() const { return 1.0f; }
  virtual glm::vec2 worldToScreen(const glm::vec3& world) const = 0;
  // The camera's view inside the screen: x, y, width, height in screen pixels.
  virtual glm::vec4 view() const = 0;
  virtual SDL_Texture* texture(const Image& img) = 0;
  // img is drawn from another image for now (made at its screen size): its
  // own texture may go.
  virtual void dropTexture(const Image& img) {}
  virtual SDL_Texture* softDot() = 0;
  // A texture with the text drawn in white at pixelSize; w, h its size in pixels.
  virtual SDL_Texture* text(const std::string& text, int pixelSize, int& w, int& h) = 0;
  // One quad, corners in screen pixels in the order bottom-left, bottom-right,
  // top-right, top-left; tex may be null for a flat colour.
  virtual void quad(SDL_Texture* tex, const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const Color& c) = 0;

  // Lays out img (or a magenta box where it is missing) through map, which
  // takes local units to screen pixels.
  template <class Map>
  void image(const Image* img, const ImageLayout& l, const Color& c, Map&& map);
};

SDL_Color toSdl(const Color& c);

}  // namespace eng

#include "engine/render/drawable_impl.h"
