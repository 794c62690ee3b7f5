#include "app/game_components.h"

#include "engine/scene_file/scene_file.h"

namespace app {

void registerAllComponents() {
  eng::registerBuiltinComponents();
}

}  // namespace app
