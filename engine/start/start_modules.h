#pragma once
// The one start-up of the engine's modules, in the order they depend on:
// tweens, ads, the parental gate, the rate popup's run, input, the image and
// audio roots, drawing, animations, audio and the scene loader. The game, its
// benchmarks and its tests all start through here and differ only in the
// Config. It sits above every other engine folder, so none of them includes it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/interaction.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/render/render_system.h"

namespace eng {

class Engine;

struct Config {
  std::string assets;  // root of images, audio/ and scenes/; empty leaves the roots alone
  bool tweens = true;
  std::optional<ads::Settings> ads = ads::Settings{};  // nullopt: no ad module
  std::optional<std::uint64_t> parentalGateSeed;       // the gate with this seed
  bool rateRun = false;                                // counts a run for the rate popup
  bool interaction = true;
  std::optional<RenderSystem::Target> render;                                        // no drawing when left out
  RenderSystem::WindowRenderer windowRenderer = RenderSystem::WindowRenderer::Auto;  // a window's path
  bool imagesOnWorkers = false;                                                      // pictures made on worker threads
  bool advance = true;                                                               // animations and particles
  bool audio = false;
  bool scenes = false;  // the scene loader over assets + "/scenes"
};

struct Modules {
  std::unique_ptr<Interaction> interaction;
  std::unique_ptr<RenderSystem> render;
  std::string error;  // why drawing or the scene loader could not start
  bool ok() const { return error.empty(); }
};

Modules startModules(Engine& engine, const Config& config);

// The engine's process-wide state as a fresh process has it: no current
// prefs, app services and input reset. For tests and repeated runs.
void resetProcessState();

}  // namespace eng
