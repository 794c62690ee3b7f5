#pragma once
// A monkey: random input that knows of a scene only what a child can see.
// It taps and drags at random points of the view, drags objects that can be
// dragged (an active object with an enabled drag component, on screen) to
// random points and onto things with a collider, holds, presses the back key
// and taps quickly several times in a row. It is the input source of frame
// step 1 and feeds SDL events through the same path as the window.
//
// Each event is one such action; once `events` are done it ends the run.
#include <SDL.h>

#include <array>
#include <deque>
#include <glm/glm.hpp>
#include <random>
#include <vector>

namespace eng {
class Engine;
}

namespace app::test {

class Monkey {
 public:
  enum Kind { Tap, QuickTaps, Hold, DragAnywhere, DragObject, TapCollider, Back, Idle, kKinds };

  Monkey(unsigned seed, int events) : rng_(seed), left_(events) {}

  // Frame step 1: the events this frame takes.
  void feed(eng::Engine& engine);

  int done() const { return done_; }
  const std::array<int, kKinds>& kinds() const { return kinds_; }
  double slowestFrameSeconds() const { return slowest_; }

 private:
  // One frame's worth of input; a frame with none just runs.
  struct Step {
    std::vector<SDL_Event> events;
  };
  void plan(eng::Engine& engine);
  void planDrag(glm::vec2 from, glm::vec2 to, int frames);
  void planTap(glm::vec2 at, int heldFrames);
  glm::vec2 randomPoint();
  // On-screen pixel points of the objects a child could grab or hit.
  std::vector<glm::vec2> draggables(eng::Engine& engine) const;
  std::vector<glm::vec2> colliders(eng::Engine& engine) const;
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  std::mt19937 rng_;
  int left_;
  int done_ = 0;
  std::array<int, kKinds> kinds_{};
  std::deque<Step> steps_;
  double slowest_ = 0.0;
  double lastWall_ = -1.0;
};

}  // namespace app::test
