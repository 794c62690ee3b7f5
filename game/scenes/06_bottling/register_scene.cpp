/*
 * Registers what the bottling scene adds to the shared frame: two drop-target uses and two
 * component types. Both uses name the controller "s5_Nailpolish", so the host test tells them
 * apart, by the tag "caps" for capping and by the object name "boxCol" for boxing. The enter
 * lambdas hold little logic of their own and hand over to static functions of BottlingLine.
 */
#include "game/scenes/06_bottling/register_scene.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/frame/drop_target.h"
#include "game/frame/order.h"
#include "game/scenes/06_bottling/bottling_drag.h"
#include "game/scenes/06_bottling/bottling_line.h"

namespace game::bottling {

void registerScene() {
  // Capping sits on the cap (tag "caps"), boxing on "boxCol"; both log at every entry, boxing re-arms check.
  DropTarget::addUse({.name = "capping",
                      .controller = "s5_Nailpolish",
                      .host = [](const eng::GameObject& o) { return o.compareTag("caps"); },
                      .enter =
                          [](DropTarget& self, eng::GameObject& entering) {
                            eng::Log::get().info("crack1*******");
                            BottlingLine::cappingCase(self, entering);
                          }});
  DropTarget::addUse({.name = "boxing",
                      .controller = "s5_Nailpolish",
                      .host = [](const eng::GameObject& o) { return o.name() == "boxCol"; },
                      .enter =
                          [](DropTarget& self, eng::GameObject& entering) {
                            eng::Log::get().info("crack1*******");
                            // Set before the case runs, so boxingCase starts with check true even
                            // when an earlier entry cleared it.
                            self.check = true;
                            BottlingLine::boxingCase(self, entering);
                          }});
  auto& r = eng::ComponentRegistry::get();
  r.add<BottlingLine>();
  r.add<BottlingDrag>();
}

}  // namespace game::bottling
