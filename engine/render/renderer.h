#pragma once
// Draws the current engine's scene into an SDL renderer: black letterbox bars,
// the main camera's background inside the 3:2 view, the world's drawables in
// sorting order, then the screen-space UI. Textures are made per SDL renderer
// from the shared image cache; text textures are kept while their text is
// drawn and dropped the first frame it is not.
//
// A frame is first recorded as a DrawList and then played to SDL; quads
// wholly outside the view are left out. A window frame whose list equals the
// last presented one is not played at all: it would give the same pixels.
// Where the target keeps its pixels between frames (a software renderer's
// window), a frame to present is drawn only where it differs from the last.
#include <SDL.h>

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/opaque_area.h"

namespace eng {

class Camera;
class Engine;
struct RectQuad;

class Renderer : public DrawContext {
 public:
  explicit Renderer(SDL_Renderer* r);  // does not own r
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws one frame. screenW x screenH is the screen in the units the camera
  // and input use; the renderer's output may have more pixels (HiDPI).
  // skipUnchanged: a frame to present; it is not drawn (false returned) when
  // it equals the last one drawn this way, which the caller presented.
  bool drawFrame(int screenW, int screenH, bool skipUnchanged = false);
  // The next frame to present is drawn whatever it holds (the window's pixels
  // may have been lost).
  void invalidate() { lastValid_ = false; }
  // The target keeps the last frame to present: later ones are drawn only
  // where they change. Other targets may be drawn in between.
  void setKeptFrame(bool on) { kept_ = on, lastValid_ = false; }
  bool keptFrame() const { return kept_; }
  // Frames to present whose only change is slow ambient motion (see
  // DrawList::slowChangeFrom) are shown at most every other frame, half
  // the rate: their cost halves, the motion stays under two pixels a step.
  void setHoldSlowFrames(bool on) { holdSlow_ = on; }
  // The kept target still holds the last frame to present: false after a
  // frame of other content was drawn whole into it.
  bool keptFrameHolds() const { return lastValid_; }
  // The output rectangles the last frame to present drew (all of it, or
  // where it changed).
  const std::vector<SDL_Rect>& drawnRects() const { return drawn_; }
  SDL_Renderer* sdl() const { return ren_; }
  // Number of SDL geometry calls in the last frame (batching check).
  int lastBatchCount() const { return batches_; }
  // Textures of images drop when the image cache rasterises anew.
  void dropTextures();

  // DrawContext
  float pixelsPerUnit() const override { return ppu_; }
  float outputScale() const override { return scaleY_; }
  glm::vec2 worldToScreen(const glm::vec3& world) const override;
  glm::vec4 view() const override { return {viewX_, viewY_, viewW_, viewH_}; }
  SDL_Texture* texture(const Image& img) override;
  void dropTexture(const Image& img) override;
  SDL_Texture* softDot() override;
  SDL_Texture* text(const std::string& text, int pixelSize, int& w, int& h) override;
  void quad(SDL_Texture* tex, const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const Color& c) override;

 private:
  void record(Engine& engine, int screenW, int screenH);
  void endFrame();
  bool visible(const glm::vec2 (&p)[4]) const;
  void copy(SDL_Texture* tex, const glm::vec2 (&out)[4], const RectQuad& r, const SDL_Color& col);
  void opaqueParts(DrawList::Op& op, SDL_FRect& hideA, SDL_FRect& hideB) const;
  bool resolve(DrawList::Op& op, SDL_FRect& hideA, SDL_FRect& hideB);
  SDL_Texture* makeTexture(const Image& img);
  void makeTexturesAhead();
  void clippedQuad(SDL_Texture* tex, const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], SDL_Color col);
  void collect(GameObject& obj, std::vector<struct DrawItem>& out);

  SDL_Renderer* ren_;
  bool software_ = false;
  Camera* cam_ = nullptr;
  float ppu_ = 100.0f;
  float scaleX_ = 1.0f, scaleY_ = 1.0f;  // output pixels per screen unit
  glm::vec3 camPos_{0.0f};
  float viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0, halfW_ = 1, halfH_ = 1;

  std::unordered_map<std::uint64_t, SDL_Texture*> textures_;    // by image serial
  std::unordered_map<std::uint64_t, std::uint64_t> lastDrawn_;  // image serial -> frames_
  std::uint64_t frames_ = 0;                                    // frames drawn
  std::unordered_map<SDL_Texture*, OpaqueArea> opaque_;         // of image textures
  // Has drawn a frame to present: later textures get their opaque insides
  // looked for (renderers that draw only screenshots never do).
  bool presented_ = false;
  SDL_Texture* softDot_ = nullptr;
  struct TextTexture {
    SDL_Texture* tex;
    int w, h;
    bool used;
  };
  std::map<std::pair<std::string, int>, TextTexture> texts_;
  int batches_ = 0;

  struct Pending {
    const Image* image;
    SDL_Texture* made;
  };
  std::unordered_map<SDL_Texture*, Pending> pending_;  // placeholders of this frame
  DrawList list_;                                      // the frame being drawn
  DrawList last_;                                      // the last frame drawn to present
  bool lastValid_ = false;
  bool kept_ = false;
  bool holdSlow_ = false;
  int sinceShown_ = 0;  // frames to present since the last one shown
  std::vector<SDL_Rect> drawn_;
  // Textures SDL's software renderer has scaled: its first scaled copy of
  // one changes how it blits that texture from then on, unscaled too.
  std::vector<SDL_Texture*> scaled_;
  std::uint64_t textureEpoch_ = 0;  // counts dropTextures() calls
  // Pictures the workers finished, their textures still to make; textures
  // made so and not drawn yet (kept past the 2 s of the unused ones: their
  // pixels went into them).
  std::deque<std::pair<std::string, std::uint64_t>> ahead_;
  std::unordered_map<std::uint64_t, std::string> undrawn_;  // serial -> path
};

}  // namespace eng
