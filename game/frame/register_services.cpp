#include "game/frame/register_services.h"

#include "engine/core/registry.h"
#include "game/frame/tap_button.h"

namespace game {

void registerFrameServices() {
  auto& r = eng::ComponentRegistry::get();
  r.add<TapButton>();
}

}  // namespace game
