/*
 * Turns the latched input into presses and delivers them to components. A press picks its object
 * once, when it begins, and records the ids of that object's components; later drags and the
 * release go to those ids wherever the pointer has moved. route() drops presses that ended
 * earlier, then handles the primary pointer, then the remaining fingers. Screen targets are tried
 * before colliders in the world.
 */
#include "engine/input/pointer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace eng {

namespace {
// The newest router is the current one, and each remembers its predecessor. Destruction puts that
// predecessor back, so nested routers must be destroyed in reverse order of creation.
PointerRouter* g_router = nullptr;

// Every live component of the active objects, in scene order.
template <class F>
void eachLive(GameObject& obj, F&& f) {
  // An inactive object cuts off its whole subtree, so its own flag is enough at each level when
  // the walk starts at a root.
  if (!obj.activeSelf()) return;
  for (auto& c : obj.components())
    if (c->isActiveAndEnabled()) f(*c);
  for (GameObject* ch : obj.children()) eachLive(*ch, f);
}
template <class F>
void eachLive(const Engine& e, F&& f) {
  for (GameObject* r : e.roots()) eachLive(*r, f);
}

// The camera an object is pressed through: the first one named by an enabled PointerView on the
// object itself, otherwise the main camera.
Camera* viewCameraOf(const GameObject& obj) {
  for (auto& c : obj.components())
    if (auto* v = dynamic_cast<const PointerView*>(c.get()); v && c->isActiveAndEnabled())
      if (Camera* cam = v->pointerCamera()) return cam;
  return Camera::main();
}
}  // namespace

PointerRouter::PointerRouter(Engine& engine, PhysicsWorld& world)
    : engine_(engine), world_(world), previous_(g_router) {
  g_router = this;
}

PointerRouter::~PointerRouter() { g_router = previous_; }

PointerRouter* PointerRouter::current() { return g_router; }

GameObject* PointerRouter::pressed() const {
  // pointerId_ keeps its value after the release, so the flag decides whether it still means
  // anything.
  if (!pointerActive_) return nullptr;
  const Press* p = press(pointerId_);
  return p ? p->object.get() : nullptr;
}

const PointerRouter::Press* PointerRouter::press(long long pointerId) const {
  for (const Press& p : presses_)
    if (p.id == pointerId) return &p;
  return nullptr;
}

PointerRouter::Press* PointerRouter::find(long long id) { return const_cast<Press*>(press(id)); }

void PointerRouter::route() {
  std::erase_if(presses_, [](const Press& p) { return p.ended; });
  routePointer();
  routeTouches();
}

void PointerRouter::routePointer() {
  const Input& in = Input::get();
  const glm::vec2 at = in.pointerPosition();
  // An up and a new down in one frame: the old press ends first.
  if (in.buttonUp() && in.buttonDown() && in.buttonHeld() && pointerActive_) end(pointerId_, at);
  if (in.buttonDown()) {
    // Harmless if the line above already ended this press, since end() ignores an ended one.
    if (pointerActive_) end(pointerId_, at);
    pointerId_ = in.pointerFinger();
    pointerActive_ = true;
    begin(pointerId_, at);
  } else if (pointerActive_ && in.buttonHeld()) {
    move(pointerId_, at);
  }
  // A tap within one frame begins above and ends here, so its receivers get both calls in that
  // frame. After an up and a new down the button is still held, so the new press lives on.
  if (in.buttonUp() && !in.buttonHeld() && pointerActive_) {
    end(pointerId_, at);
    pointerActive_ = false;
  }
}

void PointerRouter::routeTouches() {
  const Input& in = Input::get();
  // The finger driving the pointer went its way above; these are the others.
  // A copy: a receiver may turn multi-touch off, which drops touches.
  const std::vector<Touch> touches = in.touches();
  for (const Touch& t : touches) {
    // The pointer's finger id stays set after its release, so that finger's final touch is skipped
    // as well and not begun a second time.
    if (t.fingerId == in.pointerFinger()) continue;
    const bool known = find(t.fingerId) != nullptr;
    switch (t.phase) {
      case TouchPhase::Began:
        begin(t.fingerId, t.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        move(t.fingerId, t.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (!known) begin(t.fingerId, t.position);  // down and up within one frame
        end(t.fingerId, t.position);
        break;
    }
  }
  // A finger dropped from the tracking (multi-touch turned off) ends where it was.
  for (std::size_t i = 0; i < presses_.size(); ++i) {
    const Press& p = presses_[i];
    if (p.ended || (pointerActive_ && p.id == pointerId_)) continue;
    // Reads the live list, not the copy, so touches dropped by a receiver during the loop above
    // are noticed in this same frame.
    const bool tracked =
        std::any_of(in.touches().begin(), in.touches().end(), [&](const Touch& t) { return t.fingerId == p.id; });
    if (!tracked) end(p.id, p.position);
  }
}

// A component serves one press at a time. A second finger on an object already being dragged still
// makes a press, but without the components that are busy.
bool PointerRouter::receiving(SlotId id) const {
  for (const Press& p : presses_)
    if (!p.ended && std::find(p.receivers.begin(), p.receivers.end(), id) != p.receivers.end()) return true;
  return false;
}

void PointerRouter::begin(long long id, glm::vec2 at) {
  if (Press* old = find(id)) {
    // A live press is left alone when its id begins again. An ended one is replaced, as when the
    // mouse goes up and down again within one frame.
    if (!old->ended) return;
    std::erase_if(presses_, [&](const Press& p) { return p.id == id; });
  }
  Press p;
  p.id = id;
  p.position = at;
  if (GameObject* obj = hitAt(at)) {
    p.object = obj->ref();
    for (auto& c : obj->components())
      if (c->isActiveAndEnabled() && !receiving(c->id())) p.receivers.push_back(c->id());
  }
  // Stored before sending, so a receiver that asks for the current press during onPointerDown
  // finds it.
  presses_.push_back(std::move(p));
  send(Call::Down, presses_.back());
}

void PointerRouter::move(long long id, glm::vec2 at) {
  Press* p = find(id);
  if (!p || p->ended) return;
  p->position = at;
  send(Call::Drag, *p);
}

void PointerRouter::end(long long id, glm::vec2 at) {
  Press* p = find(id);
  if (!p || p->ended) return;
  p->position = at;
  // Marked before sending, so a nested move or end for this id does nothing and its receivers are
  // free for another press.
  p->ended = true;
  send(Call::Up, *p);
}

GameObject* PointerRouter::hitAt(glm::vec2 screen) const {
  if (GameObject* ui = canvasHit(screen)) return ui;
  return worldHit(screen);
}

GameObject* PointerRouter::canvasHit(glm::vec2 screen) const {
  GameObject* best = nullptr;
  int bestOrder = 0;
  eachLive(engine_, [&](Component& c) {
    auto* t = dynamic_cast<ScreenTarget*>(&c);
    if (!t || !t->takesPressAt(screen)) return;
    const int order = t->screenOrder();
    // As drawn: a later object in scene order lies over an earlier one of equal order.
    if (best && (order < bestOrder || (order == bestOrder && c.gameObject().sceneOrder() < best->sceneOrder()))) return;
    best = &c.gameObject();
    bestOrder = order;
  });
  return best;
}

GameObject* PointerRouter::worldHit(glm::vec2 screen) const {
  // The main camera, and any camera a PointerView names.
  std::vector<Camera*> cams;
  if (Camera* m = Camera::main()) cams.push_back(m);
  eachLive(engine_, [&](Component& c) {
    if (auto* v = dynamic_cast<PointerView*>(&c))
      if (Camera* cam = v->pointerCamera(); cam && std::find(cams.begin(), cams.end(), cam) == cams.end())
        cams.push_back(cam);
  });
  GameObject* best = nullptr;
  float bestDistance = 0.0f;
  for (Camera* cam : cams) {
    // Each camera offers at most its one raycast hit, which counts only if the object is viewed
    // through that camera. Of hits at 4 and 6 the one at 4 wins; on equal distance the earlier
    // camera keeps it, and the main camera comes first.
    if (!cam->isActiveAndEnabled() || !cam->inView(screen)) continue;
    RaycastHit hit;
    if (!world_.raycast(cam->screenPointToRay(screen), hit)) continue;
    GameObject& obj = hit.collider->gameObject();
    if (viewCameraOf(obj) != cam || (best && hit.distance >= bestDistance)) continue;
    best = &obj;
    bestDistance = hit.distance;
  }
  return best;
}

void PointerRouter::send(Call call, Press& press) {
  const char* op = call == Call::Down ? "onPointerDown" : call == Call::Drag ? "onPointerDrag" : "onPointerUp";
  // The event and ids are copied because a callback can change presses_ and leave the press
  // reference dangling; it is not used once the calls start.
  const PointerEvent ev{press.id, press.position};
  const std::vector<SlotId> ids = press.receivers;  // a receiver may start or end presses
  if (call == Call::Up) press.receivers.clear();
  for (SlotId id : ids) {
    // Looked up again for each call, as an earlier receiver may have removed or disabled this one.
    Component* c = engine_.component(id);
    if (!c || !c->isActiveAndEnabled()) continue;
    engine_.guard(&c->gameObject(), op, [&] {
      switch (call) {
        case Call::Down:
          c->onPointerDown(ev);
          break;
        case Call::Drag:
          c->onPointerDrag(ev);
          break;
        case Call::Up:
          c->onPointerUp(ev);
          break;
      }
    });
  }
}

}  // namespace eng
