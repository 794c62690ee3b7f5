#pragma once
// Pointer routing (frame step 3): the one place that decides what a press
// hits. Every press has a pointer id: the mouse, or the finger driving the
// pointer, and with multi-touch each further finger. When it goes down the
// router picks, by one rule:
//   1. the top-most live ScreenTarget (a shown, interactable canvas button)
//      containing the point: canvas above the world; else
//   2. the nearest live collider along the ray through the point from the
//      object's view camera (see physics.h for ties). An object's view camera
//      is the one a PointerView component of it names, else the main camera.
//      A point on a letterbox bar, or with no camera, picks nothing.
// The picked object's live components get onPointerDown, then every later
// frame while it is held onPointerDrag (also when it did not move), and
// onPointerUp when it lifts, wherever it is then. Only the components that got
// the press get the rest, and each only while it is enabled and active. A
// component already holding a press is not given a second one.
//
// Receivers that must see a press to its end even while disabled (a tap
// button) follow it with press(id) instead.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {

class Camera;
class Engine;
class GameObject;
class PhysicsWorld;

// A component drawn on the canvas that takes presses before the world.
class ScreenTarget {
 public:
  virtual ~ScreenTarget() = default;
  virtual bool takesPressAt(glm::vec2 screen) const = 0;
  // Larger is on top; equal orders: the later object in scene order.
  virtual int screenOrder() const = 0;
};

// A component naming the camera through which its object is pressed.
class PointerView {
 public:
  virtual ~PointerView() = default;
  virtual Camera* pointerCamera() const = 0;  // nullptr: the main camera
};

class PointerRouter {
 public:
  struct Press {
    long long id = PointerEvent::kMouse;
    glm::vec2 position{0.0f};
    bool ended = false;  // lifted this frame; gone from the next route on
    ObjectRef object;
    std::vector<SlotId> receivers;
  };

  PointerRouter(Engine& engine, PhysicsWorld& world);
  ~PointerRouter();
  PointerRouter(const PointerRouter&) = delete;
  PointerRouter& operator=(const PointerRouter&) = delete;
  // The router of the running interaction; nullptr when none.
  static PointerRouter* current();

  void route();
  // The object the mouse or first finger pressed and did not yet release;
  // nullptr when none (or gone).
  GameObject* pressed() const;
  // The press of that pointer, held or ended this frame; nullptr otherwise.
  const Press* press(long long pointerId) const;
  // What a press at the screen point would hit now; nullptr for nothing.
  GameObject* hitAt(glm::vec2 screen) const;

 private:
  enum class Call { Down, Drag, Up };
  Press* find(long long id);
  void begin(long long id, glm::vec2 at);
  void move(long long id, glm::vec2 at);
  void end(long long id, glm::vec2 at);
  void routePointer();
  void routeTouches();
  bool receiving(SlotId id) const;
  GameObject* canvasHit(glm::vec2 screen) const;
  GameObject* worldHit(glm::vec2 screen) const;
  void send(Call call, Press& press);

  Engine& engine_;
  PhysicsWorld& world_;
  PointerRouter* previous_ = nullptr;
  std::vector<Press> presses_;
  long long pointerId_ = PointerEvent::kMouse;
  bool pointerActive_ = false;
};

}  // namespace eng
