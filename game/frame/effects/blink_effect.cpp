/*
 * Switches a sprite between alpha 0 and 1 in an endless sequence, drawing a new random wait after
 * each change.
 */
#include "game/frame/effects/blink_effect.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "game/frame/scene_helpers.h"

void BlinkEffect::start() { startSequence(blinkEffect()); }

eng::Sequence BlinkEffect::blinkEffect() {
  for (;;) {
    for (float alpha : {0.0f, 1.0f}) {
      // Replaces the whole colour, so a tint set on the sprite turns white.
      game::spriteOf(gameObject()).color = eng::Color{1, 1, 1, alpha};
      time = eng::Random::get().range(0.0f, 1.0f);
      co_await eng::wait(time);  // a zero wait still lasts until the next frame
    }
  }
}
