#include "game/scenes/04_packing/packing_box_target.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/game_rules.h"
#include "game/frame/mold_look.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/04_packing/packing_line.h"

using eng::GameObject;

namespace game {

namespace {

// Feedback the scene may go without.
void playIfPresent(const std::string& name) {
  if (auto* ps = eng::requireIfPresent<eng::ParticleSystem>(name)) ps->play();
}

void feedback(DropTarget& self) {
  if (!self.check) return;
  self.check = false;
  playIfPresent("hit" + std::to_string(eng::Random::get().range(1, 4)));  // the hit burst
  playEffect("otherSound");
  playIfPresent("task");
}

}  // namespace

void packingBoxCase(DropTarget& self, GameObject& pack) {
  const int k = game::Order::get().kitInBox;
  if (pack.name() != "pack" + std::to_string(k)) return;
  auto& engine = eng::Engine::current();
  removeComponentNamed(pack, "s3_drag");
  // The pulse is added with the drag, so it goes with it.
  removeComponentNamed(pack, "ScaleBtnEffect");
  if (auto* box = pack.getComponent<eng::BoxCollider>()) engine.destroy(*box);
  eng::hashed::stop(pack);

  // Optional: only the box check counts these children, and only for a while.
  if (GameObject* children = eng::findObject("child" + std::to_string(PackingLine::product())))
    pack.setParent(children);
  hideHint("pointer_1");
  spriteOf(*eng::find("boxPack" + std::to_string(k))).color = eng::Color{1, 1, 1, 1};
  // The mold on the pack goes into the box with it.
  if (GameObject* shape = eng::findObject("boxShape" + std::to_string(k)))
    spriteOf(*shape).color = colourOfOrder(static_cast<std::size_t>(k - 1));
  feedback(self);
  spriteOf(pack).color = eng::Color{1, 1, 1, 0};
  if (GameObject* shape = eng::findObject("packShape" + std::to_string(k))) spriteOf(*shape).color.a = 0;
  pack.setParent(&*eng::find("kits"));

  eng::require<PackingLine>("s3_Packing").kitPackIn();
}

}  // namespace game
