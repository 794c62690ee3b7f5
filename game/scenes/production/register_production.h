#pragma once

namespace game {
// Joins the production scenes to the shared frame: the belt's mold list and,
// as the scenes land, their drop-target cases and components.
void registerProduction();
}  // namespace game
