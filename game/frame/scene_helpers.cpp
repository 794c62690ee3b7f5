/*
 * Small calls the scenes share, mostly one lookup by name or object followed by one change. Sound
 * cues go through a stored pair of hooks instead of naming the sound manager; until setSoundCues()
 * has filled them, playEffect() and cheerUp() do nothing, while particles still play.
 */
#include "game/frame/scene_helpers.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/app_services.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/sound/sound_settings.h"
#include "game/frame/tap_button.h"

namespace game {

void setMainCameraAspect() {
  auto* cam = eng::Camera::main();
  if (!cam) throw eng::MissingObject("no main camera in the scene");
  cam->aspect = 1.5f;
}

void forceLandscapeLeft() { eng::AppServices::get().setOrientation(eng::ScreenOrientation::LandscapeLeft); }

void setTapButtonEnabled(std::string_view name, bool on) { eng::require<TapButton>(name).setEnabled(on); }

void setTapButtonEnabled(eng::GameObject& obj, bool on) { eng::require<TapButton>(obj).setEnabled(on); }

eng::SpriteRenderer& spriteOf(eng::GameObject& obj) { return eng::require<eng::SpriteRenderer>(obj); }

void showHint(std::string_view name) { eng::require<eng::SpriteRenderer>(name).color = eng::Color{1, 1, 1, 1}; }

// Hides through alpha alone, so the renderer stays enabled and showHint() only has to write the
// colour back. Both overwrite any tint with white.
void hideHint(std::string_view name) { eng::require<eng::SpriteRenderer>(name).color = eng::Color{1, 1, 1, 0}; }

glm::vec2 drawnSize(eng::GameObject& obj) { return spriteOf(obj).size; }

void setDrawnSize(eng::GameObject& obj, glm::vec2 size) { spriteOf(obj).size = size; }

std::string resourcePath(std::string_view path, int n) { return std::string(path) + std::to_string(n); }

void setResourceSprite(eng::GameObject& obj, std::string_view path, int n) {
  spriteOf(obj).sprite = resourcePath(path, n);
}

namespace {
// Built on first use, so installing hooks does not depend on the order in which source files
// initialise their globals.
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

void endCue() {
  playParticles("endtask");
  // Checked after the particles, so switching effects off silences the ending but keeps it
  // visible.
  if (!effectsOn()) return;
  if (auto* clip = eng::find("endtask")->getComponent<eng::AudioSource>()) clip->play();
}

void hitBurst() { playParticles("hit" + std::to_string(eng::Random::get().range(1, 4))); }

void playParticles(std::string_view name) { eng::require<eng::ParticleSystem>(name).play(); }

void stopParticles(std::string_view name) { eng::require<eng::ParticleSystem>(name).stop(); }

void lineOn() { eng::require<eng::Animator>("Lines").setEnabled(true); }

void lineOff() { eng::require<eng::Animator>("Lines").setEnabled(false); }

void setAnimatorEnabled(std::string_view name, bool on) { eng::require<eng::Animator>(name).setEnabled(on); }

// Each child makes one full turn every 2 seconds without end. Linear easing keeps the speed even
// where one loop meets the next.
void spinGears(std::string_view container) {
  for (eng::GameObject* g : eng::find(container)->children())
    eng::fluent::rotate(*g, {0, 0, -360}, 2.0f, eng::fluent::RotateMode::Beyond360)
        .ease(eng::Ease::Linear)
        .loops(-1, eng::LoopKind::Incremental);
}

// Pauses instead of killing, so the gears rest at the angle they have reached and their tweens
// stay attached.
void stopGears(std::string_view container) {
  for (eng::GameObject* g : eng::find(container)->children()) eng::fluent::pause(*g);
}

void killTweens(eng::GameObject& obj) { eng::killTweens(obj); }

void retireDropTarget(eng::GameObject& obj) { DropTarget::retire(obj); }

// Removes at most one match. Components already being destroyed are passed over, so a repeated
// call can reach another of the same type; returning right after destroy() also means the loop
// never continues over a list that call may have changed.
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
