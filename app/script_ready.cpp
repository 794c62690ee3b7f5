// Readiness and sprite checks of play scripts. The app knows the game's
// press-taking components (tap button, drag frame) as well as the engine's
// canvas button, so scripts wait for what a child could really press.
#include "app/script_ready.h"

#include <cmath>
#include <cstdio>

#include "app/script.h"
#include "engine/core/object.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "game/frame/drag.h"
#include "game/frame/tap_button.h"
#include "game/frame/travel_hint.h"

namespace app {

namespace {

// Both axes must have size: 3 by 0 counts as zero. fabs lets mirrored objects with a negative
// scale pass.
bool nonZero(glm::vec2 v) { return std::fabs(v.x) > 1e-6f && std::fabs(v.y) > 1e-6f; }

std::string point(glm::vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%g, %g)", p.x, p.y);
  return buf;
}

// "ui/mold3" gives "mold3"; a path without a slash comes back whole, and a file extension is kept.
std::string baseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string sizeReason(const eng::GameObject& o) {
  // The lossy scale includes the parents' scales, so an object under a parent that is still scaled
  // to 0 is caught too.
  if (!nonZero(glm::vec2(o.transform().lossyScale()))) return "it is drawn at zero size (its scale is 0)";
  if (auto* s = o.getComponent<eng::SpriteRenderer>(); s && s->isActiveAndEnabled() && !nonZero(s->drawnSize()))
    return "its sprite is drawn at zero size";
  if (auto* b = o.getComponent<eng::UIButton>(); b && !nonZero(b->size)) return "its canvas button has zero size";
  return {};
}

// Empty when some component would take the press; else what stops the one
// that could.
std::string pressReason(const eng::GameObject& o) {
  // The loop does not stop at a blocked component, as a later one may still take the press. If
  // none does, the reason of the last blocked one is returned.
  std::string why = "it has no tap button, canvas button or drag component";
  for (auto& c : o.components()) {
    const bool live = c->isActiveAndEnabled();
    if (dynamic_cast<const TapButton*>(c.get())) {
      if (live) return {};
      why = "its tap button is disabled";
    } else if (auto* b = dynamic_cast<const eng::UIButton*>(c.get())) {
      if (live && b->interactable && b->canvasShown()) return {};
      // Reached only when one of the three conditions failed, so a live button on a shown canvas
      // must be the non-interactable case.
      why = !live || !b->canvasShown() ? "its canvas button is disabled or hidden"
                                       : "its canvas button is not interactable";
    } else if (dynamic_cast<const game::DragFrame*>(c.get())) {
      if (live) return {};
      why = "its drag component is disabled";
    }
  }
  return why;
}

}  // namespace

// The first failing check gives the reason, so the order matters: the camera is needed by the
// checks after it, and the hit test comes last, once the object itself is known to be fit.
std::string notReadyReason(const eng::GameObject& o, glm::vec2 aimPoint) {
  if (!o.activeInHierarchy()) return "it is inactive";
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return "there is no camera to see it with";
  // aimPoint is in world units, while inView takes a screen point, hence the conversion.
  if (!cam->inView(glm::vec2(cam->worldToScreenPoint(glm::vec3(aimPoint, 0.0f)))))
    return "its centre " + point(aimPoint) + " is outside the camera's view";
  if (std::string why = sizeReason(o); !why.empty()) return why;
  if (std::string why = pressReason(o); !why.empty()) return why;
  // The press must reach it there: not a collider in front, not the banner.
  if (const eng::PointerRouter* router = eng::PointerRouter::current()) {
    const glm::vec2 screen(cam->worldToScreenPoint(glm::vec3(aimPoint, 0.0f)));
    const eng::GameObject* hit = router->hitAt(screen);
    if (!hit) return "a press at its centre " + point(aimPoint) + " hits nothing";
    // Compared by address, so a press that lands on the object's own child also counts as going
    // elsewhere. With no current router this whole test is skipped.
    if (hit != &o) return "a press at its centre " + point(aimPoint) + " goes to \"" + hit->name() + "\"";
  }
  return {};
}

std::string shownSpriteName(const eng::GameObject& o) {
  // A sprite renderer decides alone when there is one, enabled or not; the canvas button is asked
  // only without it.
  if (auto* s = o.getComponent<eng::SpriteRenderer>()) return s->spriteName();
  if (auto* b = o.getComponent<eng::UIButton>()) return baseName(b->sprite);
  return {};
}

bool isSelfOrDescendant(const eng::GameObject& o, const eng::GameObject& root) {
  // The walk starts at o itself, so an object counts as its own descendant, and it ends at the
  // null parent of a top object.
  for (const eng::GameObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// Every failure starts with the same "expected ... found" text, and the checks run from finding
// the names to whether the hint shows.
std::string hintMismatch(const std::string& from, const std::string& to) {
  const std::string wanted =
      "expected the drag hint " + (from.empty() ? "" : "from \"" + from + "\" ") + "to \"" + to + "\", found ";
  std::string why;
  const eng::GameObject* thing = nullptr;
  if (!from.empty() && !(thing = resolveScriptName(from, why))) return wanted + why;
  const eng::GameObject* target = resolveScriptName(to, why);
  if (!target) return wanted + why;
  const game::TravelHint* hint = game::travelHint();
  if (!hint) return wanted + "no drag hint";
  const auto named = [](const eng::ObjectRef& r) { return r ? "\"" + r->name() + "\"" : std::string("nothing"); };
  // Objects are compared, not names, so two that share a name are told apart. thing is null when
  // no start was asked for, and any start then matches.
  if ((thing && hint->from.get() != thing) || hint->to.get() != target)
    return wanted + "one from " + named(hint->from) + " to " + named(hint->to);
  if (!hint->shown()) return wanted + "it waiting (the thing is held, or an end is inactive)";
  return "";
}

}  // namespace app
