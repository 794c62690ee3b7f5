#include "game/scenes/production/register_production.h"

#include "game/frame/collision_script.h"
#include "game/scenes/production/s1_lipstick.h"

namespace game {

void registerProduction() { CollisionScript::moldNumber = &s1_Lipstick::moldNumber; }

}  // namespace game
