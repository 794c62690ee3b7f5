/*
 * Runs the game in a window until a quit is requested or the time limit is reached. Each round
 * drains the SDL events, steps the engine by the measured time, records figures if asked, and
 * waits for the pacer. While the window is hidden a round only handles events. The screenshot and
 * the frame figures are written after the loop.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "app/frame_pacer.h"
#include "app/frame_stats.h"
#include "app/loops.h"
#include "app/shot_file.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/window_manager.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screenshot.h"

namespace app {

namespace {
// A longer gap is cut to this: after a stall of 2 s the game moves on by a third of a second.
constexpr double kMaxFrameTime = 1.0 / 3.0;

// Minimised or in the background: time stands still and sound pauses.
bool hiddenBy(const SDL_Event& ev, bool hidden) {
  if (ev.type == SDL_APP_WILLENTERBACKGROUND || ev.type == SDL_APP_DIDENTERBACKGROUND) return true;
  if (ev.type == SDL_APP_WILLENTERFOREGROUND || ev.type == SDL_APP_DIDENTERFOREGROUND) return false;
  if (ev.type == SDL_WINDOWEVENT) {
    if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED || ev.window.event == SDL_WINDOWEVENT_HIDDEN) return true;
    if (ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
        ev.window.event == SDL_WINDOWEVENT_MAXIMIZED)
      return false;
  }
  // An event that says nothing about visibility keeps the present state.
  return hidden;
}
}  // namespace

// Returns 2 without a window and 0 otherwise; a failed screenshot or figures file is logged but
// does not change the status.
int runWindowed(eng::Engine& engine, const Options& opts) {
  eng::RenderSystem* render = eng::RenderSystem::current();
  if (!render || !render->window()) {
    eng::logError("cannot open a window: no window was made");
    return 2;
  }
  bool hidden = false;
  auto last = std::chrono::steady_clock::now();
  FramePacer pacer;
  FrameStats stats;
  stats.setPath(render->path());
  const bool measure = !opts.frameStats.empty();
  while (!engine.quitRequested()) {
    FrameStats::Frame f;
    f.start = std::chrono::steady_clock::now();
    f.scene = engine.scenes().current();
    // The load and presented counts are taken before the events and the step, to be compared with
    // their values afterwards.
    f.loads = engine.scenes().loadCount();
    const auto shown = render->presentedFrames();
    const eng::FrameWork workBefore = eng::FrameWork::get();
    pacer.beginFrame(f.start);
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      // The loop tests the request only at its top, so the rest of this round still runs.
      if (ev.type == SDL_QUIT) engine.requestQuit();
      // Holding the key sends repeats, which would flip the mode back and forth.
      if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat)
        render->toggleFullscreen(eng::windowManagerPresent(render->window()));
      const bool nowHidden = hiddenBy(ev, hidden);
      // Acts on a change only, so several hiding events in a row pause the sound once.
      if (nowHidden != hidden) {
        hidden = nowHidden;
        if (hidden)
          eng::audio().pauseAll();
        else
          eng::audio().resumeAll();
        last = std::chrono::steady_clock::now();  // the time away does not count
      }
      eng::Input::get().feedSdlEvent(ev);
    }
    if (hidden) {
      // With nullptr the event stays queued for the poll above; the wait ends early when one
      // arrives.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    render->syncScreenSize();
    auto now = std::chrono::steady_clock::now();
    double dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameTime);
    last = now;
    engine.frame(dt);  // frame step 7 draws and presents
    if (measure) {
      f.end = std::chrono::steady_clock::now();
      f.cpu = FrameStats::processCpu();
      f.pending = engine.scenes().hasPending();
      f.press = eng::Input::get().buttonDown();
      f.release = eng::Input::get().buttonUp();
      // Set only if this frame loaded something, or an older load's time would be counted again.
      if (engine.scenes().loadCount() != f.loads) f.loadSeconds = engine.scenes().lastLoadSeconds();
      f.work = FrameStats::workSince(workBefore);
      f.presented = render->presentedFrames() != shown;
      f.drawSeconds = render->lastDrawSeconds();
      f.presentSeconds = render->lastPresentSeconds();
      stats.add(f);
    }
    // A negative limit means none. The test follows the step, so a limit of 0 still gives one
    // frame.
    if (opts.maxSeconds >= 0 && engine.time().realtime >= opts.maxSeconds) break;
    pacer.setRefreshRate(render->refreshRate());
    pacer.waitForNextFrame();
  }
  if (!opts.shot.empty()) writeShot(opts.shot);
  if (measure && !stats.write(opts.frameStats)) eng::logError("frame stats not written to " + opts.frameStats);
  return 0;
}

}  // namespace app
