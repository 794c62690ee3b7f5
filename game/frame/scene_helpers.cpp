#include "game/frame/scene_helpers.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/animation.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/collision_script.h"

namespace game {

eng::SpriteRenderer& spriteOf(eng::GameObject& obj) { return eng::require<eng::SpriteRenderer>(obj); }

void showHint(std::string_view name) { eng::require<eng::SpriteRenderer>(name).color = eng::Color{1, 1, 1, 1}; }

void hideHint(std::string_view name) { eng::require<eng::SpriteRenderer>(name).color = eng::Color{1, 1, 1, 0}; }

glm::vec2 drawnSize(eng::GameObject& obj) { return spriteOf(obj).size; }

void setDrawnSize(eng::GameObject& obj, glm::vec2 size) { spriteOf(obj).size = size; }

std::string resourcePath(std::string_view path, int n) { return std::string(path) + std::to_string(n); }

void setResourceSprite(eng::GameObject& obj, std::string_view path, int n) {
  spriteOf(obj).sprite = resourcePath(path, n);
}

namespace {
SoundCues& cueHooks() {
  static SoundCues cues;
  return cues;
}
}  // namespace

void setSoundCues(SoundCues cues) { cueHooks() = std::move(cues); }

const SoundCues& soundCues() { return cueHooks(); }

void playEffect(std::string_view clipField) {
  if (cueHooks().playEffect) cueHooks().playEffect(clipField);
}

void cheerUp() {
  if (cueHooks().playCheerUp) cueHooks().playCheerUp();
}

void successCue() {
  cheerUp();
  playParticles("task");
}

void hitBurst() { playParticles("hit" + std::to_string(eng::Random::get().range(1, 4))); }

void playParticles(std::string_view name) { eng::require<eng::ParticleSystem>(name).play(); }

void stopParticles(std::string_view name) { eng::require<eng::ParticleSystem>(name).stop(); }

void lineOn() { eng::require<eng::Animator>("Lines").setEnabled(true); }

void lineOff() { eng::require<eng::Animator>("Lines").setEnabled(false); }

void spinGears() {
  for (eng::GameObject* g : eng::find("gears")->children())
    eng::fluent::rotate(*g, {0, 0, -360}, 2.0f, eng::fluent::RotateMode::Beyond360)
        .ease(eng::Ease::Linear)
        .loops(-1, eng::LoopKind::Incremental);
}

void stopGears() {
  for (eng::GameObject* g : eng::find("gears")->children()) eng::fluent::pause(*g);
}

void killTweens(eng::GameObject& obj) { eng::killTweens(obj); }

void retireDropTarget(eng::GameObject& obj) {
  auto& engine = eng::Engine::current();
  if (auto* c = obj.getComponent<CollisionScript>()) engine.destroy(*c);
  if (auto* c = obj.getComponent<eng::Rigidbody>()) engine.destroy(*c);
  if (auto* c = obj.getComponent<eng::BoxCollider>()) engine.destroy(*c);
}

bool removeComponentNamed(eng::GameObject& obj, std::string_view typeName) {
  for (auto& c : obj.components()) {
    if (!c->isDestroying() && c->typeName() == typeName) {
      eng::Engine::current().destroy(*c);
      return true;
    }
  }
  return false;
}

}  // namespace game
