#pragma once
// What the play-script driver asks of objects beyond finding them: whether
// one would answer a press now (wait-ready) and which sprite it shows
// (expect-sprite), and which way the drag hint shows (expect-hint).
#include <glm/glm.hpp>
#include <string>

namespace eng {
class GameObject;
}

namespace app {

// Empty when o would answer a press now: active, its aim point inside the
// main camera's view, drawn at a non-zero size, and carrying an enabled tap
// button, an interactable canvas button or an enabled drag component.
// Otherwise the first reason it would not.
std::string notReadyReason(const eng::GameObject& o, glm::vec2 aimPoint);

// The base name of the sprite o shows ("mold3"); empty when it shows none.
std::string shownSpriteName(const eng::GameObject& o);

// Empty when the travelling hint of a drag step is shown from the object
// named `from` (any, when empty) to the one named `to` (expect-hint);
// otherwise what was found.
std::string hintMismatch(const std::string& from, const std::string& to);

// Whether o is root or one of its descendants.
bool isSelfOrDescendant(const eng::GameObject& o, const eng::GameObject& root);

}  // namespace app
