/*
 * Fills two shared tables in one call: CollisionScript gets four handlers under the keys 2 to 5,
 * and the component registry gets the controllers and drag components of the five production
 * scenes.
 */
#include "game/scenes/production/register_production.h"

#include "engine/core/registry.h"
#include "game/frame/collision_script.h"
#include "game/scenes/production/s1_drag.h"
#include "game/scenes/production/s1_lipstick.h"
#include "game/scenes/production/s2_mold_colors.h"
#include "game/scenes/production/s3_box_case.h"
#include "game/scenes/production/s3_drag.h"
#include "game/scenes/production/s3_packing.h"
#include "game/scenes/production/s4_drag.h"
#include "game/scenes/production/s4_fridge.h"
#include "game/scenes/production/s4_slot_case.h"
#include "game/scenes/production/s5_drag.h"
#include "game/scenes/production/s5_nailpolish.h"

namespace game {

void registerProduction() {
  CollisionScript::setEntryCase(2, &packingBoxCase);
  CollisionScript::setEntryCase(3, &fridgeSlotCase);
  // Keys 4 and 5 both lead into s5_Nailpolish, one for capping and one for boxing, so that scene
  // takes two keys where packing and the fridge take one each.
  CollisionScript::setEntryCase(4, &s5_Nailpolish::cappingCase);
  CollisionScript::setEntryCase(5, &s5_Nailpolish::boxingCase);
  auto& r = eng::ComponentRegistry::get();
  r.add<s1_Lipstick>();
  r.add<s1_drag>();
  r.add<s2_MoldColors>();
  r.add<s3_Packing>();
  r.add<s3_drag>();
  r.add<s4_Fridge>();
  r.add<s4_drag>();
  r.add<s5_Nailpolish>();
  r.add<s5_drag>();
}

}  // namespace game
