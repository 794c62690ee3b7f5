#include "game/frame/scene_ahead.h"

#include "engine/core/engine.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"

namespace game {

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
  engine.addHook(eng::Phase::Advance, [&engine, loads = -1, since = 0.0, asked = false]() mutable {
    eng::SceneManager& scenes = engine.scenes();
    if (scenes.loadCount() != loads) {
      loads = scenes.loadCount();
      since = engine.time().realtime;
      asked = false;
    }
    if (asked || engine.time().realtime - since < kAfterSeconds) return;
    asked = true;
    for (int next : followingScenes(scenes.current(), Order::get().product).scenes)
      if (next >= 0) scenes.prepare(next);
  });
}

}  // namespace game
