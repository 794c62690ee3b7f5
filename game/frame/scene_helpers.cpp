#include "game/frame/scene_helpers.h"

#include "engine/render/sprite.h"

namespace game {

eng::SpriteRenderer& spriteOf(eng::GameObject& obj) {
  auto* s = obj.getComponent<eng::SpriteRenderer>();
  if (!s) throw eng::MissingObject("object \"" + obj.name() + "\" has no sprite");
  return *s;
}

void showHint(std::string_view name) { spriteOf(*eng::find(name)).color = eng::Color{1, 1, 1, 1}; }

void hideHint(std::string_view name) { spriteOf(*eng::find(name)).color = eng::Color{1, 1, 1, 0}; }

glm::vec2 drawnSize(eng::GameObject& obj) { return spriteOf(obj).size; }

void setDrawnSize(eng::GameObject& obj, glm::vec2 size) { spriteOf(obj).size = size; }

std::string resourcePath(std::string_view path, int n) { return std::string(path) + std::to_string(n); }

}  // namespace game
