#include "app/app.h"

#include <memory>

#include "app/game_components.h"
#include "app/loops.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/platform/prefs.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/scene_file/scene_file.h"

namespace app {

std::string assetsDir(const Options& opts) {
  return opts.assetsDir.empty() ? std::string(CW_SOURCE_DIR) + "/assets" : opts.assetsDir;
}

int runGame(const Options& opts) {
  eng::Log& log = eng::Log::get();
  if (!opts.logFile.empty() && !log.openFile(opts.logFile)) {
    std::fprintf(stderr, "cannot write the log file %s\n", opts.logFile.c_str());
    return 2;
  }
  eng::Random::get().seed(opts.seed);
  auto prefs = std::make_unique<eng::Prefs>(opts.prefsDir.empty() ? eng::Prefs::defaultDir() : opts.prefsDir);
  eng::Prefs::setCurrent(prefs.get());

  registerAllComponents();
  eng::Engine engine;
  std::string err;
  int status = 0;
  // Presentation comes before the first scene so images rasterise and music
  // starts on the real target.
  eng::ImageCache::get().setRoot(assetsDir(opts));
  eng::setAudioFolder(assetsDir(opts) + "/audio");
  eng::RenderSystem render(engine, opts.headless ? eng::RenderSystem::Target::Offscreen
                                                 : eng::RenderSystem::Target::Window);
  if (!opts.headless) {
    std::string why;
    auto mixer = eng::openMixerAudio(why);
    if (!mixer) eng::logInfo("no sound device (" + why + "): sounds are only recorded");
    eng::setAudioBackend(std::move(mixer));
  }
  eng::installAdvance(engine);
  eng::installAudio(engine);
  if (!render.ok()) {
    eng::logError(render.error());
    status = 2;
  } else if (!eng::installScenes(engine, assetsDir(opts) + "/scenes", err)) {
    eng::logError(err);
    status = 2;
  } else if (!engine.scenes().loadNow(opts.scene)) {
    status = 2;
  } else {
    status = opts.headless ? runHeadless(engine, opts) : runWindowed(engine, opts);
  }
  log.flush();
  eng::setAudioBackend(nullptr);
  eng::Prefs::setCurrent(nullptr);
  log.closeFile();
  return status;
}

}  // namespace app
