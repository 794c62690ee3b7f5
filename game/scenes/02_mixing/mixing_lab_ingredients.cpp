// The ingredient stages: offer, tilt, pour, fill the bowl, put away; and the
// nail polish dropper.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "game/frame/game_rules.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/scenes/02_mixing/mixing_drag.h"
#include "game/scenes/02_mixing/mixing_lab.h"

using eng::GameObject;

namespace {

// How each ingredient starts to pour: its stream particle and its loop.
enum class Loop { None, Dripping, Salt };
// One row per product and ingredient, read by pourIng to decide which effects accompany the tilt.
struct PourStart {
  bool stream;  // plays "par"k
  Loop loop;
};
// Rows follow product() - 1 and columns itemCounter - 1, so product must be 1 to 4. For example,
// product 2 with ingredient 1 reads row 1, column 0: particles "par1" and the salt loop.
constexpr PourStart kPourStart[4][3] = {
    {{true, Loop::Dripping}, {true, Loop::Dripping}, {false, Loop::None}},  // lipstick (3: the butter)
    {{true, Loop::Salt}, {true, Loop::Dripping}, {true, Loop::None}},       // blush-on
    {{true, Loop::Salt}, {true, Loop::Dripping}, {true, Loop::Dripping}},   // eyeshadow
    {{true, Loop::Dripping}, {true, Loop::Dripping}, {true, Loop::None}},   // nail polish
};

// The bowl's layer that rises while ingredient k pours, and the front sprite
// of the container that sinks with it. No fill object: the butter.
struct FillRow {
  // A null fill makes chemFllSteps skip the rising, the logging and the success cue altogether.
  const char* fill;
  // The width is fixed, the rate is height gained per second, and the limit is the height that
  // ends the pour.
  float width, rate, limit;
  // Null when no container sprite sinks with this pour; shrinkWidth is then not read.
  const char* shrink;
  float shrinkWidth;
  const char* log;
};
constexpr FillRow kFill[4][3] = {
    {{"cheminbowl", 1.28f, 0.09f, 0.25f, nullptr, 0, "water poured"},
     {"greeninbowl", 0.84f, 0.09f, 0.16f, nullptr, 0, "green chem poured"},
     {nullptr, 0, 0, 0, nullptr, 0, nullptr}},
    {{"cheminbowl", 1.28f, 0.09f, 0.37f, nullptr, 0, "water poured"},
     {"greeninbowl", 1.51f, 0.09f, 0.39f, nullptr, 0, "green chem poured"},
     {"oilinbowl", 0.83f, 0.1f, 0.18f, nullptr, 0, "oil poured"}},
    {{"cheminbowl", 0.9f, 0.09f, 0.347f, nullptr, 0, "water poured"},
     {"greeninbowl", 1.51f, 0.1f, 0.4f, "item2front", 0.69f, "green chem poured"},
     {"oilinbowl", 0.83f, 0.1f, 0.2f, nullptr, 0, "oil poured"}},
    {{"cheminbowl", 1.63f, 0.1f, 0.41f, "item1front", 0.34f, "water poured"},
     {"greeninbowl", 0.53f, 0.1f, 0.2f, "item2front", 0.27f, "green chem poured"},
     {"oilinbowl", 0.83f, 0.1f, 0.2f, nullptr, 0, "oil poured"}},
};
// Height lost per second by a sinking container front.
constexpr float kShrinkRate = 0.1f;

constexpr glm::vec3 kAway = {-12, 0.37f, 1};

// Builds scene object names from a counter: numbered("par", 2) gives "par2".
std::string numbered(const char* name, int k) { return name + std::to_string(k); }

// Scaling by the frame's duration keeps the pours at the same speed at different frame rates.
float frameTime() { return static_cast<float>(eng::time().deltaTime); }

// A front sprite sinks with its pour but never below nothing.
void sink(GameObject& obj, float width) {
  const float h = game::drawnSize(obj).y - frameTime() * kShrinkRate;
  game::setDrawnSize(obj, {width, std::max(h, 0.0f)});
}

// The tween is returned unfinished so that each caller can attach its own next step to its
// completion.
eng::fluent::Tween jumpAway(GameObject& obj, glm::vec3 to, float delay) {
  return eng::fluent::localJump(obj, to, 1.0f, 2, 1.0f).delay(delay).ease(eng::Ease::Flash, 1);
}

}  // namespace

// Head of the ingredient loop: itemOut calls it again after each container has left. The counter
// is raised first, so it names the ingredient in play all through its tilt and pour. Values 1 to 3
// offer an ingredient, and 4 hands over to the Start button.
void MixingLab::dragItems() {
  const int k = ++itemCounter;
  if (k >= 4) {
    eng::logInfo("end");
    game::showHint("pointer1");
    game::setTapButtonEnabled("Start", true);
    return;
  }
  // Here the drag goes on the dropper "item3front" and not on "item3", and the step ends through
  // item3Out instead of coming back here.
  if (k == 3 && product() == game::kNailPolish) {
    eng::logInfo("item 3 drag changes");
    eng::find("item3front")->addComponent<MixingDrag>();
    game::showHint("pointer_dropper");
    return;
  }
  game::playParticles(numbered("p", k));
  eng::find(numbered("item", k))->addComponent<MixingDrag>();
}

void MixingLab::itemRotate(GameObject& item) {
  // Kept because the later callbacks take no argument: chemFllSteps turns this same object upright
  // and itemOut sends it away.
  checkItems = &item;
  eng::fluent::rotate(item, {0, 0, -106}, 0.5f, eng::fluent::RotateMode::Fast)
      .delay(0.2f)
      .ease(eng::Ease::InOutElastic)
      .onComplete(this, &MixingLab::pourIng);
}

void MixingLab::pourIng() {
  const int k = itemCounter;
  if (k < 1 || k > 3) return;
  // The butter has no stream. It turns and moves into the bowl, and since both tweens share delay
  // and length, only the move carries the callback, so chemFll runs once.
  if (product() == game::kLipstick && k == 3) {
    GameObject& butter = *eng::find("butter");
    // Parented before the tween starts, because localMove's target is measured from the bowl.
    butter.setParent(&*eng::find("bowl"));
    eng::fluent::rotate(butter, {0, 0, 0}, 1.0f, eng::fluent::RotateMode::Fast).delay(0.3f).ease(eng::Ease::Linear);
    eng::fluent::localMove(butter, {0.03f, -0.03f, 1}, 1.0f)
        .delay(0.3f)
        .ease(eng::Ease::Linear)
        .onComplete(this, &MixingLab::chemFll);
    return;
  }
  // obj1 takes item1's place while the water pours; chemFllSteps swaps them back before the tilt
  // is undone.
  if (product() == game::kLipstick && k == 1) {
    obj1->setActive(true);
    item1->setActive(false);
  }
  const PourStart& pour = kPourStart[product() - 1][k - 1];
  if (pour.stream) game::playParticles(numbered("par", k));
  if (pour.loop == Loop::Dripping) sound().PlayLoop(sound().drippingSound);
  if (pour.loop == Loop::Salt) sound().PlayLoop(sound().saltSound);
  chemFll();
}

void MixingLab::chemFll() { startSequence(chemFllSteps()); }

// Raises the bowl's layer frame by frame, then turns the container upright, which leads on to
// itemOut. For the butter only the half-second wait and the turn remain.
eng::Sequence MixingLab::chemFllSteps() {
  co_await eng::wait(0.5);
  const int k = itemCounter;
  if (k < 1 || k > 3) co_return;
  const FillRow& row = kFill[product() - 1][k - 1];
  if (row.fill) {
    eng::ObjectRef fill = eng::find(row.fill);
    // The empty reference is never dereferenced, since sink runs only when row.shrink is set.
    eng::ObjectRef shrink = row.shrink ? eng::find(row.shrink) : eng::ObjectRef{};
    // The height is tested before each step, so the last one may pass the limit by one frame's
    // growth. From zero, a limit of 0.25 at 0.09 per second takes about 2.8 seconds.
    while (game::drawnSize(*fill).y <= row.limit) {
      game::setDrawnSize(*fill, {row.width, game::drawnSize(*fill).y + frameTime() * row.rate});
      if (row.shrink) sink(*shrink, row.shrinkWidth);
      co_await game::waitForFrame();
    }
    eng::logInfo(row.log);
    if (product() == game::kLipstick && k == 1) {
      obj1->setActive(false);
      item1->setActive(true);
    }
    // Must use the same number as the start in pourIng, which holds because itemCounter changes
    // only after the container has jumped away.
    game::stopParticles(numbered("par", k));
    sound().StopLoop();
  }
  eng::fluent::rotate(*checkItems, {0, 0, 0}, 0.5f, eng::fluent::RotateMode::Fast)
      .delay(0.2f)
      .ease(eng::Ease::InOutElastic)
      .onComplete(this, &MixingLab::itemOut);
  if (row.fill) game::successCue();
}

// Closes the loop: only when the jump has ended does dragItems count up and offer the next
// ingredient.
void MixingLab::itemOut() { jumpAway(*checkItems, kAway, 0.3f).onComplete(this, &MixingLab::dragItems); }

// The dropper's counterpart to itemRotate and pourIng; it starts the stream without a tilt and
// leaves checkItems alone.
void MixingLab::liquidDrop(GameObject&) {
  game::playParticles("par3");
  sound().PlayLoop(sound().drippingSound);
  dropperFill();
}

void MixingLab::dropperFill() { startSequence(dropperFillSteps()); }

// Works like chemFllSteps with its own fixed numbers: the oil rises at 0.1 per second up to 0.15,
// about 1.5 seconds from zero, while the dropper's first child sinks at the same rate.
eng::Sequence MixingLab::dropperFillSteps() {
  co_await eng::wait(0.7);
  eng::ObjectRef oil = eng::find("oilinbowl");
  eng::ObjectRef dropper = eng::find("item3front");
  while (game::drawnSize(*oil).y <= 0.15f) {
    game::setDrawnSize(*oil, {0.4f, game::drawnSize(*oil).y + frameTime() * 0.1f});
    sink(dropper->child(0), 0.07f);
    co_await game::waitForFrame();
  }
  eng::logInfo("transparent chem poured");
  game::successCue();
  sound().StopLoop();
  game::stopParticles("par3");
  // Two jumps in a row: the dropper goes to its local rest position first, and only then does
  // item3Out send off the whole item.
  jumpAway(*dropper, {0, 0.28f, 1}, 0.2f).onComplete(this, &MixingLab::item3Out);
}

// Finishes the ingredient stage as dragItems does at count 4, but without raising itemCounter,
// which stays at 3.
void MixingLab::item3Out() {
  jumpAway(*eng::find("item3"), kAway, 0.2f).onComplete(*this, [this] {
    game::showHint("pointer1");
    game::setTapButtonEnabled("Start", true);
  });
}
