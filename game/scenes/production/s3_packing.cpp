/*
 * Fills a product's box with three kits and then lets the player close it. The box drops in,
 * kitPackIn raises the shared kitInBox and sends the pack of that number down the line, and
 * showBtn makes it draggable on arrival. The box becomes tappable either when update counts three
 * children in the product's container or when kitPackIn reaches a fourth turn. tapBox then books
 * the product, clears the mold list and brings up the next button.
 */
#include "game/scenes/production/s3_packing.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_manager.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/scenes/production/s1_lipstick.h"
#include "game/scenes/production/s3_drag.h"

using eng::GameObject;

namespace {

constexpr glm::vec3 kBoxPlace = {2.76f, -0.65f, 0};
constexpr glm::vec3 kPackOffered = {-4.28f, -1.37f, 0};
constexpr const char* kClosedBox = "s2_MoldColors/Kits/Placing in Boxes/closedbox";

SoundManager& sound() { return SoundManager::current(); }

}  // namespace

void s3_Packing::describe(eng::ClassBuilder<s3_Packing>& b) {
  b.field("box1", &s3_Packing::box1)
      .field("box2", &s3_Packing::box2)
      .field("box3", &s3_Packing::box3)
      .field("box4", &s3_Packing::box4)
      .field("check", &s3_Packing::check);
  // Tap buttons and tween completions reach these by name.
  b.message("kitPackIn", &s3_Packing::kitPackIn)
      .message("showBtn", &s3_Packing::showBtn)
      .message("tapBox", &s3_Packing::tapBox)
      .message("nextbtn", &s3_Packing::nextbtn)
      .message("next", &s3_Packing::next);
}

int s3_Packing::product() { return game::Order::instance().product; }

// Takes 1 to 4 and reads entry p - 1; callers that pass the product rely on start having settled
// it first.
GameObject& s3_Packing::box(int p) const {
  const eng::ObjectRef* boxes[4] = {&box1, &box2, &box3, &box4};
  return **boxes[p - 1];
}

GameObject& s3_Packing::currentPack() const {
  return *eng::find("pack" + std::to_string(game::Order::instance().kitInBox));
}

void s3_Packing::start() {
  game::setMainCameraAspect();
  auto& gm = game::Order::instance();
  // kitPackIn raises the number before using it, so 0 makes pack1 the first offer.
  gm.kitInBox = 0;
  // Packing runs for products 1 to 3 only; the tables and names are indexed
  // by it, so a line entered without one (started on its own) packs lipstick.
  if (gm.ensureProduct(game::kEyeshadow)) eng::logInfo("no product to pack: the line packs lipstick");
  for (int p = 1; p <= 4; ++p) game::setTapButtonEnabled(box(p), false);
  for (int p = 1; p <= 4; ++p) box(p).setActive(p == product());
  GameObject& shown = box(product());
  eng::fluent::localMove(shown, kBoxPlace, 0.7f).ease(eng::Ease::OutBounce).onComplete(this, &s3_Packing::kitPackIn);
}

void s3_Packing::update() {
  game::forceLandscapeLeft();
  if (check) return;
  GameObject* children = eng::findObject("child" + std::to_string(product()));
  if (!children || children->childCount() != 3) return;
  // Set before opening, so the count of three is acted on in a single frame.
  check = true;
  openBox();
}

void s3_Packing::kitPackIn() {
  // Turns 1 to 3 offer a pack; the fourth ends the packing before currentPack could look for
  // pack4.
  const int k = ++game::Order::instance().kitInBox;
  if (k >= 4) {
    boxFull();
    return;
  }
  game::lineOn();
  game::spinGears();
  eng::fluent::localMove(currentPack(), kPackOffered, 1.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &s3_Packing::showBtn);
}

void s3_Packing::boxFull() {
  eng::logInfo("scene completed");
  openBox();
  game::retireDropTarget(*eng::find("boxCol"));
}

// Both update and boxFull can end up here for the same box. A second call before the tap just
// repeats the hint and the enabling.
void s3_Packing::openBox() {
  if (boxClosed_) return;  // tapped already: a second tap would count the product twice
  game::showHint("pointer_2");
  game::setTapButtonEnabled(box(product()), true);
}

void s3_Packing::showBtn() {
  game::lineOff();
  game::stopGears();
  GameObject& pack = currentPack();
  // Added on arrival, so the pack cannot be dragged while the line still moves it.
  pack.addComponent<s3_drag>();
  pack.addComponent<ScaleBtnEffect>();
}

void s3_Packing::tapBox() {
  if (boxClosed_) return;
  boxClosed_ = true;
  // The product counts before any feedback, which scene data could break.
  game::Order::instance().productsPacked += 1;
  // The packed product's molds are used up, so the next one does not start with their numbers.
  game::Order::instance().molds.clear();
  GameObject& shown = box(product());
  game::setTapButtonEnabled(shown, false);
  game::spriteOf(shown).color = eng::Color{1, 1, 1, 0};
  game::hideHint("pointer_2");
  game::spriteOf(*eng::find("boxfront")).sprite = kClosedBox;
  eng::fluent::scale(*eng::find("next"), {1, 1, 1}, 0.5f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &s3_Packing::nextbtn);
  sound().playCheerUp();
  game::endCue();
}

void s3_Packing::nextbtn() {
  GameObject& next = *eng::find("next");
  if (auto* arrow = next.getComponent<LeftArrowEffect>())
    arrow->setEnabled(true);
  else
    next.addComponent<LeftArrowEffect>();
}

void s3_Packing::next() { game::packingNextUnlockAndLoad(); }
