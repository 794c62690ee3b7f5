/*
 * Puts the engine's picture into a window or an offscreen surface. The constructor sets up the
 * target and a hook on the render phase; for a window the hook calls presentIfChanged(), and for
 * both targets it then frees images that finished scene loads left unused. An offscreen target is
 * drawn only on request, through drawNow(), on which capture() and screenshot() build. When the
 * setup fails, error_ holds the reason and the hook is not added. installAdvance() is separate: it
 * steps the Advancer components in a phase of its own.
 */
#include "engine/render/render_system.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/frame_work.h"
#include "engine/render/image_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"

namespace eng {

namespace {
RenderSystem*& currentSystem() {
  static RenderSystem* s = nullptr;
  return s;
}

// 1200 x 800, or the largest 3:2 that fits the display's usable area.
void initialWindowSize(int& w, int& h) {
  w = 1200;
  h = 800;
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) return;
  // Leaves 40 pixels of height and 5 percent of each side free. A usable area of 1000 x 700 gives
  // k = 660 * 0.95 / 800 = 0.784, so a window of 940 x 626; k never exceeds 1.
  const float k = std::min({1.0f, r.w * 0.95f / w, (r.h - 40) * 0.95f / h});
  w = static_cast<int>(w * k);
  h = w * 2 / 3;
}

// The OpenGL renderer's name when r draws through OpenGL (its context is
// current right after it is made); empty otherwise.
std::string glRendererOf(SDL_Renderer* r) {
#ifdef __EMSCRIPTEN__
  (void)r;
  return {};  // WebGL: the browser picks its own way
#else
  SDL_RendererInfo info;
  // The first six letters are compared so that SDL's OpenGL ES drivers, such as "opengles2", count
  // as well.
  if (!r || SDL_GetRendererInfo(r, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl") return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(0x1F01) : nullptr;  // GL_RENDERER
  return name ? reinterpret_cast<const char*>(name) : "";
#endif
}

bool softwareRasteriser(std::string name) {
  // Lower case first, since drivers write their names in mixed case and the list below is in small
  // letters.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* s : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe"})
    if (name.find(s) != std::string::npos) return true;
  return false;
}

int softwareDriver() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software") return i;
  }
  // SDL_CreateRenderer takes -1 as the first driver that fits, so the result can be passed on even
  // when no software driver is listed.
  return -1;
}

// Collects parents before their children; an inactive object leaves out its whole subtree. Ids are
// kept instead of pointers because a component may be gone by the time its turn comes.
void collectAdvancers(GameObject& obj, std::vector<SlotId>& out) {
  if (!obj.activeSelf()) return;
  for (auto& c : obj.components())
    if (c->isActiveAndEnabled() && dynamic_cast<Advancer*>(c.get())) out.push_back(c->id());
  for (GameObject* ch : obj.children()) collectAdvancers(*ch, out);
}
}  // namespace

RenderSystem* RenderSystem::current() { return currentSystem(); }

RenderSystem::RenderSystem(Engine& engine, Target target, WindowRenderer choice) : engine_(engine), target_(target) {
  // The former system is remembered and put back by the destructor, so systems that overlap must
  // end in the reverse order of their making.
  previous_ = currentSystem();
  currentSystem() = this;
  if (target == Target::Window) {
    if (!openWindow(choice)) return;
    renderer_ = std::make_unique<Renderer>(sdl_);
    // SDL's software renderer draws into the window's own surface, which
    // keeps its pixels from one frame to the next.
    SDL_RendererInfo info;
    renderer_->setKeptFrame(SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
    // There slow ambient motion is shown at half the rate; see Renderer.
    renderer_->setHoldSlowFrames(renderer_->keptFrame());
    syncScreenSize();
    SDL_AddEventWatch(&RenderSystem::watchWindow, this);
  } else if (!ensureOffscreen()) {
    return;
  }
  // Rasterise for the view the first scene will most likely have (3:2, size 3.2).
  const ViewRect v = letterbox(Screen::width, Screen::height, 1.5f);
  // A view of size 3.2 is 6.4 units high: 800 pixels of height give 125 per unit, and a scale of
  // 1.25 against 100 pixels per unit.
  ImageCache::get().setScale(v.h / 6.4f / 100.0f);
  hook_ = engine.addHook(Phase::Render, [this] {
    if (target_ == Target::Window) presentIfChanged();
    freeWhatScenesLeft();
  });
  setScreenshotWriter([this](const std::string& path) { return screenshot(path); });
}

// The hook, the event watch and the screenshot writer hold this object, so they go before what
// they use. The Renderer then goes before the SDL renderer it draws with, and that before its
// surface or window. Each is tested, since the constructor may have stopped early.
RenderSystem::~RenderSystem() {
  if (hook_) engine_.removeHook(hook_);
  if (window_) SDL_DelEventWatch(&RenderSystem::watchWindow, this);
  setScreenshotWriter({});
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (currentSystem() == this) currentSystem() = previous_;
}

SDL_Window* RenderSystem::makeWindow() {
  int w, h;
  initialWindowSize(w, h);
  return SDL_CreateWindow("Cosmetics Workshop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The window and its renderer, by the choice. SDL decides how a software
// renderer presents when video starts, so finding a software rasteriser
// behind OpenGL means starting video again.
bool RenderSystem::openWindow(WindowRenderer choice) {
  // Returns true even if no window could be made: both branches below skip a null window_, and the
  // final test of sdl_ reports the error.
  auto start = [this] {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error_ = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    sdlVideo_ = true;
    window_ = makeWindow();
    return true;
  };
  if (choice == WindowRenderer::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!start()) return false;
  std::string why;
  if (choice != WindowRenderer::Software && window_) {
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // A driver may refuse vertical sync, so a second try goes without it.
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, 0);
    const std::string gl = glRendererOf(sdl_);
    if (choice == WindowRenderer::Auto && softwareRasteriser(gl)) {
      why = " (OpenGL here is " + gl + ", a software rasteriser)";
      SDL_DestroyRenderer(sdl_);
      SDL_DestroyWindow(window_);
      sdl_ = nullptr;
      window_ = nullptr;
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      sdlVideo_ = false;
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      if (!start()) return false;
      // Leads into the branch below, which makes the renderer for the new window.
      choice = WindowRenderer::Software;
    } else if (sdl_) {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(sdl_, &info);
      path_ = std::string("renderer: ") + info.name + (gl.empty() ? "" : " (" + gl + ")");
    }
  }
  if (choice == WindowRenderer::Software && window_) {
    sdl_ = SDL_CreateRenderer(window_, softwareDriver(), 0);
    path_ = "renderer: software, presented through the window system's framebuffer" + why;
  }
  if (!sdl_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  logInfo(path_);
  return true;
}

// Makes the offscreen surface and its renderers, or keeps them while the screen size is unchanged.
// The software renderer is tied to its surface, so a new size replaces all of them. A size of 0 is
// raised to 1, since a surface needs at least a pixel.
bool RenderSystem::ensureOffscreen() {
  const int w = std::max(1, Screen::width), h = std::max(1, Screen::height);
  if (surface_ && surface_->w == w && surface_->h == h) return true;
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  sdl_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!sdl_) {
    error_ = std::string("cannot make the offscreen renderer: ") + SDL_GetError();
    return false;
  }
  renderer_ = std::make_unique<Renderer>(sdl_);
  return true;
}

void RenderSystem::syncScreenSize() {
  if (!window_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A window that reports no size leaves the last one standing, so drawing goes on with usable
  // numbers.
  if (w > 0 && h > 0) Screen::setSize(w, h);
}

// Draws at once, outside the render phase. With present false the frame stays in the renderer,
// where capture() reads it back.
void RenderSystem::drawNow(bool present) {
  if (target_ == Target::Window) {
    syncScreenSize();
  } else if (!ensureOffscreen()) {
    return;
  }
  if (!renderer_) return;
  renderer_->drawFrame(Screen::width, Screen::height);
  if (present && window_) {
    SDL_RenderPresent(sdl_);
    renderer_->invalidate();  // the frame shown is no longer the one presentIfChanged() kept
  }
}

// A resize, an exposure or the like may have spoiled what the window shows, so the next
// presentIfChanged() starts from an invalidated frame. SDL may call a watch from another thread,
// so it only sets a flag.
int RenderSystem::watchWindow(void* self, SDL_Event* ev) {
  if (ev->type == SDL_WINDOWEVENT && ev->window.event != SDL_WINDOWEVENT_MOVED &&
      ev->window.event != SDL_WINDOWEVENT_ENTER && ev->window.event != SDL_WINDOWEVENT_LEAVE)
    static_cast<RenderSystem*>(self)->lost_ = true;
  return 0;
}

// A scene load comes at the end of this frame: what is asked for from now on
// (the new scene's objects waking and starting, the survivors drawing in the
// next frame) is in use; the rest goes after that next frame.
void RenderSystem::freeWhatScenesLeft() {
  ImageCache& cache = ImageCache::get();
  // sweepAfterLoad_ is -1 when idle, otherwise the load count noted when a load was pending. Noted
  // at 3, the sweep waits until the count differs, by which time the new scene's first frame is
  // drawn. It is tested before the next part so that another pending load can begin its own round
  // in the same call.
  if (sweepAfterLoad_ >= 0 && engine_.scenes().loadCount() != sweepAfterLoad_) {
    cache.sweepUnused();
    sweepAfterLoad_ = -1;
  }
  if (engine_.scenes().hasPending() && sweepAfterLoad_ < 0) {
    cache.beginUse();
    sweepAfterLoad_ = engine_.scenes().loadCount();
  }
}

// Returns 0 when the rate is not known, as for an offscreen target.
int RenderSystem::refreshRate() const {
  SDL_DisplayMode mode;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void RenderSystem::presentIfChanged() {
  syncScreenSize();
  if (!renderer_) return;
  // Reads and clears the flag in one step, so an event that arrives during the drawing stays for
  // the next frame.
  if (lost_.exchange(false)) renderer_->invalidate();
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  const bool drawn = renderer_->drawFrame(Screen::width, Screen::height, true);
  // Sends the queued drawing off now, so its time counts towards drawSeconds_ and not
  // presentSeconds_.
  if (drawn) SDL_RenderFlush(sdl_);
  const auto t1 = Clock::now();
  if (drawn) {
    // A kept frame shows only the rectangles drawn.
    const auto& rects = renderer_->drawnRects();
    if (renderer_->keptFrame())
      SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    else
      SDL_RenderPresent(sdl_);
    ++presented_;
  }
  drawSeconds_ = std::chrono::duration<double>(t1 - t0).count();
  presentSeconds_ = std::chrono::duration<double>(Clock::now() - t1).count();
  // One image of an object woken hidden, in the time after the frame is shown.
  ImageCache::get().loadLater();
}

// The caller owns the surface returned, and has to free it; nullptr means that there is no
// renderer or that the pixels could not be read.
SDL_Surface* RenderSystem::capture() {
  ImageCache::get().finishBackground();  // a screenshot shows every picture
  drawNow(false);
  if (!sdl_) return nullptr;
  int w = 0, h = 0;
  // The output size, not Screen's: on a high-density display a window has more pixels than its
  // size in window units.
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (s && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool RenderSystem::screenshot(const std::string& path) {
  ++FrameWork::get().shots;
  SDL_Surface* s = capture();
  const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
  // Without an SDL renderer the cause lies in the setup, so error_ is reported in place of SDL's
  // latest message.
  if (!ok) logError("screenshot " + path + " not written: " + (sdl_ ? SDL_GetError() : error_));
  if (s) SDL_FreeSurface(s);
  return ok;
}

void RenderSystem::toggleFullscreen(bool viaWindowManager) {
  if (!window_) return;
  // Fullscreen made by hand is just a borderless window as large as the display, which SDL's flags
  // do not show; hence the separate flag.
  const bool fs = fullscreenByHand_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!fs) {
    // Remembered before anything changes, so that the next toggle can restore the window's place
    // and size.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    if (viaWindowManager) {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      SDL_Rect d;
      // The index is negative when SDL cannot tell the display, and the first one is taken then. A
      // failure here leaves the window as it was.
      if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &d) != 0) return;
      fullscreenByHand_ = true;
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, d.x, d.y);
      SDL_SetWindowSize(window_, d.w, d.h);
    }
    return;
  }
  // SDL's own fullscreen is ended only where it was used; the border and the old size come back
  // for both kinds.
  if (!fullscreenByHand_) SDL_SetWindowFullscreen(window_, 0);
  fullscreenByHand_ = false;
  SDL_SetWindowBordered(window_, SDL_TRUE);
  if (windowed_.w > 0 && windowed_.h > 0) {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
}

// Steps the active Advancer components once per frame. The list is complete before the first one
// runs, so components added meanwhile start in the next frame, and each id is looked up afresh
// because an earlier advance() may have removed its component.
int installAdvance(Engine& engine) {
  return engine.addHook(Phase::Advance, [&engine] {
    std::vector<SlotId> ids;
    for (GameObject* root : engine.roots()) collectAdvancers(*root, ids);
    const double dt = engine.time().deltaTime;
    for (SlotId id : ids) {
      Component* c = engine.component(id);
      if (!c || !c->isActiveAndEnabled()) continue;  // gone or switched off by an earlier one
      auto* a = dynamic_cast<Advancer*>(c);
      engine.guard(&c->gameObject(), "advance", [&] { a->advance(dt); });
    }
  });
}

}  // namespace eng
