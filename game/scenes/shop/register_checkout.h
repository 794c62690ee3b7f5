#pragma once

namespace game {
// Joins the checkout to the shared frame: its components and the bag's
// drop-target case.
void registerCheckout();
}  // namespace game
