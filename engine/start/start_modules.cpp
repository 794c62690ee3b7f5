/*
 * Starts the modules that a Config selects, in a fixed order, and returns the input and drawing
 * modules in Modules for the caller to own. A renderer that failed ends the start before the scene
 * loader is installed, with its error passed on.
 */
#include "engine/start/start_modules.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/app_services.h"
#include "engine/platform/parental_gate/parental_gate.h"
#include "engine/platform/prefs.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/render/image_cache.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"

namespace eng {

Modules startModules(Engine& engine, const Config& config) {
  Modules m;
  if (config.tweens) installTweens(engine);
  if (config.ads) ads::install(engine, *config.ads);
  if (config.parentalGateSeed) installParentalGate(engine, *config.parentalGateSeed);
  if (config.rateRun) RatePopup::get().startRun();
  if (config.interaction) m.interaction = installInteraction(engine);
  // The roots come before drawing, so images rasterise on the real target.
  if (!config.assets.empty()) {
    ImageCache::get().setRoot(config.assets);
    setAudioFolder(config.assets + "/audio");
  }
  if (config.render) m.render = std::make_unique<RenderSystem>(engine, *config.render, config.windowRenderer);
  if (config.imagesOnWorkers) ImageCache::get().setBackground(true);
  if (config.advance) installAdvance(engine);
  if (config.audio) installAudio(engine);
  // The modules above stay installed when drawing fails; only the scene loader is left out.
  if (m.render && !m.render->ok()) {
    m.error = m.render->error();
    return m;
  }
  // The returned flag can be dropped, as a failure also fills m.error, which makes Modules::ok()
  // false.
  if (config.scenes) installScenes(engine, config.assets + "/scenes", m.error);
  return m;
}

void resetProcessState() {
  Prefs::setCurrent(nullptr);
  AppServices::get().reset();
  Input::get().reset();
}

}  // namespace eng
