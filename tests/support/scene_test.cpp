#include "tests/support/scene_test.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/input/input.h"
#include "engine/platform/app_services.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "game/register_game.h"

namespace testing_support {

namespace {
glm::vec2 toScreen(glm::vec2 world) {
  const glm::vec3 s = eng::Camera::main()->worldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}
}  // namespace

eng::Config SceneTest::codeBuiltScene() {
  eng::Config c;
  c.ads.reset();
  c.audio = true;
  return c;
}

void SceneTest::startWorld(const eng::Config& config) {
  eng::AppServices::get().reset();
  eng::Input::get().reset();
  eng::Screen::setSize(1200, 800);
  eng::registerBuiltinComponents();
  game::registerGame();
  engine = std::make_unique<eng::Engine>();
  eng::Modules m = eng::startModules(*engine, config);
  interaction = std::move(m.interaction);
  ASSERT_TRUE(m.ok()) << m.error;
}

void SceneTest::stopWorld() {
  interaction.reset();
  engine.reset();
  eng::Input::get().reset();
}

void SceneTest::frame() { engine->frame(kStep); }

void SceneTest::run(double seconds) {
  const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
  for (int i = 0; i < frames; ++i) frame();
}

void SceneTest::press(glm::vec2 world) {
  eng::Input::get().pointerButton(true, toScreen(world));
  frame();
}

void SceneTest::moveTo(glm::vec2 world) {
  eng::Input::get().pointerMoved(toScreen(world));
  frame();
}

void SceneTest::release() {
  eng::Input::get().pointerButton(false, eng::Input::get().pointerPosition());
  frame();
}

void SceneTest::dragTo(const std::string& name, glm::vec2 to) {
  const glm::vec3 at = obj(name).transform().position();
  press({at.x, at.y});
  moveTo(to);
}

eng::GameObject& SceneTest::obj(const std::string& name) {
  eng::GameObject* o = eng::findObject(name);
  if (!o) {
    ADD_FAILURE() << "no active object \"" << name << "\"";
    throw eng::MissingObject(name);
  }
  return *o;
}

eng::GameObject& SceneTest::make(const std::string& name, eng::GameObject* parent, glm::vec3 at) {
  eng::GameObject& o = engine->createObject(name, parent);
  o.transform().setLocalPosition(at);
  return o;
}

eng::GameObject& SceneTest::spriteObj(const std::string& name, eng::GameObject* parent, glm::vec3 at) {
  eng::GameObject& o = make(name, parent, at);
  o.addComponent<eng::SpriteRenderer>();
  return o;
}

}  // namespace testing_support
