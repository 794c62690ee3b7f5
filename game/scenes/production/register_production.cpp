#include "game/scenes/production/register_production.h"

#include "engine/core/registry.h"
#include "game/frame/collision_script.h"
#include "game/scenes/production/s1_drag.h"
#include "game/scenes/production/s1_lipstick.h"

namespace game {

void registerProduction() {
  CollisionScript::moldNumber = &s1_Lipstick::moldNumber;
  auto& r = eng::ComponentRegistry::get();
  r.add<s1_Lipstick>();
  r.add<s1_drag>();
}

}  // namespace game
