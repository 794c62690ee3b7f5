#pragma once

namespace game::colouring {
// Joins mold colouring: its controller to the shared frame.
void registerScene();
}  // namespace game::colouring
