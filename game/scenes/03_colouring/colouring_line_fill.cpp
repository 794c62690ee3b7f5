// The pour: the colour fades in over a mold's fill, or polish rises in a
// bottle; then the nail polish bottles' round from one bottle to the next and
// the end of their scene.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/scenes/03_colouring/colouring_line.h"

using eng::GameObject;

namespace {

// One step serves both kinds of fill: it is added to alpha for a mold and to drawn height for a
// bottle, once every 0.1 s.
constexpr float kStep = 0.03f;
constexpr glm::vec3 kLeaving = {0.88f, -1.9f, 0};

// The bottle whose uncoloured polish is "fill3" is the tall one.
struct BottleFill {
  float width;
  // The pour stops at the first height above this, so the polish ends up to one kStep higher.
  float limit;
  const char* doneLine;
  glm::vec3 at;
};
constexpr BottleFill kTallBottle = {0.89f, 0.94f, "end of nail polish filling", {-0.014f, -0.566f, 0}};
constexpr BottleFill kBottle = {0.72f, 0.8f, "end of nail other filling", {0.01f, -0.54f, 0}};

// Reads the sprite now on the mix, so the answer changes when nailpolishMoldPos gives the next
// bottle its fill.
bool tall(GameObject& mix) { return game::spriteOf(mix).spriteName() == "fill3"; }

// The uncoloured fill fades as the colour comes in; its alpha is not clamped.
void fadeMix(GameObject& mix) { game::spriteOf(mix).color = {1, 1, 1, game::spriteOf(mix).color.a - kStep}; }

}  // namespace

// Each co_await hands control back to the engine between steps, and the tween that ends either
// branch calls the stage that follows.
eng::Sequence ColouringLine::moldColorFillSteps() {
  co_await eng::wait(0.5);
  eng::ObjectRef color = eng::find("colorMold");
  eng::ObjectRef mix = eng::find("moldMix");
  if (!bottles()) {
    for (;;) {
      eng::Color c = game::spriteOf(*color).color;
      // Alpha is tested before it is raised: from 0, 33 steps give 0.99 and the 34th gives 1.02,
      // which ends the loop after about 3.4 s.
      if (c.a >= 1) break;
      c.a += kStep;
      game::spriteOf(*color).color = c;
      fadeMix(*mix);
      co_await eng::wait(0.1);
    }
    game::stopParticles("moldPar");
    eng::logInfo("final mixture ready");
    game::cheerUp();
    sound().PlayEffect(sound().otherSound);
    game::playParticles("task");
    game::lineOn();
    eng::fluent::localMove(*eng::find("actualMold1"), kLeaving, 1.2f)
        .delay(0.5f)
        .ease(eng::Ease::Linear)
        .onComplete(this, &ColouringLine::moldRePos);
    co_return;
  }
  const BottleFill& fill = tall(*mix) ? kTallBottle : kBottle;
  color->transform().setLocalPosition(fill.at);
  game::spriteOf(*color).color = game::Order::get().lastColour;
  for (;;) {
    // From height 0 the tall bottle takes 32 steps to about 0.96, past its limit of 0.94; the
    // others take 27 to about 0.81, past 0.8.
    const float h = game::drawnSize(*color).y;
    if (h > fill.limit) break;
    game::setDrawnSize(*color, {fill.width, h + kStep});
    fadeMix(*mix);
    co_await eng::wait(0.1);
  }
  eng::logInfo(fill.doneLine);
  game::stopParticles("moldPar");
  game::cheerUp();
  sound().PlayEffect(sound().otherSound);
  game::playParticles("task");
  eng::fluent::localMove(*actualMold2, kLeaving, 1.2f)
      .delay(0.5f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &ColouringLine::nailpolishMoldPos);
}

void ColouringLine::nailpolishMoldPos() {
  // Counted up first, because what follows is about the next bottle. After the third the count is
  // 3, past the last mold, so the branch below returns before a mold number is looked up.
  ++arrayIndexCount;
  eng::logInfo(std::to_string(arrayIndexCount));
  if (arrayIndexCount >= 3) {
    eng::logInfo("nail polish bottle filling done");
    GameObject& next = *eng::find("next");
    next.transform().setLocalPosition({-0.98f, -1.94f, 0});
    eng::fluent::scale(next, {1, 1, 1}, 0.5f)
        .delay(0.2f)
        .ease(eng::Ease::OutElastic)
        .onComplete(this, &ColouringLine::nextbtn);
    game::endCue();
    return;
  }
  GameObject& mix = *eng::find("moldMix");
  GameObject& color = *eng::find("colorMold");
  game::setDrawnSize(color, {tall(mix) ? kTallBottle.width : kBottle.width, 0});  // the new bottle starts empty
  game::lineOn();
  disableColorButtons();
  game::spinGears();
  const int n = moldNo();
  game::setResourceSprite(*actualMold2, "s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold", n);
  game::setResourceSprite(mix, "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/fill", n);
  game::setResourceSprite(color, "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/color", n);
  if (arrayIndexCount == 1) game::spriteOf(mix).color = eng::Color::clear();
  GameObject& polish = *actualMold2->children().at(0);
  if (game::spriteOf(*actualMold2).spriteName() == "mold2") polish.transform().setLocalPosition({0, -0.56f, 0});
  game::spriteOf(polish).color = eng::Color::white();
  // One object plays all three bottles: it jumps back off the line to the left in its new look and
  // slides in again.
  actualMold2->transform().setLocalPosition({-13, -1.59f, 1});
  eng::fluent::localMove(*actualMold2, {-4.91f, -1.9f, 0}, 1.2f)
      .delay(0.3f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &ColouringLine::bottleFilled);
}
