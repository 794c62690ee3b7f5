#pragma once
// A finished product drawn from its shelf entry, from the sprites the scenes
// used while it was made: a kit (lipstick, blush-on, eyeshadow) is its case
// with the three mold wells and their fills tinted in the chosen colours; the
// nail polish is its three bottles, each of its mold's shape with its colour
// and a cap. The picture is built as children of `parent`, centred on it, in
// sorting orders from `order` up (four layers).
#include "engine/core/object.h"
#include "game/frame/shelf.h"

namespace game::shelf {

// The fill sprite of mold n (1..9) in colour c, as a child of parent.
eng::GameObject& tintedFill(eng::GameObject& parent, int n, const eng::Color& c, bool bottle, int order);

void buildProduct(eng::GameObject& parent, const ShelfEntry& e, int order);

// The picture's size in world units at scale 1 (for the targets and layout).
glm::vec2 productSize(int product);

}  // namespace game::shelf
