#include "app/game_components.h"

#include "engine/core/registry.h"
#include "engine/scene_file/scene_file.h"
#include "game/frame/tween_helper.h"

namespace app {

void registerAllComponents() {
  eng::registerBuiltinComponents();
  eng::ComponentRegistry::get().add<TweenHelper>();
}

}  // namespace app
