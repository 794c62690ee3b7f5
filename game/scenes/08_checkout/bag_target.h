#pragma once
// The shopping bag's drop-target case, run when
// something enters "col". Only "item" is taken: its drag and collider go, it
// and its tag draw behind the bag, its pulse stops, the feedback plays once
// (the use re-arms check at every entry) and it jumps into the bag, shrinking
// and turning; the end of the jump calls CheckoutCounter::nextItem. The bag stays
// live until the controller retires it after the fifth product.
class DropTarget;
namespace eng {
class GameObject;
}

namespace game {
void checkoutBagCase(DropTarget& self, eng::GameObject& entering);
}
