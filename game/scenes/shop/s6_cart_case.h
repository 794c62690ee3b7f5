#pragma once
// The cart's drop-target case (block 6 of CollisionScript), run for every
// entry into the host "col" after its preamble ("rack items*******", check
// set). A product (tag "items") named "item" and two digits is accepted: its
// drag and collider go, its number (the two digits, not its sprite) is kept
// in CollisionScript::number and appended to s6_Shop::itemNmbr, the success
// feedback plays, and it jumps into "shopItems" and stays there, its pulse
// stopped. A product whose name carries no number, or one more than the
// cart holds, is refused with a log line and can go back to the shelf.
class CollisionScript;
namespace eng {
class GameObject;
}

namespace game {
void shopCartCase(CollisionScript& self, eng::GameObject& entering);
}
