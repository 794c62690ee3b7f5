#pragma once
// The tween module: both families, advanced once per frame in the engine's
// advance step (after sequences), where their completions run too.
#include <cstddef>

#include "engine/tween/easing.h"
#include "engine/tween/fluent_tween.h"
#include "engine/tween/hash_tween.h"

namespace eng {

class Engine;
class GameObject;

// Hooks the tween advance into the engine's frame. Idempotent; starting a
// tween on an engine without it installs it.
void installTweens(Engine& engine);

// Stops every tween of obj (both families) where it stands, no completion.
void killTweens(GameObject& obj);

// Running tweens on the current engine, all or of one object.
std::size_t tweenCount();
std::size_t tweenCount(const GameObject& obj);

}  // namespace eng
