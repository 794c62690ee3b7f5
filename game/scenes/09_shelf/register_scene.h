#pragma once

namespace game::shelf {
// Joins the shelf screen to the shared frame: its components.
void registerScene();
}  // namespace game::shelf
