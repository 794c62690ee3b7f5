#pragma once
// Installs the interaction steps on an engine: frame step 1 latches the input
// (after the optional input source, the play-script driver, has fed this
// frame's events), step 2 runs the physics steps owed by the frame's game
// time, step 3 routes every press (pointer.h) to drag components, tap buttons
// and canvas buttons alike. The game's runner and tests that need triggers or
// presses create one on their own Engine; destroying it removes the steps. It
// also resets the shared Input state.
#include <functional>
#include <memory>

#include "engine/input/pointer.h"
#include "engine/physics/physics.h"

namespace eng {

class Engine;

class Interaction {
 public:
  explicit Interaction(Engine& engine);
  ~Interaction();
  Interaction(const Interaction&) = delete;
  Interaction& operator=(const Interaction&) = delete;

  PhysicsWorld& physics() { return physics_; }
  PointerRouter& pointer() { return pointer_; }
  // Called in frame step 1 just before the input is latched.
  void setInputSource(std::function<void()> feed) { source_ = std::move(feed); }

 private:
  Engine& engine_;
  PhysicsWorld physics_;
  PointerRouter pointer_;
  std::function<void()> source_;
  int hooks_[3] = {0, 0, 0};
};

std::unique_ptr<Interaction> installInteraction(Engine& engine);

}  // namespace eng
