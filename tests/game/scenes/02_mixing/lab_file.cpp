#include "tests/game/scenes/02_mixing/lab_file.h"

#include "engine/core/class_info.h"
#include "engine/input/input.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/app_services.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/register_game.h"

namespace lab_file_test {

constexpr double kStep = 1.0 / 60.0;

void LabFile::SetUp() {
  eng::Prefs::setCurrent(&prefs);
  eng::AppServices::get().reset();
  eng::Input::get().reset();
  eng::Screen::setSize(1200, 800);
  eng::ImageCache::get().setRoot(std::string(CW_SOURCE_DIR) + "/assets");
  eng::registerBuiltinComponents();
  game::registerGame();
  engine = std::make_unique<eng::Engine>();
  eng::installTweens(*engine);
  eng::ads::install(*engine, {});
  interaction = eng::installInteraction(*engine);
  eng::installAdvance(*engine);
  std::string error;
  ASSERT_TRUE(eng::installScenes(*engine, std::string(CW_SOURCE_DIR) + "/assets/scenes", error)) << error;
}

void LabFile::TearDown() {
  interaction.reset();
  engine.reset();
  game::Order::get().product = 0;  // class-level state outlives the test
  eng::Prefs::setCurrent(nullptr);
  eng::Input::get().reset();
}

void LabFile::enter(int product) {
  game::Order::get().product = product;
  ASSERT_TRUE(engine->scenes().loadNow(game::kSceneMixingLab));
  frame();
}

void LabFile::loadFile() {
  std::string error;
  ASSERT_TRUE(eng::loadSceneFile(*engine, std::string(CW_SOURCE_DIR) + "/assets/scenes/" + kLabFile, error)) << error;
}

eng::GameObject* LabFile::findIn(eng::GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (auto* c : root.children())
    if (auto* f = findIn(*c, name)) return f;
  return nullptr;
}

eng::GameObject& LabFile::in(eng::GameObject& root, const std::string& name) {
  if (auto* f = findIn(root, name)) return *f;
  ADD_FAILURE() << "\"" << root.name() << "\" holds no object \"" << name << "\"";
  throw eng::MissingObject(name);
}

eng::GameObject& LabFile::obj(const std::string& name) {
  for (auto* r : engine->roots())
    if (auto* f = findIn(*r, name)) return *f;
  ADD_FAILURE() << "the scene has no object \"" << name << "\"";
  throw eng::MissingObject(name);
}

eng::GameObject* LabFile::objectField(eng::Component& c, std::string_view field) {
  const eng::FieldInfo* f = c.classInfo().findField(field);
  if (!f || f->type != eng::FieldType::Object) {
    ADD_FAILURE() << c.classInfo().name << " has no object field " << field;
    return nullptr;
  }
  return static_cast<eng::ObjectRef*>(f->address(c))->get();
}

void LabFile::frame() { engine->frame(kStep); }

}  // namespace lab_file_test
