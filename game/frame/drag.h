#pragma once
// The drag frame shared by Drag and the scene variants (MixingDrag ... CheckoutDrag).
//
// The pointer router gives it the presses on its object. Press takes the
// offset between the object and the finger, converted to the world at depth
// screenPoint.z (0) with the main camera; every frame while held (moved or
// not) the object goes to finger + offset with z = 0; release ends it. Each step raises its event last. The variants
// add their scene steps through the virtual hooks of DragFrame and build them from the usual pick-up and put-back
// pieces of SceneDrag.
//
// Assumes an orthographic main camera; without one the steps do nothing (the
// pointer router delivers no press then anyway).
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace game {

// An event without arguments; any number of callbacks.
class DragEvent {
 public:
  using Callback = std::function<void()>;
  using Token = std::uint64_t;  // 0 is never handed out

  Token subscribe(Callback fn);
  // False when the token is not (or no longer) subscribed.
  bool unsubscribe(Token token);
  bool hasSubscribers() const { return !subs_.empty(); }
  // Calls the callbacks subscribed when it starts, in order; one unsubscribed
  // by an earlier callback of the same raise is not called.
  void raise();

 private:
  std::vector<std::pair<Token, Callback>> subs_;
  Token next_ = 1;
};

class DragFrame : public eng::Component {
 public:
  glm::vec3 screenPoint{0.0f};
  glm::vec3 offset{0.0f};
  DragEvent ActionDownEvent;
  DragEvent ActionMoveEvent;
  DragEvent ActionUpEvent;

  void onPointerDown(const eng::PointerEvent& ev) final;
  void onPointerDrag(const eng::PointerEvent& ev) final;
  void onPointerUp(const eng::PointerEvent& ev) final;

 protected:
  // Press, first of all (before the offset is taken).
  virtual void pressBegins() {}
  // Press, after the offset is taken and before ActionDownEvent.
  virtual void pickUpSteps() {}
  // Every held frame, after the object has moved and before ActionMoveEvent.
  virtual void dragSteps() {}
  // Release, before ActionUpEvent. Not called once the component is removed.
  virtual void putBackSteps() {}

  // A screen point in the world at depth screenPoint.z; false without a camera.
  bool pointerWorld(glm::vec2 screen, glm::vec3& out) const;
};

// Base of the scene variants: remembers the home position and sorting order
// when it starts, and offers the usual pick-up and put-back steps, whole or
// piece by piece, for the variants' hooks.
//
//   class FridgeDrag : public eng::Behaviour<FridgeDrag, game::SceneDrag> {
//     static constexpr std::string_view kTypeName = "s4_drag";
//     static void describe(eng::ClassBuilder<FridgeDrag>& b) { describeSceneDrag(b); }
//     void pickUpSteps() override { if (gameObject().compareTag("actualmold")) usualPickUp("pointer"); }
//     void putBackSteps() override { ... usualPutBack("pointer"); }
//   };
class SceneDrag : public DragFrame {
 public:
  glm::vec3 pos{0.0f};
  std::int32_t sort_ord = 0;

  // Records the home when the component starts. Presses are routed before
  // starts within a frame, so a press in the first frame after the component
  // was added records it first, before the pick-up changes anything.
  void start() final { recordHomeOnce(); }

  template <class T>
  static void describeSceneDrag(eng::ClassBuilder<T>& b) {
    b.field("screenPoint", &T::screenPoint).field("offset", &T::offset).field("pos", &T::pos);
    b.field("sort_ord", &T::sort_ord);
  }

 protected:
  // Takes pos and sort_ord; a variant that records more at start (MixingDrag's
  // childOrder) overrides it and calls SceneDrag::recordHome() first.
  virtual void recordHome();
  void pressBegins() final { recordHomeOnce(); }

  // The usual pick-up: hash-style tweens paused, the hint shown (none when
  // empty), own sorting order raised, own box collider a trigger, whistle.
  void usualPickUp(std::string_view hint, int sortingOrder = 60);
  // The usual put-back: hash-style tweens resumed, sorting order sort_ord, at
  // pos at once, box collider solid, the hint hidden (none when empty).
  void usualPutBack(std::string_view hint);

  // The pieces, for variants that use some of them or in another order.
  void pauseTweens();
  void resumeTweens();
  void setSortingOrder(int order);
  void setTrigger(bool trigger);  // own box collider, if it still has one
  void goHome();                  // world position pos, at once
  // For variants whose objects get a box collider with the component (awake).
  void ensureBoxCollider();

 private:
  void recordHomeOnce();
  bool homeRecorded_ = false;
};

}  // namespace game

// The generic drag: the frame and nothing else. Global, like the other
// components the scenes name (TweenHelper, DropTarget).
class Drag : public eng::Behaviour<Drag, game::DragFrame> {
 public:
  static constexpr std::string_view kTypeName = "Drag";
  static void describe(eng::ClassBuilder<Drag>& b) {
    b.field("screenPoint", &Drag::screenPoint).field("offset", &Drag::offset);
  }
};
