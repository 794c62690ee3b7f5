#include "game/menus/leave_question.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/tap_button.h"

namespace {
// Above every scene's art, below the banner (30000) and full-screen ads.
constexpr int kOrder = 20000;
// In front of every scene object, behind the ads (camera + 0.5, + 0.6).
constexpr float kDepth = 1.0f;

eng::GameObject& part(const char* name, eng::GameObject* parent, const char* sprite, int order, glm::vec3 at,
                      float scale = 1.0f) {
  eng::GameObject& o = eng::createObject(name, parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalScale({scale, scale, 1.0f});
  auto& s = o.addComponent<eng::SpriteRenderer>();
  s.sprite = sprite;
  s.sortingOrder = order;
  return o;
}

void answer(eng::GameObject& o, eng::GameObject& question, const char* operation) {
  auto& b = o.addComponent<TapButton>();
  b.targetObject = question.ref();
  b.TouchUp = operation;
  b.buttonPressedSound = "click";
}
}  // namespace

void LeaveQuestion::describe(eng::ClassBuilder<LeaveQuestion>& b) {
  b.message("leaveYes", &LeaveQuestion::leaveYes).message("leaveNo", &LeaveQuestion::leaveNo);
}

eng::GameObject& LeaveQuestion::build() {
  eng::GameObject& q = part("leaveQuestion", nullptr, "menus/cover", kOrder, {0, 0, 0});
  q.getComponent<eng::SpriteRenderer>()->color = eng::Color::bytes(0x4a, 0x2c, 0x5a, 150);
  q.addComponent<eng::BoxCollider>().size = {10.0f, 7.0f, 0.2f};
  q.addComponent<LeaveQuestion>();
  part("leaveCard", &q, "menus/exit_card", kOrder + 1, {0, 0.1f, -0.1f});
  part("leavePicture", &q, "ui/home_question", kOrder + 2, {0, 0.85f, -0.2f});
  answer(part("leaveYes", &q, "menus/yes", kOrder + 3, {-1.3f, -1.25f, -0.2f}, 0.6f), q, "leaveYes");
  answer(part("leaveNo", &q, "menus/no", kOrder + 3, {1.3f, -1.25f, -0.2f}, 0.6f), q, "leaveNo");
  q.setActive(false);
  return q;
}

void LeaveQuestion::open(eng::GameObject& question) {
  glm::vec3 centre{0.0f, 0.0f, -10.0f};
  if (eng::Camera* cam = eng::Camera::main()) centre = cam->transform().position();
  question.transform().setPosition({centre.x, centre.y, centre.z + kDepth});
  question.setActive(true);
  eng::logInfo("leave question shown");
}

// The menu's start resets the production. Resetting here would pull the
// molds and the pack count from under the scene still running to the end of
// this frame (a tween finishing in it found "pack0", the colouring scene no
// molds).
void LeaveQuestion::leaveYes() { eng::loadScene(game::kSceneMainMenu); }

void LeaveQuestion::leaveNo() { gameObject().setActive(false); }
