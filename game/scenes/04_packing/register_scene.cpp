/*
 * Joins the packing scene to the shared frame: a drop-target use for the object "boxCol", which
 * passes whatever enters to packingBoxCase, and the two components, the controller and the drag.
 */
#include "game/scenes/04_packing/register_scene.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/frame/drop_target.h"
#include "game/frame/order.h"
#include "game/scenes/04_packing/packing_box_target.h"
#include "game/scenes/04_packing/packing_drag.h"
#include "game/scenes/04_packing/packing_line.h"

namespace game::packing {

void registerScene() {
  // The kit box: check is re-armed at every entry.
  DropTarget::addUse({.name = "packing box",
                      .controller = "s3_Packing",
                      .host = [](const eng::GameObject& o) { return o.name() == "boxCol"; },
                      .enter =
                          [](DropTarget& self, eng::GameObject& entering) {
                            // The feedback plays only while check is true and then clears it, so
                            // without this line later packs would go in silently.
                            self.check = true;
                            packingBoxCase(self, entering);
                          }});
  auto& r = eng::ComponentRegistry::get();
  r.add<PackingLine>();
  r.add<PackingDrag>();
}

}  // namespace game::packing
