#pragma once
// Pointer routing (frame step 3). When the primary button goes down, the ray
// from the main camera through the pointer picks the nearest live collider
// (see physics.h for ties); its object's live components get onPointerDown.
// Every later frame while the button is held they get onPointerDrag, also
// when the pointer did not move, and onPointerUp when it goes up, wherever
// the pointer is then. Only the components that got the press get the rest,
// and each only while it is still enabled and active: a component removed,
// disabled or destroyed meanwhile gets nothing more. A press on a letterbox
// bar, or with no camera, picks nothing.
#include <vector>

#include "engine/core/handle.h"

namespace eng {

class Engine;
class GameObject;
class PhysicsWorld;

class PointerRouter {
 public:
  PointerRouter(Engine& engine, PhysicsWorld& world) : engine_(engine), world_(world) {}

  void route();
  // The object pressed and not yet released; nullptr when none (or gone).
  GameObject* pressed() const;

 private:
  enum class Call { Down, Drag, Up };
  void press();
  void send(Call call);

  Engine& engine_;
  PhysicsWorld& world_;
  bool active_ = false;
  ObjectRef pressed_;
  std::vector<SlotId> receivers_;
};

}  // namespace eng
