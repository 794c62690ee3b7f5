/*
 * Runs a test world on in-memory prefs and gives tests a name lookup over the whole scene, the
 * back key and a pointer tap. load() and indexScene() fill the lookup, so a scene entered any
 * other way needs indexScene() before obj() is used. pointerTap() asks the engine for an active
 * object instead, so it fails on a hidden one that obj() would still find.
 */
#include "tests/game/menus/menu_scene.h"

#include <cmath>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/app_services.h"
#include "engine/platform/parental_gate/parental_gate.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/tap_button.h"
#include "game/register_game.h"

namespace menus_test {

void MenuScene::SetUp() {
  eng::Prefs::setCurrent(&prefs);
  eng::Config config = sceneFiles();
  config.parentalGateSeed = 1;
  startWorld(config);
}

void MenuScene::TearDown() { stopWorld(); }

void MenuScene::load(const std::string& file) {
  loadFile(file);
  indexScene();
}

void MenuScene::indexScene() {
  byName_.clear();
  for (auto* r : engine->roots()) index(*r);
}

void MenuScene::index(eng::GameObject& o) {
  // emplace keeps the entry already there, so among objects of the same name the first one met,
  // parents before children, is the one obj() returns.
  byName_.emplace(o.name(), &o);
  for (auto* c : o.children()) index(*c);
}

eng::GameObject& MenuScene::obj(const std::string& name) {
  auto it = byName_.find(name);
  if (it == byName_.end()) {
    ADD_FAILURE() << "the scene has no object \"" << name << "\"";
    // ADD_FAILURE alone lets the test run on, and there is no object to return a reference to, so
    // the throw ends it here.
    throw eng::MissingObject(name);
  }
  return *it->second;
}

void MenuScene::pressBack() {
  eng::Input::get().key(eng::Key::Back, true);
  frame();
  eng::Input::get().key(eng::Key::Back, false);
  frame();
}

}  // namespace menus_test

namespace menus_test {

void MenuScene::pointerTap(const std::string& name) {
  eng::GameObject* o = eng::findObject(name);
  eng::Camera* cam = eng::Camera::main();
  ASSERT_NE(o, nullptr) << "no active object " << name;
  ASSERT_NE(cam, nullptr);
  const glm::vec3 s = cam->worldToScreenPoint(o->transform().position());
  eng::Input::get().pointerButton(true, {s.x, s.y});
  frame();
  frame();
  eng::Input::get().pointerButton(false, {s.x, s.y});
  run(0.2);
}

}  // namespace menus_test
