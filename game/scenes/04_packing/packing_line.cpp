/*
 * Runs the packing of one product, from the box sliding in to the exit. The work goes round in a
 * loop: kitPackIn brings a pack, showBtn makes it draggable on arrival, and the drop target calls
 * kitPackIn again once it has taken the pack. When no pack is left the box can be tapped, which
 * counts the product and offers "next". Order::kitInBox is shared with the drag and the drop
 * target, and all three build the current pack's name from it.
 */
#include "game/scenes/04_packing/packing_line.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/mold_look.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/shelf.h"
#include "game/frame/sound/sound_manager.h"
#include "game/scenes/04_packing/packing_drag.h"

using eng::GameObject;

namespace {

constexpr glm::vec3 kBoxPlace = {2.76f, -0.65f, 0};
constexpr glm::vec3 kPackOffered = {-4.28f, -1.37f, 0};
constexpr const char* kClosedBox = "s2_MoldColors/Kits/Placing in Boxes/closedbox";

SoundManager& sound() { return SoundManager::current(); }

// Each pack, and its picture in the box, shows the mold the child made for it
// in the colour they poured; the box's pictures wait hidden until it is in.
void dressPacks() {
  // The list has to hold three molds before the loop, which asks for indexes 0 to 2.
  if (game::Order::get().ensureThreeMolds()) eng::logInfo("no molds from the lab: the packs show molds of their own");
  for (int k = 1; k <= 3; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    game::showOrderedMold(*eng::find("packShape" + std::to_string(k)), i);
    GameObject& inBox = *eng::find("boxShape" + std::to_string(k));
    game::showOrderedMold(inBox, i);
    game::spriteOf(inBox).color.a = 0;
  }
}

}  // namespace

void PackingLine::describe(eng::ClassBuilder<PackingLine>& b) {
  b.field("box1", &PackingLine::box1)
      .field("box2", &PackingLine::box2)
      .field("box3", &PackingLine::box3)
      .field("box4", &PackingLine::box4)
      .field("check", &PackingLine::check);
  // Tap buttons and tween completions reach these by name.
  b.message("kitPackIn", &PackingLine::kitPackIn)
      .message("showBtn", &PackingLine::showBtn)
      .message("tapBox", &PackingLine::tapBox)
      .message("nextbtn", &PackingLine::nextbtn)
      .message("next", &PackingLine::next);
}

int PackingLine::product() { return game::Order::get().product; }

GameObject& PackingLine::box(int p) const {
  // p must be 1 to 4, as it indexes the table unchecked: box(3) gives boxes[2], which is box3.
  const eng::ObjectRef* boxes[4] = {&box1, &box2, &box3, &box4};
  return **boxes[p - 1];
}

GameObject& PackingLine::currentPack() const {
  // Meant for kitInBox 1 to 3; at 0 or 4 the name would be "pack0" or "pack4", which the scene
  // does not have.
  return *eng::find("pack" + std::to_string(game::Order::get().kitInBox));
}

void PackingLine::start() {
  game::setMainCameraAspect();
  auto& gm = game::Order::get();
  gm.kitInBox = 0;
  // Packing runs for products 1 to 3 only; the tables and names are indexed
  // by it, so a line entered without one (started on its own) packs lipstick.
  if (gm.ensureProduct(game::kEyeshadow)) eng::logInfo("no product to pack: the line packs lipstick");
  // All four buttons go off, the shown box's too, so a tap cannot close it before openBox turns
  // its button on.
  for (int p = 1; p <= 4; ++p) game::setTapButtonEnabled(box(p), false);
  for (int p = 1; p <= 4; ++p) box(p).setActive(p == product());
  dressPacks();
  GameObject& shown = box(product());
  eng::fluent::localMove(shown, kBoxPlace, 0.7f).ease(eng::Ease::OutBounce).onComplete(this, &PackingLine::kitPackIn);
}

void PackingLine::update() {
  game::forceLandscapeLeft();
  if (check) return;
  GameObject* children = eng::findObject("child" + std::to_string(product()));
  if (!children || children->childCount() != 3) return;
  // Set before the box opens, so later frames return early and do not show the hint again.
  check = true;
  openBox();
}

void PackingLine::kitPackIn() {
  // start leaves 0 here, so the first three calls give 1, 2 and 3 and each brings that pack; the
  // fourth gives 4 and goes to boxFull.
  const int k = ++game::Order::get().kitInBox;
  if (k >= 4) {
    boxFull();
    return;
  }
  game::lineOn();
  game::spinGears();
  eng::fluent::localMove(currentPack(), kPackOffered, 1.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &PackingLine::showBtn);
}

void PackingLine::boxFull() {
  eng::logInfo("scene completed");
  openBox();
  game::retireDropTarget(*eng::find("boxCol"));
}

void PackingLine::openBox() {
  if (boxClosed_) return;  // tapped already: a second tap would count the product twice
  game::showHint("pointer_2");
  game::setTapButtonEnabled(box(product()), true);
}

void PackingLine::showBtn() {
  game::lineOff();
  game::stopGears();
  GameObject& pack = currentPack();
  // The drag is added only once the slide has ended, so the child cannot pull against the tween.
  // packingBoxCase removes both components when the pack is accepted.
  pack.addComponent<PackingDrag>();
  pack.addComponent<ScaleBtnEffect>();
}

void PackingLine::tapBox() {
  if (boxClosed_) return;
  // Set before the counting, so that another tap returns above and openBox cannot turn the button
  // on again.
  boxClosed_ = true;
  // The product counts before any feedback, which scene data could break.
  game::Order::get().productsPacked += 1;
  // The shelf is given the order while its mold list is still filled; the next line empties it.
  game::Shelf::get().addFromOrder();
  game::Order::get().molds.clear();
  GameObject& shown = box(product());
  game::setTapButtonEnabled(shown, false);
  game::spriteOf(shown).color = eng::Color{1, 1, 1, 0};
  game::hideHint("pointer_2");
  game::spriteOf(*eng::find("boxfront")).sprite = kClosedBox;
  eng::fluent::scale(*eng::find("next"), {1, 1, 1}, 0.5f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &PackingLine::nextbtn);
  sound().playCheerUp();
  game::endCue();
}

void PackingLine::nextbtn() {
  GameObject& next = *eng::find("next");
  // An arrow already on the button is switched on, so a second one is not added beside it.
  if (auto* arrow = next.getComponent<LeftArrowEffect>())
    arrow->setEnabled(true);
  else
    next.addComponent<LeftArrowEffect>();
}

void PackingLine::next() { game::packingNextUnlockAndLoad(); }
