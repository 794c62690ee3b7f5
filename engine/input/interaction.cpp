/*
 * Ties input, physics and pointer routing to one engine's frame through three hooks. The input
 * hook runs the source before latching, so whatever it feeds counts in the same frame.
 */
#include "engine/input/interaction.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"

namespace eng {

Interaction::Interaction(Engine& engine) : engine_(engine), physics_(engine), pointer_(engine, physics_) {
  Input::get().reset();
  // Equal depth: the sprite drawn on top is hit first.
  physics_.setSortKey([](const GameObject& o) {
    // An object without a sprite sorts as order 0.
    auto* s = o.getComponent<SpriteRenderer>();
    return s ? s->sortingOrder : 0;
  });
  hooks_[0] = engine.addHook(Phase::Input, [this] {
    if (source_) engine_.guard(nullptr, "input source", source_);
    Input::get().beginFrame(engine_.time().realtime);
  });
  hooks_[1] = engine.addHook(Phase::Physics, [this] { physics_.advance(engine_.time().deltaTime); });
  hooks_[2] = engine.addHook(Phase::Pointer, [this] { pointer_.route(); });
}

Interaction::~Interaction() {
  // The hooks capture this object, so they must be gone before its members are destroyed.
  for (int h : hooks_) engine_.removeHook(h);
}

std::unique_ptr<Interaction> installInteraction(Engine& engine) { return std::make_unique<Interaction>(engine); }

}  // namespace eng
