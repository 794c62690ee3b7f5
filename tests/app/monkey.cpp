/*
 * Plays random input from a queue of per-frame steps. Each call of feed() sends the front step's
 * events to the input system; when the queue is empty, plan() first picks an action and queues all
 * its frames. Targets are read from the scene at planning time and are not updated while the steps
 * play out. Every choice draws from one seeded generator, so adding or removing a draw changes the
 * actions that follow for the same seed.
 */
#include "tests/app/monkey.h"

#include <chrono>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/frame/drag.h"

namespace app::test {

namespace {

// `held` only matters for motion events; a button event takes its state from `type`.
SDL_Event mouse(Uint32 type, glm::vec2 p, bool held) {
  SDL_Event ev{};
  ev.type = type;
  const Sint32 x = static_cast<Sint32>(std::lround(p.x)), y = static_cast<Sint32>(std::lround(p.y));
  if (type == SDL_MOUSEMOTION) {
    ev.motion.x = x;
    ev.motion.y = y;
    ev.motion.state = held ? SDL_BUTTON_LMASK : 0;
  } else {
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = x;
    ev.button.y = y;
  }
  return ev;
}

SDL_Event backKey(bool down) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.key.keysym.sym = SDLK_ESCAPE;
  ev.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  return ev;
}

// An inactive object ends the descent, so its whole subtree is skipped.
template <class F>
void eachActive(const eng::GameObject& o, F&& f) {
  if (!o.activeInHierarchy()) return;
  f(o);
  for (const eng::GameObject* c : o.children()) eachActive(*c, f);
}

// Where an object shows on screen, if it does.
bool onScreen(glm::vec3 world, glm::vec2& px) {
  const eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  px = glm::vec2(cam->worldToScreenPoint(world));
  return cam->inView(px);
}

// The steady clock keeps a change of system time from looking like a stalled frame.
double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The time between two calls spans a whole frame; lastWall_ starts at -1, so the first call
// measures nothing. Quitting waits for an empty queue, so the last action plays to its end.
void Monkey::feed(eng::Engine& engine) {
  const double wall = wallSeconds();
  if (lastWall_ >= 0) slowest_ = std::max(slowest_, wall - lastWall_);
  lastWall_ = wall;
  if (steps_.empty()) {
    if (left_ <= 0) {
      engine.requestQuit();
      return;
    }
    plan(engine);
    --left_;
    ++done_;
  }
  if (steps_.empty()) return;
  for (const SDL_Event& ev : steps_.front().events) eng::Input::get().feedSdlEvent(ev);
  steps_.pop_front();
}

// The upper bound is one less than the size: a view 800 wide from 0 gives x from 0 to 799.
glm::vec2 Monkey::randomPoint() {
  const eng::Camera* cam = eng::Camera::main();
  eng::ViewRect r = cam ? cam->viewRect() : eng::ViewRect{0, 0, float(eng::Screen::width), float(eng::Screen::height)};
  std::uniform_real_distribution<float> x(r.x, r.x + r.w - 1), y(r.y, r.y + r.h - 1);
  return {x(rng_), y(rng_)};
}

// The release comes heldFrames + 1 frames after the press, so 0 still puts them in separate
// frames.
void Monkey::planTap(glm::vec2 at, int heldFrames) {
  steps_.push_back({{mouse(SDL_MOUSEMOTION, at, false), mouse(SDL_MOUSEBUTTONDOWN, at, true)}});
  for (int i = 0; i < heldFrames; ++i) steps_.push_back({});
  steps_.push_back({{mouse(SDL_MOUSEBUTTONUP, at, false)}});
}

void Monkey::planDrag(glm::vec2 from, glm::vec2 to, int frames) {
  steps_.push_back({{mouse(SDL_MOUSEMOTION, from, false), mouse(SDL_MOUSEBUTTONDOWN, from, true)}});
  for (int i = 1; i <= frames; ++i)
    steps_.push_back({{mouse(SDL_MOUSEMOTION, from + (to - from) * (float(i) / float(frames)), true)}});
  // One frame with the button still down at the target, between the last motion and the release.
  steps_.push_back({});
  steps_.push_back({{mouse(SDL_MOUSEBUTTONUP, to, false)}});
}

std::vector<glm::vec2> Monkey::draggables(eng::Engine& engine) const {
  std::vector<glm::vec2> out;
  for (const eng::GameObject* root : engine.roots())
    eachActive(*root, [&](const eng::GameObject& o) {
      const game::DragFrame* d = o.getComponent<game::DragFrame>();
      glm::vec2 px;
      if (d && d->enabled() && onScreen(o.transform().position(), px)) out.push_back(px);
    });
  return out;
}

std::vector<glm::vec2> Monkey::colliders(eng::Engine& engine) const {
  std::vector<glm::vec2> out;
  for (const eng::GameObject* root : engine.roots())
    eachActive(*root, [&](const eng::GameObject& o) {
      const eng::BoxCollider* c = o.getComponent<eng::BoxCollider>();
      glm::vec2 px;
      if (c && c->enabled() && onScreen(c->worldCenter(), px)) out.push_back(px);
    });
  return out;
}

// The thresholds are cumulative percentages: k = 60 is past 52 and under 72, so DragObject.
// Without draggables it becomes TapCollider, and without colliders Tap. kinds_ counts the kind
// left after these fallbacks.
void Monkey::plan(eng::Engine& engine) {
  const int k = pick(0, 99);
  Kind kind = k < 26   ? Tap
              : k < 34 ? QuickTaps
              : k < 42 ? Hold
              : k < 52 ? DragAnywhere
              : k < 72 ? DragObject
              : k < 84 ? TapCollider
              : k < 87 ? Back
                       : Idle;
  std::vector<glm::vec2> grab, hit;
  if (kind == DragObject) {
    grab = draggables(engine);
    if (grab.empty()) kind = TapCollider;  // nothing to grab: a child taps what it sees
  }
  if (kind == DragObject || kind == TapCollider) {
    hit = colliders(engine);
    if (hit.empty() && kind == TapCollider) kind = Tap;
  }
  ++kinds_[kind];
  // Needs a non-empty list, as pick(0, -1) is not a valid range.
  auto any = [&](const std::vector<glm::vec2>& v) { return v[std::size_t(pick(0, int(v.size()) - 1))]; };
  switch (kind) {
    case Tap:
      planTap(randomPoint(), pick(1, 3));
      break;
    case QuickTaps: {
      const glm::vec2 at = randomPoint();
      for (int i = pick(2, 6); i > 0; --i) planTap(at + glm::vec2(pick(-6, 6), pick(-6, 6)), 0);
      break;
    }
    case Hold:
      planTap(randomPoint(), pick(18, 150));
      break;
    case DragAnywhere:
      planDrag(randomPoint(), randomPoint(), pick(2, 40));
      break;
    case DragObject: {
      // A drag can get here with no colliders, so `hit` is tested before any() is called.
      const glm::vec2 to = !hit.empty() && pick(0, 1) ? any(hit) : randomPoint();
      planDrag(any(grab), to, pick(4, 45));
      break;
    }
    case TapCollider:
      planTap(any(hit), pick(1, 3));
      break;
    case Back:
      steps_.push_back({{backKey(true)}});
      steps_.push_back({{backKey(false)}});
      break;
    case Idle:
      for (int i = pick(1, 90); i > 0; --i) steps_.push_back({});
      break;
    case kKinds:
      break;
  }
}

}  // namespace app::test
