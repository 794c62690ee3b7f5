#pragma once

namespace game::checkout {
// Joins the checkout to the shared frame: its components and the bag's
// drop-target case.
void registerScene();
}  // namespace game::checkout
