#pragma once

namespace game::mixing {
// Joins the mixing lab: its controller and the molds' and ingredients' drag to the shared frame.
void registerScene();
}  // namespace game::mixing
