#include "game/scenes/production/register_production.h"

#include "engine/core/registry.h"
#include "game/frame/collision_script.h"
#include "game/scenes/production/s1_drag.h"
#include "game/scenes/production/s1_lipstick.h"
#include "game/scenes/production/s2_mold_colors.h"

namespace game {

void registerProduction() {
  CollisionScript::moldNumber = &s1_Lipstick::moldNumber;
  auto& r = eng::ComponentRegistry::get();
  r.add<s1_Lipstick>();
  r.add<s1_drag>();
  r.add<s2_MoldColors>();
}

}  // namespace game
