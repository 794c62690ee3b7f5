/*
 * Fades a sprite by adding or subtracting the frame time once per frame, so a full fade takes
 * about one second. Both components start their sequence with a fixed flag and wait on the shared
 * fades above them.
 */
#include "game/frame/effects/image_fade.h"

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "game/frame/scene_helpers.h"

namespace {

void setAlpha(eng::ObjectRef img, float a) { game::spriteOf(*img).color = eng::Color{1, 1, 1, a}; }

eng::Sequence fadeIn(eng::ObjectRef img) {
  // With frames of 0.3 s it writes 0, 0.3, 0.6 and 0.9; the next value, 1.2, ends the loop and the
  // sprite stays at 0.9.
  for (float a = 0.0f; a <= 1.0f; a += static_cast<float>(eng::time().deltaTime)) {
    setAlpha(img, a);
    co_await eng::nextFrame();
  }
}

eng::Sequence fadeAway(eng::ObjectRef img) {
  for (float a = 1.0f; a >= 0.0f; a -= static_cast<float>(eng::time().deltaTime)) {
    setAlpha(img, a);
    co_await eng::nextFrame();
  }
}

}  // namespace

void ImageFadeInOut::start() { startSequence(FadeImage(false)); }

eng::Sequence ImageFadeInOut::FadeImage(bool away) {
  if (away)
    co_await fadeAway(img);
  else
    co_await fadeIn(img);
}

void ImageFadeOut::start() { startSequence(FadeImage(true)); }

eng::Sequence ImageFadeOut::FadeImage(bool away) {
  if (away) co_await fadeIn(img);
}
