#pragma once
// The fridge slots' drop-target case (block 3 of CollisionScript), run when
// something enters the current slot "col" + Order::moldInFridge. The
// dragged mold (tag "actualmold") is accepted: its drag, pulse and collider
// go, the slot retires, the slot's own mold pops into the fridge and the
// controller offers the next. Whatever entered, the slot's first entry
// gives the feedback (cheer-up, otherSound, "task"), once per slot.
class CollisionScript;
namespace eng {
class GameObject;
}

namespace game {
void fridgeSlotCase(CollisionScript& self, eng::GameObject& entering);
}
