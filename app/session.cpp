#include "app/session.h"

#include <cstdio>
#include <filesystem>

#include "app/app.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/input/interaction.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/app_services.h"
#include "engine/platform/prefs.h"
#include "engine/platform/stderr_hush.h"
#include "engine/platform/texts.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/scene_file/scene_file.h"
#include "engine/start/start_modules.h"
#include "game/frame/scene_ahead.h"
#include "game/menus/ads_test_panel_switch.h"
#include "game/register_game.h"

namespace app {

GameSession::GameSession(const Options& opts) : opts_(opts) {}

// Harmless after an explicit finish(), which returns at once the second time. The members are
// destroyed after this body, when the current Prefs pointer no longer points at prefs_.
GameSession::~GameSession() { finish(); }

// Runs before the log is opened, so failures go straight to stderr.
bool GameSession::readInputs() {
  std::string why;
  if (!opts_.script.empty() && !loadScript(opts_.script, script_, why)) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return false;
  }
  if (!opts_.stateFile.empty() && !loadStartState(opts_.stateFile, state_, why)) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return false;
  }
  return true;
}

bool GameSession::openLog() {
  eng::Log& log = eng::Log::get();
  if (!opts_.logFile.empty()) {
    std::error_code ec;  // a missing folder is made; a failure shows at open
    const auto parent = std::filesystem::path(opts_.logFile).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  }
  if (!opts_.logFile.empty() && !log.openFile(opts_.logFile)) {
    std::fprintf(stderr, "cannot write the log file %s\n", opts_.logFile.c_str());
    return false;
  }
  echoBefore_ = log.echo();
  // A quieter terminal only ever: a caller that silenced the echo keeps it.
  if (echoBefore_ == eng::Log::Echo::All) log.setEcho(terminalEcho(opts_));
  // Set only after the file is open and the old echo is saved. From here on finish() has something
  // to restore, even if startEngine() fails halfway.
  logOpen_ = true;
  return true;
}

bool GameSession::startEngine() {
  eng::Random::get().seed(opts_.seed);
  prefs_ = std::make_unique<eng::Prefs>(opts_.prefsDir.empty() ? eng::Prefs::defaultDir() : opts_.prefsDir);
  eng::Prefs::setCurrent(prefs_.get());
  shelf_ = std::make_unique<game::Shelf>(opts_.prefsDir.empty() ? eng::Prefs::defaultDir() : opts_.prefsDir);
  game::Shelf::setCurrent(shelf_.get());

  eng::AppServices& services = eng::AppServices::get();
  services.reset();
  services.setUrlOpenerEnabled(!opts_.headless && opts_.openUrls);
  services.setNetworkReachable(!opts_.offline);

  eng::registerBuiltinComponents();
  game::registerGame();
  AdsTestPanelSwitch::panelWanted = opts_.adsTestPanel;
  registerScriptComponents();
  engine_ = std::make_unique<eng::Engine>();
  eng::Config config;
  config.assets = assetsDir(opts_);
  config.ads = eng::ads::Settings{opts_.adsFill, opts_.adsDelay, opts_.adsOff, opts_.seed, opts_.offline};
  config.parentalGateSeed = opts_.seed;
  config.rateRun = config.scenes = true;
  config.render = opts_.headless ? eng::RenderSystem::Target::Offscreen : eng::RenderSystem::Target::Window;
  using Choice = eng::RenderSystem::WindowRenderer;
  config.windowRenderer = opts_.renderer == Options::Renderer::Software ? Choice::Software
                          : opts_.renderer == Options::Renderer::Gpu    ? Choice::Gpu
                                                                        : Choice::Auto;
  // In a window pictures are made on worker threads so no frame waits for
  // one; headless runs make them when asked, the same every run.
  config.imagesOnWorkers = !opts_.headless;
  eng::Modules modules = eng::startModules(*engine_, config);
  interaction_ = std::move(modules.interaction);
  render_ = std::move(modules.render);
  // In a window pictures are made on worker threads so no frame waits for
  // one; headless runs make them when asked, the same every run.
  eng::ImageCache::get().setBackground(!opts_.headless);
  if (!opts_.headless) game::prepareFollowingScenes(*engine_);
  if (!modules.ok()) {
    eng::logError(modules.error);
    return false;
  }
  // Sound opens after the window: in the browser, audio opened first left
  // the canvas black and deaf to taps.
  if (!opts_.headless) {
    std::string why;
    std::unique_ptr<eng::AudioBackend> mixer;
    {
      eng::StderrHush hush(!opts_.verbose);  // the driver's own lines; ours follows
      mixer = eng::openMixerAudio(why);
    }
    if (!mixer) eng::logWarning("no sound device (" + why + "): the game plays without sound");
    eng::setAudioBackend(std::move(mixer));
  }
  eng::installAudio(*engine_);
  if (!opts_.script.empty()) {
    driver_ = std::make_unique<ScriptDriver>(*engine_, std::move(script_));
    interaction_->setInputSource([this] { driver_->tick(); });
  } else if (feed_) {
    interaction_->setInputSource([this] { feed_(*engine_); });
  }
  // The grown-ups' texts, in their language, before the first scene shows one.
  eng::Texts& texts = eng::Texts::get();
  texts.load(assetsDir(opts_) + "/texts", "en");
  texts.use(eng::chooseLanguage(opts_.lang, eng::savedLanguage(*prefs_), eng::systemLanguages(), texts));
  // The state comes first: the first scene's start may read it.
  if (!opts_.stateFile.empty()) applyStartState(state_);
  return engine_->scenes().loadNow(opts_.scene);
}

bool GameSession::start() {
  if (!readInputs() || !openLog() || !startEngine()) {
    status_ = 2;
    return false;
  }
  return true;
}

void GameSession::loopEnded(int status) {
  status_ = status;
  if (driver_) {
    // Without a quit request the loop stopped for another reason, such as the time limit, and the
    // driver is told so.
    driver_->runEnded(!engine_->quitRequested(), opts_.maxSeconds);
    // A failing script overrides the loop's status, but a passing one does not clear it: loop 2
    // and script 0 still give 2.
    if (driver_->exitStatus() != 0) status_ = driver_->exitStatus();
  }
}

int GameSession::finish() {
  if (finished_ || !logOpen_) return status_;
  finished_ = true;
  eng::ImageCache::get().setBackground(false);
  eng::Log& log = eng::Log::get();
  log.flush();
  eng::setAudioBackend(nullptr);
  eng::Prefs::setCurrent(nullptr);
  game::Shelf::setCurrent(nullptr);
  log.closeFile();
  log.setEcho(echoBefore_);
  return status_;
}

}  // namespace app
