// tap-each-child: taps every child of an object once, in child order, the
// list taken when the command starts (a tapped child may move elsewhere or
// go). Children may overlap (a stack of notes): each tap aims at a point of
// the child's collider that a press reaches, the centre when it is free.
// Between two taps it waits until the game's tap button, which answers once
// it has shrunk back, has let go of the finger.
#include <glm/gtc/matrix_transform.hpp>

#include "app/script.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace app {

namespace {

constexpr int kPause = 3;         // phase after a tap (tapStep uses 0..2)
constexpr double kTapGap = 0.15;  // seconds from one release to the next press
constexpr double kEpsilon = 1e-6;

// True when a press at `world` would reach `o` first.
bool pressReaches(const eng::GameObject& o, glm::vec2 world) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  const glm::vec3 screen = cam->worldToScreenPoint(glm::vec3(world, 0.0f));
  eng::RaycastHit hit;
  return eng::physics::raycast(cam->screenPointToRay(glm::vec2(screen)), hit) && hit.collider &&
         &hit.collider->gameObject() == &o;
}

}  // namespace

ScriptDriver::Step ScriptDriver::beginEachChild(const ScriptCommand& c) {
  std::string why;
  eng::GameObject* o = resolveScriptName(c.text, why);
  if (!o || !o->activeInHierarchy()) {
    message_ = o ? "\"" + c.text + "\" is not active" : why;
    return Step::Fail;
  }
  eachChild_.clear();
  for (eng::GameObject* ch : o->children()) eachChild_.emplace_back(ch);
  if (eachChild_.empty()) {
    message_ = "\"" + c.text + "\" has no children to tap";
    return Step::Fail;
  }
  return Step::Done;
}

ScriptDriver::Step ScriptDriver::eachChildStep() {
  while (!eachChild_.empty()) {
    if (phase_ == kPause) {
      if (now() + kEpsilon < until_) return Step::Wait;
      phase_ = 0;
    }
    ScriptTarget t;
    t.byRef = true;
    t.ref = eachChild_.front();
    const Step r = tapStep(t);
    if (r == Step::Fail) return r;
    if (r == Step::Wait) {
      if (settling_ && eachChild_.size() > 1) settling_ = false;  // more taps follow
      return r;
    }
    eachChild_.erase(eachChild_.begin());
    phase_ = kPause;
    until_ = now() + kTapGap;
  }
  return Step::Done;
}

bool ScriptDriver::aimAtChild(const ScriptTarget& t, glm::vec2& world) {
  eng::GameObject* o = t.ref.get();
  if (!o) {
    message_ = "a child to tap is gone";
    return false;
  }
  if (!o->activeInHierarchy()) {
    message_ = "the child \"" + o->name() + "\" is not active";
    return false;
  }
  auto* col = o->getComponent<eng::BoxCollider>();
  if (!col) {
    world = glm::vec2(o->transform().position());
    return true;
  }
  // The centre first, then a grid over the box from the middle outwards.
  const glm::mat4 m = o->transform().localToWorld();
  const float fractions[] = {0.0f, -0.4f, 0.4f, -0.8f, 0.8f};
  for (float fy : fractions)
    for (float fx : fractions) {
      const glm::vec3 local = col->center + glm::vec3(fx * col->size.x, fy * col->size.y, 0.0f) * 0.5f;
      const glm::vec2 p = glm::vec2(m * glm::vec4(local, 1.0f));
      if (pressReaches(*o, p)) {
        world = p;
        return true;
      }
    }
  message_ = "the child \"" + o->name() + "\" is covered: no point of it takes a press";
  return false;
}

}  // namespace app
