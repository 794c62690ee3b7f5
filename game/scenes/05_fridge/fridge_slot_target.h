#pragma once
// The fridge slots' drop-target case, run when
// something enters the current slot "col" + Order::fridgeSlot. The
// dragged mold (tag "actualmold") is accepted: its drag, pulse and collider
// go, the slot retires, the slot's own mold pops into the fridge and the
// controller offers the next. Whatever entered, the slot's first entry
// gives the feedback (cheer-up, otherSound, "task"), once per slot.
class DropTarget;
namespace eng {
class GameObject;
}

namespace game {
void fridgeSlotCase(DropTarget& self, eng::GameObject& entering);
}
