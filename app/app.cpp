#include "app/app.h"

#include <filesystem>
#include <memory>

#include "app/loops.h"
#include "app/script.h"
#include "app/start_state.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/open_url.h"
#include "engine/platform/parental_gate/parental_gate.h"
#include "engine/input/interaction.h"
#include "engine/platform/app_services.h"
#include "engine/platform/prefs.h"
#include "engine/platform/stderr_hush.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/menus/ads_test_panel_switch.h"
#include "game/register_game.h"

namespace app {

std::string assetsDir(const Options& opts) {
  return opts.assetsDir.empty() ? std::string(CW_SOURCE_DIR) + "/assets" : opts.assetsDir;
}

eng::Log::Echo terminalEcho(const Options& opts) {
  return opts.headless || opts.verbose ? eng::Log::Echo::All : eng::Log::Echo::Problems;
}

namespace {
// The state comes first: the first scene's start may read it.
bool startFirstScene(eng::Engine& engine, const Options& opts, const StartState& state) {
  if (!opts.stateFile.empty()) applyStartState(state);
  return engine.scenes().loadNow(opts.scene);
}
}  // namespace

int runGame(const Options& opts) {
  Script script;
  if (!opts.script.empty()) {
    std::string why;
    if (!loadScript(opts.script, script, why)) {
      std::fprintf(stderr, "%s\n", why.c_str());
      return 2;
    }
  }
  StartState state;
  if (!opts.stateFile.empty()) {
    std::string why;
    if (!loadStartState(opts.stateFile, state, why)) {
      std::fprintf(stderr, "%s\n", why.c_str());
      return 2;
    }
  }
  eng::Log& log = eng::Log::get();
  if (!opts.logFile.empty()) {
    std::error_code ec;  // a missing folder is made; a failure shows at open
    const auto parent = std::filesystem::path(opts.logFile).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  }
  if (!opts.logFile.empty() && !log.openFile(opts.logFile)) {
    std::fprintf(stderr, "cannot write the log file %s\n", opts.logFile.c_str());
    return 2;
  }
  const eng::Log::Echo echoBefore = log.echo();
  // A quieter terminal only ever: a caller that silenced the echo keeps it.
  if (echoBefore == eng::Log::Echo::All) log.setEcho(terminalEcho(opts));
  eng::Random::get().seed(opts.seed);
  auto prefs = std::make_unique<eng::Prefs>(opts.prefsDir.empty() ? eng::Prefs::defaultDir() : opts.prefsDir);
  eng::Prefs::setCurrent(prefs.get());

  eng::AppServices& services = eng::AppServices::get();
  services.reset();
  services.setUrlOpenerEnabled(!opts.headless && opts.openUrls);
  services.setNetworkReachable(!opts.offline);

  eng::registerBuiltinComponents();
  game::registerGame();
  AdsTestPanelSwitch::panelWanted = opts.adsTestPanel;
  registerScriptComponents();
  eng::Engine engine;
  eng::installTweens(engine);
  eng::ads::install(engine, {opts.adsFill, opts.adsDelay, opts.adsOff, opts.seed, opts.offline});
  eng::installParentalGate(engine, opts.seed);
  eng::RatePopup::get().startRun();
  auto interaction = eng::installInteraction(engine);
  std::unique_ptr<ScriptDriver> driver;
  if (!opts.script.empty()) {
    driver = std::make_unique<ScriptDriver>(engine, std::move(script));
    interaction->setInputSource([&driver] { driver->tick(); });
  }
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
    std::unique_ptr<eng::AudioBackend> mixer;
    {
      eng::StderrHush hush(!opts.verbose);  // the driver's own lines; ours follows
      mixer = eng::openMixerAudio(why);
    }
    if (!mixer) eng::logWarning("no sound device (" + why + "): the game plays without sound");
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
  } else if (!startFirstScene(engine, opts, state)) {
    status = 2;
  } else {
    status = opts.headless ? runHeadless(engine, opts) : runWindowed(engine, opts);
    if (driver) {
      driver->runEnded(!engine.quitRequested(), opts.maxSeconds);
      if (driver->exitStatus() != 0) status = driver->exitStatus();
    }
  }
  log.flush();
  eng::setAudioBackend(nullptr);
  eng::Prefs::setCurrent(nullptr);
  log.closeFile();
  log.setEcho(echoBefore);
  return status;
}

}  // namespace app
