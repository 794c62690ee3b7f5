#pragma once
// The mixing lab's two drop targets. The belt "beltCol" takes a mold (tag
// "molds") dropped on it during the mold choice: the mold loses its drag,
// collider and pulse, joins "moldCount", adds the digit of its sprite to the
// order's molds and rides along the belt. A crack "crack"N of the blush-on
// repair game is welded while the "Flame" stays on it and no other crack is
// nearer the flame's centre: it fades a step at a time, then heals (its
// target retires, its patch clears, it joins "cracks", its arrow "arrw"N
// goes) and the sparks "flare" stop. Leaving either stops the sparks, except
// with nail polish.
class DropTarget;
namespace eng {
class GameObject;
}

namespace game::mixing {
void beltEnter(DropTarget& self, eng::GameObject& mold);
void registerDropTargets();
}  // namespace game::mixing
