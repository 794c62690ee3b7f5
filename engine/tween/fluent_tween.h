#pragma once
// Fluent tweens: started by a call on the object, then refined through the
// returned handle, finished with a callback.
//
//   eng::fluent::localMove(logo, {-1.5f, 0.88f, 1}, 1.0f)
//       .ease(eng::Ease::OutBounce)
//       .onComplete(this, &MainMenu::itemsEffect);
//
// A completion bound to a component runs only while that component exists, so
// a controller destroyed with its scene is never called back. Fluent tweens
// keep running while their object is inactive and end with the object.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_clock.h"

namespace eng {

class Engine;
class GameObject;
struct TweenRecord;
class TweenSystem;

namespace fluent {

enum class RotateMode : unsigned char {
  Fast,          // the shortest way to the target angles (per axis)
  Beyond360,     // the full angles from the current values, never reduced
  WorldAxisAdd,  // turn by the given angles about the world (parent) axes
  LocalAxisAdd,  // turn by the given angles about the object's own axes
};

// Handle to a started tween; every call on a finished or killed tween is a
// no-op, so a handle may be kept.
class Tween {
 public:
  Tween() = default;

  Tween& delay(float seconds);
  // param is the flash count of Ease::Flash.
  Tween& ease(Ease curve, float param = 1.0f);
  // count cycles (-1 endless) of the given kind.
  Tween& loops(int count, LoopKind kind = LoopKind::Restart);

  // Run once when the last cycle ends (never for endless loops), only if
  // `owner` still exists then.
  Tween& onComplete(Component& owner, std::function<void()> fn);
  template <class T, class M>
  Tween& onComplete(T* self, void (M::*fn)()) {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<M, T>);
    return onComplete(static_cast<Component&>(*self), [self, fn] { (self->*fn)(); });
  }
  // For callers that are not components; the callback must stay valid.
  Tween& onCompleteUnbound(std::function<void()> fn);

  void pause();
  void play();
  void kill();  // stop where it stands, without completing
  bool active() const;

 private:
  friend class eng::TweenSystem;
  Tween(Engine* e, std::uint64_t serial, std::uint32_t hint) : engine_(e), serial_(serial), hint_(hint) {}
  TweenRecord* record() const;

  Engine* engine_ = nullptr;
  std::uint64_t serial_ = 0;
  std::uint32_t hint_ = 0;
};

Tween move(GameObject& obj, const glm::vec3& to, float duration, bool snapping = false);
Tween localMove(GameObject& obj, const glm::vec3& to, float duration, bool snapping = false);
Tween scale(GameObject& obj, const glm::vec3& to, float duration);
Tween scale(GameObject& obj, float to, float duration);
Tween rotate(GameObject& obj, const glm::vec3& euler, float duration, RotateMode mode = RotateMode::Fast);
Tween localRotate(GameObject& obj, const glm::vec3& euler, float duration, RotateMode mode = RotateMode::Fast);
// Arcs `height` above the straight line to `to` (local position), `jumps` of them.
Tween localJump(GameObject& obj, const glm::vec3& to, float height, int jumps, float duration);

// Act on every fluent tween of obj (not of its children).
void pause(GameObject& obj);
void play(GameObject& obj);
void kill(GameObject& obj);

}  // namespace fluent
}  // namespace eng
