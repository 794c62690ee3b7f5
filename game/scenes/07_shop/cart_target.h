#pragma once
// The cart's drop-target case, run for every entry into the host "col" after
// its preamble ("rack items*******", check set). A product (tag "items")
// named "item" and two digits is accepted: its drag and collider go, its
// number (the two digits, not its sprite) is kept in
// game::Order::get().lastCartItem and appended to game::Order::get().cart,
// the success feedback plays, and it jumps into "shopItems" onto the next
// free place of the cart (cartSlot), shrinking to the cart's size, its pulse
// stopped. A product whose name carries no number, or one more than the cart
// holds, is refused with a log line and can go back to the shelf.
#include <glm/glm.hpp>

class DropTarget;
namespace eng {
class GameObject;
}  // namespace eng

namespace game {
void shopCartCase(DropTarget& self, eng::GameObject& entering);

// Where the k-th product (0-based, 0 .. ShopFloor::kCartSize - 1) stands in
// "shopItems", and the scale it has there: two low in the basket, three
// above them, side by side, so every product in the cart stays in view.
struct CartSlot {
  glm::vec3 at;
  float scale;
};
CartSlot cartSlot(int k);
}  // namespace game
