#pragma once
// The kit box's drop-target case, run when
// something enters "boxCol". Only the current pack "pack" +
// Order::kitInBox is accepted: its drag, pulse and collider go, its
// picture in the box shows, the feedback plays (the use re-arms check at
// every entry) and it is put away under "kits"; then the controller offers
// the next pack. The box stays live until the controller retires it.
class DropTarget;
namespace eng {
class GameObject;
}

namespace game {
void packingBoxCase(DropTarget& self, eng::GameObject& entering);
}
