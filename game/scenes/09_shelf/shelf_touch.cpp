/*
 * Passes pointer events to the ShelfScreen on the object named "Shelf". Press and release carry
 * this object's item number, while a drag sends only the position, since the screen remembers the
 * pressed item.
 */
#include "game/scenes/09_shelf/shelf_touch.h"

#include "engine/core/engine.h"
#include "game/scenes/09_shelf/shelf_screen.h"

namespace game::shelf {

namespace {
// Looked up for each event; if the object or its component is absent, the event is dropped.
ShelfScreen* screen() {
  eng::GameObject* o = eng::findObject("Shelf");
  return o ? o->getComponent<ShelfScreen>() : nullptr;
}
}  // namespace

void ShelfTouch::onPointerDown(const eng::PointerEvent& ev) {
  if (ShelfScreen* s = screen()) s->press(ev.position, item);
}

void ShelfTouch::onPointerDrag(const eng::PointerEvent& ev) {
  if (ShelfScreen* s = screen()) s->drag(ev.position);
}

void ShelfTouch::onPointerUp(const eng::PointerEvent&) {
  if (ShelfScreen* s = screen()) s->release(item);
}

}  // namespace game::shelf
