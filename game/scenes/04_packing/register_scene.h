#pragma once

namespace game::packing {
// Joins the packing line: its controller, the packs' drag and the kit box to the shared frame.
void registerScene();
}  // namespace game::packing
