#include "game/scenes/06_bottling/bottling_line.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/loading_bar.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/shelf.h"
#include "game/scenes/06_bottling/bottling_drag.h"

using eng::GameObject;

namespace {

constexpr const char* kBottlePath = "s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold";
constexpr const char* kColorPath = "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/color";

constexpr glm::vec3 kBoxPlace = {2.76f, -1.76f, 0};
constexpr glm::vec3 kCappingPlace = {-5.16f, 0.25f, 0};
constexpr glm::vec3 kCapArrives = {-0.51f, 0.72f, 0};
constexpr glm::vec3 kCoverPlace = {2.75f, -1.14f, 0};
constexpr glm::vec3 kTallFill = {-0.008f, -0.568f, 0};

GameObject& bottle(int i) { return *eng::find("pack" + std::to_string(i)); }

}  // namespace

void BottlingLine::describe(eng::ClassBuilder<BottlingLine>& b) {
  b.field("arrayIndexCount", &BottlingLine::arrayIndexCount)
      .field("isOk", &BottlingLine::isOk)
      .field("Obj", &BottlingLine::Obj)
      .field("adCalled", &BottlingLine::adCalled);
  // Tween completions, the drop cases and the "next" button reach these.
  b.message("Start1", &BottlingLine::Start1)
      .message("showBottle", &BottlingLine::showBottle)
      .message("showcap", &BottlingLine::showcap)
      .message("dragcap", &BottlingLine::dragcap)
      .message("dragBottle", &BottlingLine::dragBottle)
      .message("nextBottle", &BottlingLine::nextBottle)
      .message("shownext", &BottlingLine::shownext)
      .message("nextbtn", &BottlingLine::nextbtn)
      .message("next", &BottlingLine::next);
}

std::string BottlingLine::numbered(std::string_view stem) {
  return std::string(stem) + std::to_string(game::Order::get().bottle);
}

void BottlingLine::start() {
  game::setMainCameraAspect();
  // Every way in passes a reset; a number left over would name a fourth
  // bottle, so the visit starts from the first one whatever it finds.
  if (game::Order::get().bottle != 0) {
    eng::logError("bottle number " + std::to_string(game::Order::get().bottle) +
                  " left from an earlier visit: starting at 1");
    game::Order::get().bottle = 0;
  }
  ++game::Order::get().bottle;
  game::LoadingBar::begin(isOk, Obj);
  for (int i = 1; i <= 3; ++i) fillHome_[i - 1] = bottle(i).child(0).transform().localPosition();
  setUp();
}

void BottlingLine::update() {
  game::forceLandscapeLeft();
  game::LoadingBar::step(isOk, adCalled, true, [this] {
    Obj->setActive(false);
    isOk = false;
  });
}

void BottlingLine::Start1() {
  if (arrayIndexCount >= 3) {
    eng::logError("Start1: the three bottles are set up already");
    return;
  }
  ++game::Order::get().bottle;
  setUp();
}

// The set-up after its first step (raising the number), shared by the start.
void BottlingLine::setUp() {
  stage_ = Stage::SettingUp;
  if (arrayIndexCount >= 0 && arrayIndexCount <= 2) dressBottle(arrayIndexCount);
  game::lineOn();
  game::spinGears();
  placeFills();
  eng::fluent::localMove(*eng::find("box"), kBoxPlace, 1.0f)
      .ease(eng::Ease::OutBounce)
      .onComplete(this, &BottlingLine::showBottle);
  ++arrayIndexCount;
}

// Bottle k+1 gets the shape of the k-th mold and the k-th colour. A list the
// earlier scenes left short (a scene entered on its own) is reported and the
// bottle keeps a shape of its own number or the scene's colour.
void BottlingLine::dressBottle(int k) {
  const auto& molds = game::Order::get().molds;
  const auto& colours = game::Order::get().colours;
  const auto i = static_cast<std::size_t>(k);
  int shape = k + 1;
  if (i < molds.size())
    shape = molds[i];
  else
    eng::logError("no mold " + std::to_string(k + 1) + " from the lab: bottle shape " + std::to_string(shape));
  GameObject& fill = *eng::find(numbered("colorMold"));
  game::setResourceSprite(*eng::find(numbered("pack")), kBottlePath, shape);
  if (i < colours.size())
    game::spriteOf(fill).color = colours[i];
  else
    eng::logError("no colour chosen for bottle " + std::to_string(k + 1));
  game::setResourceSprite(fill, kColorPath, shape);
}

// Every bottle at every set-up, as the tall shape may be any of them: the
// tall one's fill sits lower, the others' stay where the scene put them.
void BottlingLine::placeFills() {
  for (int i = 1; i <= 3; ++i) {
    GameObject& b = bottle(i);
    const bool tall = game::spriteOf(b).spriteName() == "mold3";
    b.child(0).transform().setLocalPosition(tall ? kTallFill : fillHome_[i - 1]);
  }
}

void BottlingLine::pulse(GameObject& obj) {
  eng::fluent::scale(obj, {0.9f, 0.9f, 0}, 0.7f).ease(eng::Ease::OutSine).loops(-1, eng::LoopKind::Restart);
}

void BottlingLine::showBottle() {
  eng::fluent::localMove(*eng::find(numbered("pack")), kCappingPlace, 1.2f)
      .ease(eng::Ease::Linear)
      .onComplete(this, &BottlingLine::showcap);
}

void BottlingLine::showcap() {
  game::lineOff();
  game::stopGears();
  eng::fluent::localMove(*eng::find(numbered("cap")), kCapArrives, 0.7f)
      .ease(eng::Ease::OutBounce)
      .onComplete(this, &BottlingLine::dragcap);
}

void BottlingLine::dragcap() {
  if (stage_ != Stage::SettingUp) return;
  GameObject& cap = *eng::find(numbered("cap"));
  cap.addComponent<BottlingDrag>();
  cap.addComponent<DropTarget>();
  pulse(cap);
  stage_ = Stage::Capping;
}

void BottlingLine::dragBottle() {
  // Only the capped bottle, once: a second call would give it a second drag.
  if (stage_ != Stage::Capping) {
    eng::logError("dragBottle: no bottle is being capped");
    return;
  }
  stage_ = Stage::Boxing;
  GameObject& b = *eng::find(numbered("pack"));
  b.addComponent<BottlingDrag>();
  eng::require<eng::BoxCollider>(b).setEnabled(true);
  eng::require<eng::BoxCollider>("boxCol").setEnabled(true);
  pulse(b);
}

void BottlingLine::nextBottle() {
  if (stage_ != Stage::Boxing) {
    eng::logError("nextBottle: no bottle has been boxed");
    return;
  }
  if (arrayIndexCount < 3) {
    Start1();
    return;
  }
  stage_ = Stage::Done;
  eng::logInfo("end");
  game::Shelf::get().addFromOrder();
  game::lineOff();
  game::stopGears();
  eng::fluent::localMove(*eng::find("cover"), kCoverPlace, 1.0f)
      .ease(eng::Ease::OutBounce)
      .onComplete(this, &BottlingLine::shownext);
}

void BottlingLine::shownext() {
  eng::fluent::scale(*eng::find("next"), {1, 1, 1}, 0.5f)
      .ease(eng::Ease::OutElastic)
      .onComplete(this, &BottlingLine::nextbtn);
  game::endCue();
}

void BottlingLine::nextbtn() {
  GameObject& n = *eng::find("next");
  if (auto* arrow = n.getComponent<LeftArrowEffect>())
    arrow->setEnabled(true);
  else
    n.addComponent<LeftArrowEffect>();
}

void BottlingLine::next() {
  arrayIndexCount = 0;
  game::Order::get().bottle = 0;
  eng::loadScene(game::kSceneShop);
}
