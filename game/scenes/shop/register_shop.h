#pragma once

namespace game {
// Joins the shop to the shared frame: its controller, drag and the cart case.
void registerShop();
}  // namespace game
