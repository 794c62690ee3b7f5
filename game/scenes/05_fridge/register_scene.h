#pragma once

namespace game::fridge {
// Joins the fridge: its controller, the molds' drag and the slots to the shared frame.
void registerScene();
}  // namespace game::fridge
