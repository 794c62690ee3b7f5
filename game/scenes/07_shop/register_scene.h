#pragma once

namespace game::shop {
// Joins the shop to the shared frame: its controller, drag and the cart case.
void registerScene();
}  // namespace game::shop
