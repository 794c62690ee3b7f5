// The browser's entry: the same session as the desktop, but the frame loop
// is handed to the browser (one frame per animation frame) instead of
// blocking, and the canvas is kept at 3:2 inside the page (web_canvas.cpp).
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/session.h"
#include "app/web/web_canvas.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/texts.h"
#include "engine/render/render_system.h"
#include "engine/render/screenshot.h"

namespace {
constexpr double kMaxFrameTime = 1.0 / 3.0;

struct WebRun {
  app::GameSession session;
  double last = 0.0;
  bool hidden = false;
  bool drawn = false;
  explicit WebRun(const app::Options& o) : session(o) {}
};

// The browser's languages, most wanted first (navigator.languages), for the
// grown-ups' texts.
std::vector<std::string> browserLanguages() {
  char list[512] = {};
  EM_ASM(
      {
        var l = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
        stringToUTF8(l.join(","), $0, $1);
      },
      list, sizeof list);
  std::vector<std::string> out;
  std::string one;
  for (const char* c = list;; ++c) {
    if (*c == ',' || *c == '\0') {
      if (!one.empty()) out.push_back(one);
      one.clear();
      if (*c == '\0') break;
    } else {
      one += *c;
    }
  }
  return out;
}

// The page hears how the game ended (tests wait for it).
int reportEnd(int status) {
  std::printf("the game ended with status %d\n", status);
  std::fflush(stdout);
  EM_ASM(
      {
        if (Module.onGameEnded) Module.onGameEnded($0);
      },
      status);
  return status;
}

void stop(WebRun* run, int status) {
  emscripten_cancel_main_loop();
  const app::Options& opts = run->session.options();
  run->session.loopEnded(status);
  if (!opts.shot.empty()) eng::writeScreenshot(opts.shot);
  reportEnd(run->session.finish());
  delete run;
}

void frame(void* arg) {
  auto* run = static_cast<WebRun*>(arg);
  eng::Engine& engine = run->session.engine();
  eng::RenderSystem* render = eng::RenderSystem::current();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (ev.type == SDL_WINDOWEVENT) {
      const bool nowHidden =
          ev.window.event == SDL_WINDOWEVENT_HIDDEN || (ev.window.event != SDL_WINDOWEVENT_SHOWN && run->hidden);
      if (nowHidden != run->hidden) {
        run->hidden = nowHidden;
        if (nowHidden)
          eng::audio().pauseAll();
        else
          eng::audio().resumeAll();
        run->last = 0.0;  // the time away does not count
      }
    }
    eng::Input::get().feedSdlEvent(ev);
  }
  const double now = emscripten_get_now() / 1000.0;
  const double dt = std::min(run->last > 0.0 ? now - run->last : 1.0 / 60.0, kMaxFrameTime);
  run->last = now;
  if (render && render->window()) app::fitCanvas(render->window());
  if (render) render->syncScreenSize();
  engine.frame(dt);
  // For the page's measurements: when the first frame was drawn, and frames so far.
  if (!run->drawn) {
    run->drawn = true;
    EM_ASM({ window.cwFirstFrameAt = performance.now(); });
  }
  EM_ASM({ window.cwFrames = (window.cwFrames || 0) + 1; });
  const double maxSeconds = run->session.options().maxSeconds;
  if (engine.quitRequested() || (maxSeconds >= 0 && engine.time().realtime >= maxSeconds)) stop(run, 0);
}
}  // namespace

int main(int argc, char** argv) {
  // The page's console shows each line as it comes, not when a buffer fills.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options opts;
  std::string error;
  if (!app::parseOptions(args, opts, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return reportEnd(2);
  }
  // The page's data file holds the assets at the root of the file system.
  if (opts.assetsDir.empty()) opts.assetsDir = "/assets";
  eng::setSystemLanguages(browserLanguages());
  auto* run = new WebRun(opts);
  if (!run->session.start()) {
    const int status = reportEnd(run->session.finish());
    delete run;
    return status;
  }
  emscripten_set_main_loop_arg(frame, run, 0, 0);
  return 0;
}
