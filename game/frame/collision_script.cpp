#include "game/frame/collision_script.h"

#include <cctype>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"

using eng::GameObject;

namespace {

// The host test and preamble of one block; the case itself is set apart.
struct Block {
  bool (*host)(const GameObject& own);
  void (*preamble)(CollisionScript& self);
};

void logCrack(CollisionScript&) { eng::Log::get().info("crack1*******"); }
void rearm(CollisionScript& self) { self.check = true; }
void nothing(CollisionScript&) {}

bool named(const GameObject& o, std::string_view n) { return o.name() == n; }

// The entry list in its fixed order. Numbers in names are read at the test.
const Block kBlocks[CollisionScript::kBlockCount] = {
    // 1 mixing lab: the belt
    {[](const GameObject& o) { return named(o, "beltCol"); }, logCrack},
    // 2 packing: the kit box
    {[](const GameObject& o) { return named(o, "boxCol"); }, rearm},
    // 3 fridge: the slot of the next mold
    {[](const GameObject& o) { return named(o, "col" + std::to_string(game::Order::instance().fridgeSlot)); }, nothing},
    // 4 nail polish: a bottle waiting for its cap
    {[](const GameObject& o) { return o.compareTag("caps"); }, logCrack},
    // 5 nail polish: the box
    {[](const GameObject& o) { return named(o, "boxCol"); },
     [](CollisionScript& s) {
       logCrack(s);
       rearm(s);
     }},
    // 6 shop: the cart
    {[](const GameObject& o) { return named(o, "col"); },
     [](CollisionScript& s) {
       eng::Log::get().info("rack items*******");
       rearm(s);
     }},
    // 7 checkout: the counter
    {[](const GameObject& o) { return named(o, "col"); }, rearm},
};

constexpr float kWeldPerStep = 0.007f;

// Optional: every host's exit stops the sparks, and most scenes have none.
void stopFlare() {
  if (auto* ps = eng::requireIfPresent<eng::ParticleSystem>("flare")) ps->stop();
}

}  // namespace

std::array<CollisionScript::EntryCase, CollisionScript::kBlockCount>& CollisionScript::cases() {
  static std::array<EntryCase, kBlockCount> table = [] {
    std::array<EntryCase, kBlockCount> t;
    t[0] = &CollisionScript::beltCase;
    return t;
  }();
  return table;
}

void CollisionScript::setEntryCase(int block, EntryCase fn) {
  if (block < 1 || block > kBlockCount) {
    eng::Log::get().error("CollisionScript: no block " + std::to_string(block) + " (1.." + std::to_string(kBlockCount) +
                          ")");
    return;
  }
  cases()[block - 1] = std::move(fn);
}

void CollisionScript::resetEntryCases() {
  for (auto& c : cases()) c = nullptr;
  cases()[0] = &CollisionScript::beltCase;
}

void CollisionScript::onTriggerEnter(eng::BoxCollider& other) {
  GameObject& entering = other.gameObject();
  for (int i = 0; i < kBlockCount; ++i) {
    if (!kBlocks[i].host(gameObject())) continue;
    kBlocks[i].preamble(*this);
    // A copy: a case may replace the table entry while it runs.
    if (EntryCase fn = cases()[i]) fn(*this, entering);
  }
}

void CollisionScript::beltCase(CollisionScript&, GameObject& mold) {
  if (!mold.compareTag("molds")) return;
  auto& engine = eng::Engine::current();
  game::removeComponentNamed(mold, "s1_drag");
  if (auto* box = mold.getComponent<eng::BoxCollider>()) engine.destroy(*box);
  game::removeComponentNamed(mold, "ScaleBtnEffect");
  eng::hashed::stop(mold);  // ends the pulse

  // Optional: the belt case goes on without its hint or container.
  if (eng::findObject("pointer_5")) game::hideHint("pointer_5");
  // The lab counts the molds in "moldCount"; without it the scene would wait
  // for ever without a word, so say so (once per mold) and go on.
  if (GameObject* count = eng::findObject("moldCount"))
    mold.setParent(count);
  else
    eng::logError("missing object \"moldCount\": the mold on the belt is not counted");
  auto& sprite = game::spriteOf(mold);
  sprite.sortingOrder = 27;

  // The mold sprites are "mold" and one digit; the object's name says nothing.
  const std::string spriteName = sprite.spriteName();
  if (spriteName.size() > 4 && std::isdigit(static_cast<unsigned char>(spriteName[4]))) {
    const int n = spriteName[4] - '0';
    game::Order::instance().molds.push_back(n);
  } else {
    eng::Log::get().error("belt: sprite \"" + spriteName + "\" of \"" + mold.name() + "\" has no mold digit");
  }

  game::playEffect("onConveyorSound");
  if (auto* task = eng::requireIfPresent<eng::ParticleSystem>("task")) task->play();  // optional feedback

  const float y = game::Order::instance().product == game::kNailPolish ? -1.1f : -1.36f;
  mold.transform().setLocalPosition({mold.transform().localPosition().x, y, 0.0f});
  eng::fluent::localMove(mold, {5.11f, y, 0.0f}, 2.0f).delay(0.3f).ease(eng::Ease::Linear);
}

void CollisionScript::onTriggerStay(eng::BoxCollider& other) {
  if (other.gameObject().name() != "Flame") return;
  weld();
}

void CollisionScript::weld() {
  // Playing again every step would restart the effect and clear its sparks.
  // Optional: a scene without sparks still welds.
  if (auto* ps = eng::requireIfPresent<eng::ParticleSystem>("flare"); ps && !ps->isPlaying()) ps->play();

  auto& sprite = game::spriteOf(gameObject());
  if (sprite.color.a > 0.0f) {
    sprite.color = eng::Color{1, 1, 1, sprite.color.a - kWeldPerStep};
    return;
  }
  GameObject& crack = gameObject();
  game::retireDropTarget(crack);
  if (crack.childCount() > 0) game::spriteOf(crack.child(0)).color = eng::Color{1, 1, 1, 0};
  // The lab counts the healed cracks in "cracks"; without it, say so.
  if (GameObject* cracks = eng::findObject("cracks"))
    crack.setParent(cracks);
  else
    eng::logError("missing object \"cracks\": the healed crack is not counted");
  stopFlare();
}

void CollisionScript::onTriggerExit(eng::BoxCollider&) {
  if (game::Order::instance().product != game::kNailPolish) stopFlare();
}
