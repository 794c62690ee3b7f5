#pragma once
// The shopping bag's drop-target case (block 7 of CollisionScript), run when
// something enters "col". Only "item" is taken: its drag and collider go, it
// and its tag draw behind the bag, its pulse stops, the feedback plays once
// (block 7 re-arms check at every entry) and it jumps into the bag, shrinking
// and turning; the end of the jump calls CheckoutCounter::nextItem. The bag stays
// live until the controller retires it after the fifth product.
class CollisionScript;
namespace eng {
class GameObject;
}

namespace game {
void checkoutBagCase(CollisionScript& self, eng::GameObject& entering);
}
