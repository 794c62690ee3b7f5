#pragma once
// Small helpers every scene uses, kept in one place.
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

// The sprite of an object; throws MissingObject naming the object when it has none.
eng::SpriteRenderer& spriteOf(eng::GameObject& obj);

// Hint pointers stay active; showing and hiding only changes their alpha.
void showHint(std::string_view name);
void hideHint(std::string_view name);

// The drawn size of a sliced or tiled sprite (liquid levels, loading bars).
glm::vec2 drawnSize(eng::GameObject& obj);
void setDrawnSize(eng::GameObject& obj, glm::vec2 size);

// "s1_Lipstick/Lipstick Mixing/mold" and 3 -> "s1_Lipstick/Lipstick Mixing/mold3".
std::string resourcePath(std::string_view path, int n);

}  // namespace game
