#pragma once
// Presentation for one engine: the drawing target (a window, or an offscreen
// software surface for headless runs and tests), the frame-step-7 render
// hook and the screenshot writer. A window presents every frame in which
// anything drawn changed (an unchanged frame would show the same pixels);
// offscreen draws only when a screenshot is asked for, with the same drawing
// code, so a shot shows exactly what the window would.
//
// installAdvance() adds frame step 6 for animations and particles; it is
// separate so tests can advance without drawing.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class Engine;
class Renderer;

class RenderSystem {
 public:
  enum class Target { Window, Offscreen };
  // How a window draws: Auto takes the GPU's renderer unless its OpenGL is a
  // software rasteriser, where SDL's software renderer presenting through the
  // window system's framebuffer costs a fraction of the CPU.
  enum class WindowRenderer { Auto, Software, Gpu };
  RenderSystem(Engine& engine, Target target, WindowRenderer choice = WindowRenderer::Auto);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The last constructed one that is still alive.
  static RenderSystem* current();

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  SDL_Window* window() const { return window_; }
  Renderer* renderer() const { return renderer_.get(); }
  // Which way the window draws and presents, and why (also logged).
  const std::string& path() const { return path_; }

  // Draws the current frame now (a window also shows it).
  void drawNow(bool present);
  // Frame step 7 of a window: draws and presents unless nothing changed.
  void presentIfChanged();
  std::uint64_t presentedFrames() const { return presented_; }
  // Wall seconds the last presentIfChanged() spent drawing and presenting.
  double lastDrawSeconds() const { return drawSeconds_; }
  double lastPresentSeconds() const { return presentSeconds_; }
  // The refresh rate of the window's display in Hz; 0 when unknown.
  int refreshRate() const;
  // Draws the current frame and returns its pixels (RGBA32, caller frees).
  SDL_Surface* capture();
  // Draws the current frame and writes it as a PNG; false (logged) on failure.
  bool screenshot(const std::string& pngPath);
  // F11. With a window manager SDL asks it for fullscreen; without one
  // (viaWindowManager false) the window is moved and sized over its display
  // by hand. Leaving puts back the windowed size and place either way: SDL
  // keeps the desktop size as the window's when nobody resizes it back, and
  // the picture would be drawn for a size the window does not have.
  void toggleFullscreen(bool viaWindowManager = true);
  // Window size in screen units (points) into Screen; offscreen keeps Screen.
  void syncScreenSize();

 private:
  bool ensureOffscreen();
  bool openWindow(WindowRenderer choice);
  SDL_Window* makeWindow();
  static int watchWindow(void* self, SDL_Event* ev);
  void freeWhatScenesLeft();

  Engine& engine_;
  Target target_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  std::unique_ptr<Renderer> renderer_;
  std::string error_;
  std::string path_;
  int hook_ = 0;
  bool sdlVideo_ = false;
  bool fullscreenByHand_ = false;
  SDL_Rect windowed_{};  // size and place before fullscreen
  RenderSystem* previous_ = nullptr;
  std::atomic<bool> lost_{false};  // the window's pixels may be gone (exposed, resized)
  std::uint64_t presented_ = 0;
  double drawSeconds_ = 0, presentSeconds_ = 0;
  int sweepAfterLoad_ = -1;  // the load count before the pending load, while one is awaited
};

// Frame step 6 for animations and particles, on game time. Returns the hook id.
int installAdvance(Engine& engine);

}  // namespace eng
