// The driver's commands that aim past the grip point: aligning a part of the
// held object on a target, and waiting until an object would take a tap.
#include <SDL.h>

#include <cstdio>

#include "app/script.h"
#include "app/script_ready.h"
#include "engine/core/object.h"

namespace app {

namespace {
constexpr double kEps = 1e-9;

std::string fmt(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
}  // namespace

// aligning "NAME": NAME rides with the held object, so the pointer's end
// point moves by NAME's offset from the grip and NAME, not the grip, ends on
// the aimed point.
bool ScriptDriver::alignTarget(const ScriptCommand& c) {
  std::string why;
  eng::GameObject* o = resolveScriptName(c.align, why);
  if (!o || !o->activeInHierarchy()) {
    message_ = o ? "\"" + c.align + "\" is not active" : why;
    return false;
  }
  eng::GameObject* held = heldName_.empty() ? nullptr : resolveScriptName(heldName_, why);
  if (held && !isSelfOrDescendant(*o, *held)) {
    message_ = "\"" + c.align + "\" is neither \"" + heldName_ + "\" nor one of its descendants";
    return false;
  }
  alignAim_ = to_;
  to_ = alignAim_ - (glm::vec2(o->transform().position()) - pointerWorld_);
  return true;
}

// What the held object's own motion left over (a pick-up that scales it, a
// frame of lag): one more pointer move puts NAME on the aimed point.
ScriptDriver::Step ScriptDriver::alignCorrection(const ScriptCommand& c) {
  std::string why;
  eng::GameObject* o = resolveScriptName(c.align, why);
  if (!o || !o->activeInHierarchy()) return Step::Wait;  // taken by the game meanwhile
  const glm::vec2 miss = alignAim_ - glm::vec2(o->transform().position());
  if (glm::length(miss) < 1e-4f) return Step::Wait;
  to_ += miss;
  return feedMouse(SDL_MOUSEMOTION, to_, false) ? Step::Wait : Step::Fail;
}

ScriptDriver::Step ScriptDriver::readyStep(const ScriptCommand& c) {
  std::string why;
  eng::GameObject* o = resolveScriptName(c.text, why);
  if (o) {
    glm::vec2 at{0.0f};
    ScriptTarget t;
    t.name = c.text;
    why = !o->activeInHierarchy() ? "it is inactive" : aim(t, at) ? notReadyReason(*o, at) : message_;
    if (why.empty()) return Step::Done;
  }
  message_ = "\"" + c.text + "\" not ready within " + fmt(c.timeout) + " s (" + why + ")";
  return now() + kEps >= until_ ? Step::Fail : Step::Wait;
}

}  // namespace app
