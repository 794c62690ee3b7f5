/*
 * Runs the mixing lab from its real scene file and gives tests ways to find objects in it. Setup
 * prepares the preferences and starts the world; a test then calls enter() for a running lab or
 * loadFile() for the untouched objects. Lookups walk the object tree.
 */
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

void LabFile::SetUp() {
  eng::Prefs::setCurrent(&prefs);
  eng::Config config = sceneFiles();
  config.scenes = true;
  startWorld(config);
}

// The world stops first, while the preferences it may read still exist; they are a member of this
// fixture.
void LabFile::TearDown() {
  stopWorld();
  game::Order::get().product = 0;  // class-level state outlives the test
  eng::Prefs::setCurrent(nullptr);
  eng::Input::get().reset();
}

// The product is set before loading, because the controller's start runs in the frame below.
void LabFile::enter(int product) {
  game::Order::get().product = product;
  ASSERT_TRUE(engine->scenes().loadNow(game::kSceneMixingLab));
  frame();
}

void LabFile::loadFile() {
  std::string error;
  ASSERT_TRUE(eng::loadSceneFile(*engine, std::string(CW_SOURCE_DIR) + "/assets/scenes/" + kLabFile, error)) << error;
}

// Depth first, parent before children, so with repeated names the first in tree order wins.
eng::GameObject* LabFile::findIn(eng::GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (auto* c : root.children())
    if (auto* f = findIn(*c, name)) return f;
  return nullptr;
}

// A reference cannot be empty, so a failed lookup records the failure and throws.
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

// The type check must come before the cast. A null without a recorded failure means the field
// exists but holds nothing.
eng::GameObject* LabFile::objectField(eng::Component& c, std::string_view field) {
  const eng::FieldInfo* f = c.classInfo().findField(field);
  if (!f || f->type != eng::FieldType::Object) {
    ADD_FAILURE() << c.classInfo().name << " has no object field " << field;
    return nullptr;
  }
  return static_cast<eng::ObjectRef*>(f->address(c))->get();
}

}  // namespace lab_file_test
