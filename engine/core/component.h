#pragma once
// Component base. Lifecycle, each hook called by the engine inside the error
// boundary:
//   awake      once, when its object is first active in the hierarchy (on load,
//              or at addComponent on an active object)
//   onEnable   each time it becomes enabled and active (after awake)
//   start      once, before its first update (frame step 4), if enabled then
//   update     every frame while enabled and active
//   onDisable  when it stops being enabled and active, also before destroy
//   onDestroy  at the end of the frame in which it or its object was destroyed
// Messages: a class lists its operations in describe(); sendMessage calls them.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace eng {

class GameObject;
class Transform;
class BoxCollider;

// One press as the pointer router delivers it: which finger (or the mouse)
// and where it is now.
struct PointerEvent {
  static constexpr long long kMouse = -1;
  long long pointerId = kMouse;  // the finger id; kMouse for the mouse
  glm::vec2 position{0.0f};      // window pixels, origin top left
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual const ClassInfo& classInfo() const;
  std::string_view typeName() const { return classInfo().name; }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  ObjectRef object() const;
  SlotId id() const { return id_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, awake, object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const { return live_ && !destroying_; }
  bool isDestroying() const { return destroying_; }

  template <class T>
  T* getComponent() const;

  // Starts a sequence owned by this component; it runs now up to its first wait.
  void startSequence(Sequence seq);
  // Ends every sequence of this component where it stands.
  void stopSequences();

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Trigger overlap with another collider (physics step, frame step 2).
  virtual void onTriggerEnter(BoxCollider& other) {}
  virtual void onTriggerStay(BoxCollider& other) {}
  virtual void onTriggerExit(BoxCollider& other) {}

  // A press the pointer router gave this object (frame step 3): press, every
  // frame held, release (wherever the finger is then). See input/pointer.h.
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  SlotId id_{};
  std::size_t updateIndex_ = 0;  // place in the engine's update list
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;        // onEnable called and not yet onDisable
  bool destroying_ = false;  // destroy requested; gone at the end of the frame
};

// Base for concrete components: T declares
//   static constexpr std::string_view kTypeName = "Name";
//   static void describe(eng::ClassBuilder<T>& b);   // optional
template <class T, class Base = Component>
class Behaviour : public Base {
 public:
  const ClassInfo& classInfo() const override { return classInfoOf<T>(); }
};

}  // namespace eng
