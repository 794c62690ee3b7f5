#include "game/scenes/02_mixing/belt_and_cracks.h"

#include <algorithm>
#include <cctype>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/travel_hint.h"
#include "game/scenes/02_mixing/mixing_lab.h"

using eng::GameObject;

namespace game::mixing {

namespace {

constexpr float kWeldPerStep = 0.007f;

// Optional: a scene without sparks still welds.
void stopFlare() {
  if (auto* ps = eng::requireIfPresent<eng::ParticleSystem>("flare")) ps->stop();
}

// A healed crack's arrow would point at nothing, and the one at the side
// pipe lies where a loose part comes later: it goes (optional, like all hints).
void takeArrowOf(GameObject& crack) {
  const std::string& name = crack.name();
  GameObject* arrow = eng::findObject("arrw" + name.substr(std::min<std::size_t>(name.size(), 5)));
  if (!arrow) return;
  eng::hashed::stop(*arrow);  // its pulse
  arrow->setActive(false);
}

void leave(DropTarget&, GameObject&) {
  if (Order::get().product != kNailPolish) stopFlare();
}

// Cracks lie close on the pipe, so the flame can touch two at once. Only the
// crack nearest its centre welds, a healed one included: a weld heals the
// crack it is on, and a flame left on a healed crack does not go on to heal
// the neighbour it grazes. The earlier crack wins a tie.
bool nearestUnderFlame(const DropTarget& self, const GameObject& flame) {
  const auto* world = eng::PhysicsWorld::current();
  const auto* tip = flame.getComponent<eng::BoxCollider>();
  if (!world || !tip) return true;
  const glm::vec2 at = tip->worldCenter();
  const GameObject& crack = self.gameObject();
  const float mine = glm::distance(at, glm::vec2(crack.transform().position()));
  const auto nearer = [&](const GameObject& other, bool tie) {
    const float theirs = glm::distance(at, glm::vec2(other.transform().position()));
    return theirs < mine || (tie && theirs == mine);
  };
  bool earlier = true;
  for (const GameObject* other : crack.parent() ? crack.parent()->children() : eng::Engine::current().roots()) {
    if (other == &crack) {
      earlier = false;
      continue;
    }
    const auto* target = other->getComponent<DropTarget>();
    const auto* box = other->getComponent<eng::BoxCollider>();
    if (!target || target->isDestroying() || target->use() != self.use()) continue;
    if (box && world->overlapping(*box, *tip) && nearer(*other, earlier)) return false;
  }
  if (const GameObject* healed = eng::findObject("cracks"))
    for (const GameObject* other : healed->children())
      if (nearer(*other, true)) return false;
  return true;
}

void weld(DropTarget& self, GameObject& other) {
  if (other.name() != "Flame" || !nearestUnderFlame(self, other)) return;
  // Playing again every step would restart the effect and clear its sparks.
  if (auto* ps = eng::requireIfPresent<eng::ParticleSystem>("flare"); ps && !ps->isPlaying()) ps->play();

  GameObject& crack = self.gameObject();
  auto& sprite = spriteOf(crack);
  if (sprite.color.a > 0.0f) {
    sprite.color = eng::Color{1, 1, 1, sprite.color.a - kWeldPerStep};
    return;
  }
  DropTarget::retire(crack);
  if (crack.childCount() > 0) spriteOf(crack.child(0)).color = eng::Color{1, 1, 1, 0};
  // The lab counts the healed cracks in "cracks"; without it, say so.
  if (GameObject* cracks = eng::findObject("cracks"))
    crack.setParent(cracks);
  else
    eng::logError("missing object \"cracks\": the healed crack is not counted");
  stopFlare();
  takeArrowOf(crack);
  if (auto* lab = eng::requireIfPresent<MixingLab>("s1_Lipstick")) lab->hintNextCrack();
}

}  // namespace

void beltEnter(DropTarget&, GameObject& mold) {
  eng::Log::get().info("crack1*******");
  if (!mold.compareTag("molds")) return;
  auto& engine = eng::Engine::current();
  removeComponentNamed(mold, "s1_drag");
  if (auto* box = mold.getComponent<eng::BoxCollider>()) engine.destroy(*box);
  removeComponentNamed(mold, "ScaleBtnEffect");
  eng::hashed::stop(mold);  // ends the pulse

  // Optional: the belt goes on without its hint or container.
  if (eng::findObject("pointer_5")) hideHint("pointer_5");
  // The lab counts the molds in "moldCount"; without it the scene would wait
  // for ever without a word, so say so (once per mold) and go on.
  if (GameObject* count = eng::findObject("moldCount"))
    mold.setParent(count);
  else
    eng::logError("missing object \"moldCount\": the mold on the belt is not counted");
  auto& sprite = spriteOf(mold);
  sprite.sortingOrder = 27;

  // The mold sprites are "mold" and one digit; the object's name says nothing.
  const std::string spriteName = sprite.spriteName();
  if (spriteName.size() > 4 && std::isdigit(static_cast<unsigned char>(spriteName[4])))
    Order::get().molds.push_back(spriteName[4] - '0');
  else
    eng::Log::get().error("belt: sprite \"" + spriteName + "\" of \"" + mold.name() + "\" has no mold digit");

  playEffect("onConveyorSound");
  if (auto* task = eng::requireIfPresent<eng::ParticleSystem>("task")) task->play();  // optional feedback

  // The next mold of the popup, while the belt still takes one.
  if (auto* count = eng::findObject("moldCount"); !count || count->childCount() < 3)
    if (auto* lab = eng::requireIfPresent<MixingLab>("s1_Lipstick")) lab->hintNextMold();

  const float y = Order::get().product == kNailPolish ? -1.1f : -1.36f;
  mold.transform().setLocalPosition({mold.transform().localPosition().x, y, 0.0f});
  eng::fluent::localMove(mold, {5.11f, y, 0.0f}, 2.0f).delay(0.3f).ease(eng::Ease::Linear);
}

void registerDropTargets() {
  DropTarget::addUse({.name = "belt",
                      .controller = "s1_Lipstick",
                      .host = [](const GameObject& o) { return o.name() == "beltCol"; },
                      .enter = beltEnter,
                      .stay = weld,
                      .exit = leave});
  DropTarget::addUse({.name = "crack",
                      .controller = "s1_Lipstick",
                      .host = [](const GameObject& o) { return o.name().starts_with("crack"); },
                      .stay = weld,
                      .exit = leave});
}

}  // namespace game::mixing
