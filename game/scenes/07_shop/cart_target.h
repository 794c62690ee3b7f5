#pragma once
#include "game/frame/order.h"
// The cart's drop-target case, run for every
#include "game/frame/order.h"
// entry into the host "col" after its preamble ("rack items*******", check
#include "game/frame/order.h"
// set). A product (tag "items") named "item" and two digits is accepted: its
#include "game/frame/order.h"
// drag and collider go, its number (the two digits, not its sprite) is kept
#include "game/frame/order.h"
// in game::Order::get().lastCartItem and appended to game::Order::get().cart, the success
#include "game/frame/order.h"
// feedback plays, and it jumps into "shopItems" and stays there, its pulse
#include "game/frame/order.h"
// stopped. A product whose name carries no number, or one more than the
#include "game/frame/order.h"
// cart holds, is refused with a log line and can go back to the shelf.
#include "game/frame/order.h"
class DropTarget;
#include "game/frame/order.h"
namespace eng {
#include "game/frame/order.h"
class GameObject;
#include "game/frame/order.h"
}  // namespace eng
#include "game/frame/order.h"

#include "game/frame/order.h"
namespace game {
#include "game/frame/order.h"
void shopCartCase(DropTarget& self, eng::GameObject& entering);
#include "game/frame/order.h"
}  // namespace game
#include "game/frame/order.h"
