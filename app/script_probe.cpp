// ScriptProbe: a component for fixture scenes that play scripts and tests
// drive. It writes what reaches its object to the log, so a script can wait
// for and expect it:
//   "probe NAME down" / "probe NAME up after N drags"   pointer press, release
//   "probe NAME enter OTHER" / "probe NAME exit OTHER after N stays"
//   "probe NAME back down" / "probe NAME back up after N frames"
// With follow it moves with the pointer like a drag component (keeping the
// grip); on release it can count in a pref, show an object or load a scene.
// With growIn S its object scales from 0 to 1 over S seconds, as a button
// that pops in does.
#include <algorithm>

#include "app/script.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"

namespace app {

namespace {

class ScriptProbe : public eng::Behaviour<ScriptProbe> {
 public:
  static constexpr std::string_view kTypeName = "ScriptProbe";
  static void describe(eng::ClassBuilder<ScriptProbe>& b) {
    b.field("text", &ScriptProbe::text)
        .field("follow", &ScriptProbe::follow)
        .field("countPref", &ScriptProbe::countPref)
        .field("showOnUp", &ScriptProbe::showOnUp)
        .field("loadOnUp", &ScriptProbe::loadOnUp)
        .field("logKeys", &ScriptProbe::logKeys)
        .field("pauseOnUp", &ScriptProbe::pauseOnUp)
        .field("growIn", &ScriptProbe::growIn)
        .message("Say", &ScriptProbe::sayText);
  }
  void sayText(const std::string& t) { say("says " + t); }

  std::string text;
  bool follow = false;
  std::string countPref;
  eng::ObjectRef showOnUp;
  int loadOnUp = -1;
  bool logKeys = false;
  bool pauseOnUp = false;  // stands game time still, as a full-screen ad does
  float growIn = 0.0f;

  void onPointerDown(const eng::PointerEvent& ev) override {
    drags_ = 0;
    if (follow) offset_ = transform().position() - pointerWorld(ev.position);
    say("down");
  }
  void onPointerDrag(const eng::PointerEvent& ev) override {
    ++drags_;
    if (follow) {
      glm::vec3 p = pointerWorld(ev.position) + offset_;
      transform().setPosition({p.x, p.y, 0.0f});
    }
  }
  void onPointerUp(const eng::PointerEvent&) override {
    say("up after " + std::to_string(drags_) + " drags");
    if (!countPref.empty()) eng::Prefs::get().setInt(countPref, eng::Prefs::get().getInt(countPref) + 1);
    if (auto* o = showOnUp.get()) o->setActive(true);
    if (loadOnUp >= 0) eng::loadScene(loadOnUp);
    if (pauseOnUp) eng::Engine::current().time().paused = true;
  }
  void onTriggerEnter(eng::BoxCollider& other) override {
    stays_ = 0;
    say("enter " + other.gameObject().name());
  }
  void onTriggerStay(eng::BoxCollider&) override { ++stays_; }
  void onTriggerExit(eng::BoxCollider& other) override {
    say("exit " + other.gameObject().name() + " after " + std::to_string(stays_) + " stays");
  }
  void update() override {
    if (growIn > 0.0f) grow();
    if (!logKeys) return;
    const eng::Input& in = eng::Input::get();
    if (in.keyDown(eng::Key::Back)) {
      heldFrames_ = 0;
      say("back down");
    }
    if (in.keyHeld(eng::Key::Back)) {
      ++heldFrames_;
      wasHeld_ = true;
    } else if (wasHeld_) {
      wasHeld_ = false;
      say("back up after " + std::to_string(heldFrames_) + " frames");
    }
  }

 private:
  void grow() {
    grown_ = std::min(growIn, grown_ + static_cast<float>(eng::time().deltaTime));
    const float s = grown_ / growIn;
    transform().setLocalScale({s, s, 1.0f});
  }
  void say(const std::string& what) { eng::logInfo("probe " + gameObject().name() + " " + what); }
  static glm::vec3 pointerWorld(glm::vec2 s) {
    eng::Camera* cam = eng::Camera::main();
    return cam ? cam->screenToWorldPoint({s.x, s.y, 0.0f}) : glm::vec3(0.0f);
  }
  glm::vec3 offset_{0.0f};
  int drags_ = 0;
  int stays_ = 0;
  int heldFrames_ = 0;
  bool wasHeld_ = false;
  float grown_ = 0.0f;
};

}  // namespace

void registerScriptComponents() { eng::ComponentRegistry::get().add<ScriptProbe>(); }

}  // namespace app
