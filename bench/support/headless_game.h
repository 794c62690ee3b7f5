#pragma once
// The game's engine as a headless run sets it up, for the scene benchmarks:
// offscreen software drawing at 1440x960, recorded sound, in-memory prefs and
// the game's build list. A failure to set up is left in `error`.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/interaction.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene_file/scene_file.h"
#include "engine/start/start_modules.h"
#include "game/register_game.h"

namespace bench_support {

inline constexpr double kFrame = 1.0 / 60;
inline const std::string kAssets = std::string(CW_SOURCE_DIR) + "/assets";

struct HeadlessGame {
  eng::Prefs prefs;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::Interaction> interaction;
  std::unique_ptr<eng::RenderSystem> render;
  std::string error;

  HeadlessGame() {
    eng::Log::get().setEcho(false);
    eng::Prefs::setCurrent(&prefs);
    eng::setAudioBackend(std::make_unique<eng::RecordingAudio>());
    eng::Screen::setSize(1440, 960);
    eng::registerBuiltinComponents();
    game::registerGame();
    engine = std::make_unique<eng::Engine>();
    eng::Config config;
    config.assets = kAssets;
    config.render = eng::RenderSystem::Target::Offscreen;
    config.audio = config.scenes = true;
    eng::Modules m = eng::startModules(*engine, config);
    interaction = std::move(m.interaction);
    render = std::move(m.render);
    error = m.error;
  }
  ~HeadlessGame() {
    interaction.reset();
    render.reset();
    engine.reset();
    eng::setAudioBackend(nullptr);
    eng::Prefs::setCurrent(nullptr);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  void run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) engine->frame(kFrame);
  }
  // One software-rendered frame, drawn through to the pixels.
  void drawFrame() {
    render->drawNow(false);
    SDL_RenderFlush(render->renderer()->sdl());
  }
};

}  // namespace bench_support
