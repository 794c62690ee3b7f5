#include "engine/input/pointer.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace eng {

GameObject* PointerRouter::pressed() const { return active_ ? pressed_.get() : nullptr; }

void PointerRouter::route() {
  const Input& in = Input::get();
  // An up and a new down in one frame: the old press ends first.
  if (in.buttonUp() && in.buttonDown() && in.buttonHeld() && active_) send(Call::Up);
  if (in.buttonDown()) {
    press();
  } else if (active_ && in.buttonHeld()) {
    send(Call::Drag);
  }
  if (in.buttonUp() && !in.buttonHeld() && active_) send(Call::Up);
}

void PointerRouter::press() {
  active_ = false;
  receivers_.clear();
  Camera* cam = Camera::main();
  const glm::vec2 at = Input::get().pointerPosition();
  if (!cam || !cam->inView(at)) return;
  RaycastHit hit;
  if (!world_.raycast(cam->screenPointToRay(at), hit)) return;
  GameObject& obj = hit.collider->gameObject();
  for (auto& c : obj.components())
    if (c->isActiveAndEnabled()) receivers_.push_back(c->id());
  pressed_ = obj.ref();
  active_ = true;
  send(Call::Down);
}

void PointerRouter::send(Call call) {
  const char* op = call == Call::Down ? "onPointerDown" : call == Call::Drag ? "onPointerDrag" : "onPointerUp";
  const std::vector<SlotId> ids = receivers_;
  if (call == Call::Up) {
    active_ = false;
    receivers_.clear();
  }
  for (SlotId id : ids) {
    Component* c = engine_.component(id);
    if (!c || !c->isActiveAndEnabled()) continue;
    engine_.guard(&c->gameObject(), op, [&] {
      switch (call) {
        case Call::Down: c->onPointerDown(); break;
        case Call::Drag: c->onPointerDrag(); break;
        case Call::Up: c->onPointerUp(); break;
      }
    });
  }
}

}  // namespace eng
