#include "game/frame/scene_ahead.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/image_cache.h"
#include "engine/scene_file/scene_images.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"

namespace game {

std::vector<std::string> labProductImages(const std::string& labScene) {
  std::vector<std::string> names, out;
  for (int p = kLipstick; p <= kNailPolish; ++p) {
    if (!productAvailable(p)) continue;
    const std::string n = std::to_string(p);
    names.insert(names.end(), {"items_selection" + n, "items" + n + "_particles", "bowl" + n});
    out.push_back(resourcePath("backgrounds/bg", p));
  }
  const std::vector<std::string> sets = eng::sceneImagesUnder(labScene, names);
  out.insert(out.end(), sets.begin(), sets.end());
  return out;
}

FollowingScenes followingScenes(int scene, int product) {
  switch (scene) {
    case kSceneMainMenu:
      return {{kSceneSelection, -1}};
    case kSceneSelection:
      return {{kSceneMixingLab, -1}};
    case kSceneMixingLab:
      return {{kSceneMoldColoring, -1}};
    case kSceneMoldColoring:
      return {{sceneAfterMoldColoring(product), -1}};
    case kSceneFridge:
      return {{kScenePacking, -1}};
    case kScenePacking:
      return {{kSceneSelection, -1}};
    case kSceneNailPolish:
      return {{kSceneShop, -1}};
    case kSceneShop:
      return {{kSceneCheckout, -1}};
    case kSceneCheckout:
      return {{kSceneMainMenu, kSceneSelection}};  // home or replay
    case kSceneShelf:
      return {{kSceneSelection, -1}};
    default:
      return {};
  }
}

void prepareFollowingScenes(eng::Engine& engine) {
  // A second in, the scene's own pictures are made and its opening is over.
  constexpr double kAfterSeconds = 1.0;
  // The engine runs a copy of a hook each frame: the state lives apart.
  struct Watch {
    int loads = -1;
    double since = 0;
    bool asked = false;
  };
  engine.addHook(eng::Phase::Advance, [&engine, w = std::make_shared<Watch>()] {
    eng::SceneManager& scenes = engine.scenes();
    if (scenes.loadCount() != w->loads) {
      w->loads = scenes.loadCount();
      w->since = engine.time().realtime;
      w->asked = false;
    }
    if (w->asked || engine.time().realtime - w->since < kAfterSeconds) return;
    w->asked = true;
    for (int next : followingScenes(scenes.current(), Order::get().product).scenes)
      if (next >= 0) scenes.prepare(next);
    // The lab shows the set of the product the child taps, which the
    // selection cannot know before the tap: every open product's set.
    eng::ImageCache& cache = eng::ImageCache::get();
    if (scenes.current() == kSceneSelection && cache.background() &&
        kSceneMixingLab < static_cast<int>(scenes.buildList().size()))
      cache.prepare(labProductImages(scenes.buildList()[kSceneMixingLab]));
  });
}

}  // namespace game
