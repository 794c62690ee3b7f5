#include "app/app.h"

#include <memory>

#include "app/game_components.h"
#include "app/loops.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/open_url.h"
#include "engine/platform/prefs.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/render/camera.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"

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
  eng::installTweens(engine);
  eng::ads::install(engine, {opts.adsFill, opts.adsDelay, opts.adsOff, opts.seed});
  eng::RatePopup::get().startRun();
  eng::UrlOpener::get().setLaunch(!opts.headless);  // headless runs only record the URLs
  std::string err;
  int status = 0;
  if (!eng::installScenes(engine, assetsDir(opts) + "/scenes", err)) {
    eng::logError(err);
    status = 2;
  } else if (!engine.scenes().loadNow(opts.scene)) {
    status = 2;
  } else {
    status = opts.headless ? runHeadless(engine, opts) : runWindowed(engine, opts);
  }
  log.flush();
  eng::Prefs::setCurrent(nullptr);
  log.closeFile();
  return status;
}

}  // namespace app
