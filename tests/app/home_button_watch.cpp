#include "tests/app/home_button_watch.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/app.h"
#include "app/script.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "game/frame/tap_button.h"
#include "game/menus/home_button.h"
#include "tests/app/fresh_state.h"

namespace app::test {

namespace {

constexpr float kBannerHeight = 0.5f;  // the ads' strip along the top of the view

// An object's local rectangle (centre, size) in world units, as the box
// that holds it after its transform.
Rect worldRect(const eng::GameObject& o, glm::vec2 centre, glm::vec2 size) {
  const glm::mat4 m = o.transform().localToWorld();
  Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 corner = centre + glm::vec2(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f) * size;
    const glm::vec2 w(m * glm::vec4(corner, 0, 1));
    r.lo = glm::min(r.lo, w);
    r.hi = glm::max(r.hi, w);
  }
  return r;
}

Rect colliderRect(const eng::GameObject& o, const eng::BoxCollider& c) {
  return worldRect(o, glm::vec2(c.center), glm::vec2(c.size));
}

// A canvas button's corners from the screen back into the world.
Rect canvasRect(const eng::UIButton& b, const eng::Camera& cam) {
  const eng::ViewRect v = cam.viewRect();
  const glm::vec4 view(v.x, v.y, v.w, v.h);
  Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 corner = glm::vec2(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f) * b.size;
    const glm::vec2 w(cam.screenToWorldPoint(glm::vec3(b.toScreen(corner, view), 0)));
    r.lo = glm::min(r.lo, w);
    r.hi = glm::max(r.hi, w);
  }
  return r;
}

std::uint64_t key(const eng::GameObject& o) {
  const eng::SlotId id = eng::ObjectRef(&o).id();
  return std::uint64_t(id.index) << 32 | id.gen;
}

}  // namespace

void HomeButtonWatch::look(eng::Engine& engine) {
  const int scene = engine.scenes().current();
  if (scene != scene_) {
    places_.clear();
    cameraSeen_ = false;
  }
  scene_ = scene;
  eng::GameObject* home = engine.find("homeButton");
  const eng::Camera* cam = eng::Camera::main();
  if (!home || !cam) return;
  const auto* button = home->getComponent<HomeButton>();
  const auto* box = home->getComponent<eng::BoxCollider>();
  if (!button || !box || !box->enabled()) return;  // hidden
  skip_.clear();
  skip_.push_back(home);
  for (const eng::ObjectRef& cover : button->hideWhileActive)
    if (cover) {
      if (cover->activeInHierarchy()) return;  // the button goes with this frame's steps
      skip_.push_back(cover.get());
    }
  // While the view pans the button slides over the room with it; it sits
  // somewhere only once the camera stands.
  const glm::vec2 at(cam->gameObject().transform().position());
  const bool panning = cameraSeen_ && glm::length(at - cameraAt_) > 1e-4f;
  cameraAt_ = at;
  cameraSeen_ = true;
  if (panning) return;
  Scene& seen = scenes_[scene];
  ++seen.framesShown;
  const Rect r = colliderRect(*home, *box);
  seen.places.insert({int(std::lround((r.lo.x - at.x) * 100)), int(std::lround((r.lo.y - at.y) * 100)),
                      int(std::lround((r.hi.x - at.x) * 100)), int(std::lround((r.hi.y - at.y) * 100))});
  const float viewTop = at.y + cam->orthographicSize;
  if (r.hi.y > viewTop - kBannerHeight) ++seen.covered["banner strip"];
  camera_ = cam;
  for (const eng::GameObject* o : engine.roots())
    if (!o->survivesLoads() && o->name() != "leaveQuestion") lookAt(*o, r, seen);
}

void HomeButtonWatch::lookAt(const eng::GameObject& o, const Rect& home, Scene& seen) {
  if (!o.activeInHierarchy() || std::find(skip_.begin(), skip_.end(), &o) != skip_.end()) return;
  const Motion m = motionOf(o);
  const std::string name = " \"" + o.name() + "\"";
  // A collider counts where it stands, and on its way while the child holds
  // it; one the game carries in (a panel dropping into view) counts once it
  // has arrived.
  if (const auto* c = o.getComponent<eng::BoxCollider>(); c && c->enabled() && (m.still || held(o))) {
    const char* kind = o.getComponent<TapButton>() ? "tap button" : c->isTrigger ? "drop target" : "draggable";
    if (colliderRect(o, *c).overlaps(home)) ++seen.covered[kind + name];
  }
  if (const auto* b = o.getComponent<eng::UIButton>();
      b && b->enabled() && b->interactable && b->canvasShown() && canvasRect(*b, *camera_).overlaps(home))
    ++seen.covered["tap button" + name];
  if (m.still && m.moved) restingPicture(o, home, seen);
  for (const eng::GameObject* c : o.children()) lookAt(*c, home, seen);
}

HomeButtonWatch::Motion HomeButtonWatch::motionOf(const eng::GameObject& o) {
  const glm::vec3 now = o.transform().position();
  auto [it, fresh] = places_.try_emplace(key(o), now, false);
  auto& [last, moved] = it->second;
  const bool still = !fresh && glm::length(now - last) < 1e-4f;
  if (!fresh && !still) moved = true;
  last = now;
  return {still, moved};
}

bool HomeButtonWatch::held(const eng::GameObject& o) const {
  const eng::PointerRouter* router = eng::PointerRouter::current();
  const eng::GameObject* pressed = router ? router->pressed() : nullptr;
  for (const eng::GameObject* up = &o; pressed && up; up = up->parent())
    if (up == pressed) return true;
  return false;
}

void HomeButtonWatch::restingPicture(const eng::GameObject& o, const Rect& home, Scene& seen) {
  const auto* s = o.getComponent<eng::SpriteRenderer>();
  if (!s || !s->enabled() || s->color.a <= 0.05f) return;
  const glm::vec2 drawn = s->drawnSize();
  const glm::vec2 size = drawn * glm::vec2(o.transform().lossyScale());
  if (size.x > camera_->halfWidth() || size.y > camera_->orthographicSize) return;  // a panel or a background
  if (worldRect(o, (glm::vec2(0.5f) - s->pivot) * drawn, drawn).overlaps(home))
    ++seen.covered["machine spot \"" + o.name() + "\""];
}

std::string playRoad(const std::vector<std::filesystem::path>& scripts, const std::filesystem::path& prefs,
                     HomeButtonWatch& watch) {
  for (const auto& file : scripts) {
    freshProcessState();
    Script script;
    std::string why;
    if (!loadScript(file.string(), script, why)) return why;
    std::unique_ptr<ScriptDriver> driver;
    Options o;
    o.headless = true;
    o.prefsDir = prefs.string();
    o.maxSeconds = 1200;
    // The driver is the feed here (the session runs a script alone), so the
    // watch sees each frame right after the script's input.
    const int status = runGame(o, [&](eng::Engine& e) {
      if (!driver) driver = std::make_unique<ScriptDriver>(e, script);
      driver->tick();
      watch.look(e);
    });
    if (!driver) return file.filename().string() + ": did not start (status " + std::to_string(status) + ")";
    driver->runEnded(true, o.maxSeconds);
    if (driver->exitStatus() != 0) return file.filename().string() + ": " + driver->failure();
  }
  return {};
}

}  // namespace app::test
