#pragma once
// What the child made, as every later scene shows it: mold n in the colour
// chosen for it. The picture is the lab's colour shape for n (white art, so
// the tint is the colour the child poured); the kit, the fridge, the packs
// and the shelf all dress their objects through here.
#include <cstddef>

#include "engine/core/color.h"

namespace eng {
class GameObject;
}

namespace game {

// The white shape pictures that take a mold's colour, followed by 1..9.
inline constexpr const char* kColouredMoldPath = "s1_Lipstick/Lipstick Mixing/color";

// The order's i-th mold (1..9) and its colour. A list the earlier scenes left
// short (a scene started on its own) gives mold i + 1 and white, logged.
int moldOfOrder(std::size_t i);
eng::Color colourOfOrder(std::size_t i);

// Shows mold n in colour c on the object's sprite: the shape picture of n,
// tinted c (alpha as c's). A number outside 1..9 is logged and shows mold 1.
void showColouredMold(eng::GameObject& obj, int mold, eng::Color colour);
// The same for the order's i-th mold.
void showOrderedMold(eng::GameObject& obj, std::size_t i);

}  // namespace game
