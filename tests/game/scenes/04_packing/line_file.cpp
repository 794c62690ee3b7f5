/*
 * Loads a scene file into a live engine and answers questions about the objects in it. Lookups by
 * name walk the object trees from the scene's roots or from one given object, and the box helpers
 * turn a component's local geometry into a rectangle in the world. SetUp has to start the engine
 * before any lookup, since the searches read its roots.
 */
#include "tests/game/scenes/04_packing/line_file.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/app_services.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/register_game.h"

namespace line_file_test {

namespace {

// Depth first, a parent before its children: with duplicate names the first one met wins. Null
// when the subtree has none.
eng::GameObject* findIn(eng::GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (auto* c : root.children())
    if (auto* f = findIn(*c, name)) return f;
  return nullptr;
}

}  // namespace

void LineFile::SetUp() {
  eng::Prefs::setCurrent(&prefs);
  eng::Config config = sceneFiles();
  config.ads.reset();
  config.advance = false;
  startWorld(config);
}

void LineFile::TearDown() { stopWorld(); }

void LineFile::load(const std::string& file) { loadFile(file); }

eng::GameObject& LineFile::in(eng::GameObject& root, const std::string& name) {
  if (auto* f = findIn(root, name)) return *f;
  ADD_FAILURE() << "\"" << root.name() << "\" holds no object \"" << name << "\"";
  // ADD_FAILURE only records; the throw is needed because there is no object to return a reference
  // to.
  throw eng::MissingObject(name);
}

bool LineFile::has(const std::string& name) {
  for (auto* r : engine->roots())
    if (findIn(*r, name)) return true;
  return false;
}

eng::GameObject& LineFile::obj(const std::string& name) {
  for (auto* r : engine->roots())
    if (auto* f = findIn(*r, name)) return *f;
  ADD_FAILURE() << "the scene has no object \"" << name << "\"";
  throw eng::MissingObject(name);
}

Box LineFile::collider(eng::GameObject& o, std::optional<glm::vec2> scale) {
  auto& box = component<eng::BoxCollider>(o);
  const glm::vec2 s = scale.value_or(glm::vec2(o.transform().lossyScale()));
  // The centre's offset scales too: at x 2 with centre 0.5, size 1 and scale 2, the box runs from
  // 2 to 4. Rotation is ignored.
  const glm::vec2 c = glm::vec2(o.transform().position()) + glm::vec2(box.center) * s;
  const glm::vec2 h = glm::vec2(box.size) * s * 0.5f;
  return {c - h, c + h};
}

Box LineFile::art(eng::GameObject& o, std::optional<glm::vec2> scale) {
  auto& sprite = component<eng::SpriteRenderer>(o);
  const glm::vec2 size = sprite.drawnSize() * scale.value_or(glm::vec2(o.transform().lossyScale()));
  const glm::vec2 lo = glm::vec2(o.transform().position()) - sprite.pivot * size;
  return {lo, lo + size};
}

float LineFile::alpha(const std::string& name) { return component<eng::SpriteRenderer>(name).color.a; }

}  // namespace line_file_test
