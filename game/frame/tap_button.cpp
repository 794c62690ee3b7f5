#include "game/frame/tap_button.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/frame/sound/sound_settings.h"

void TapButton::describe(eng::ClassBuilder<TapButton>& b) {
  b.field("viewCamera", &TapButton::viewCamera)
      .field("ObjectNumber", &TapButton::ObjectNumber)
      .field("buttonDownSprite", &TapButton::buttonDownSprite)
      .field("buttonUpSprite", &TapButton::buttonUpSprite)
      .field("buttonPressedSprite", &TapButton::buttonPressedSprite)
      .field("buttonDownSpriteId", &TapButton::buttonDownSpriteId)
      .field("buttonUpSpriteId", &TapButton::buttonUpSpriteId)
      .field("buttonPressedSpriteId", &TapButton::buttonPressedSpriteId)
      .field("buttonDownSound", &TapButton::buttonDownSound)
      .field("buttonUpSound", &TapButton::buttonUpSound)
      .field("buttonPressedSound", &TapButton::buttonPressedSound)
      .field("targetObject", &TapButton::targetObject)
      .field("TouchDown", &TapButton::TouchDown)
      .field("TouchUp", &TapButton::TouchUp)
      .field("buttonDown", &TapButton::buttonDown)
      .field("targetScale", &TapButton::targetScale)
      .field("scaleTime", &TapButton::scaleTime)
      .field("pressedWaitTime", &TapButton::pressedWaitTime);
}

namespace {

// Index of the frame of the sprite's collection with that name; -1 for none.
int spriteIdOf(const eng::SpriteRenderer& s, const std::string& name) {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < s.collection.size(); ++i) {
    const std::string& p = s.collection[i];
    const auto slash = p.find_last_of('/');
    if ((slash == std::string::npos ? p : p.substr(slash + 1)) == name) return static_cast<int>(i);
  }
  return -1;
}

constexpr float kOwnRange = 100000000.0f;

}  // namespace

// Camera and collider are ready from awake, so a press in the button's first
// frame (routed before starts) finds it; start takes them again, as code may
// set the camera or add the sprite after adding the button.
void TapButton::awake() {
  findCamera();
  fitCollider();
}

void TapButton::start() {
  eng::GameObject& self = gameObject();
  findCamera();
  sprite = self.getComponent<eng::SpriteRenderer>();
  if (eng::SpriteRenderer* s = sprite.get()) {
    buttonDownSpriteId = spriteIdOf(*s, buttonDownSprite);
    buttonUpSpriteId = spriteIdOf(*s, buttonUpSprite);
    buttonPressedSpriteId = spriteIdOf(*s, buttonPressedSprite);
  }
  fitCollider();

  const bool hasSound = !buttonDownSound.empty() || !buttonUpSound.empty() || !buttonPressedSound.empty();
  if (hasSound && !self.getComponent<eng::AudioSource>()) self.addComponent<eng::AudioSource>().playOnAwake = false;
}

void TapButton::findCamera() {
  camera_ = {};
  if (eng::GameObject* given = viewCamera.get()) camera_ = given->getComponent<eng::Camera>();
  // No camera given or above the button: the scene's main camera (looked up
  // when used, so a camera made after the button still serves).
  for (eng::GameObject* o = &gameObject(); o && !camera_; o = o->parent()) camera_ = o->getComponent<eng::Camera>();
}

void TapButton::fitCollider() {
  eng::GameObject& self = gameObject();
  eng::BoxCollider* box = ownCollider_.get();
  if (!box) {
    if (self.getComponent<eng::BoxCollider>()) return;  // the scene gave one
    box = &self.addComponent<eng::BoxCollider>();
    ownCollider_ = box;
  }
  const eng::SpriteRenderer* s = self.getComponent<eng::SpriteRenderer>();
  const glm::vec2 wh = s ? s->drawnSize() : glm::vec2(1.0f);  // a collider's default size
  box->size = {wh.x, wh.y, 0.2f};
  // Over the drawn sprite, also when its pivot is not its centre (a flip
  // mirrors it about the pivot).
  if (s) {
    const glm::vec2 c = (glm::vec2(0.5f) - s->pivot) * wh * glm::vec2(s->flipX ? -1 : 1, s->flipY ? -1 : 1);
    box->center = {c.x, c.y, 0.0f};
  }
}

eng::Camera* TapButton::pointerCamera() const { return camera_.get(); }

eng::Camera* TapButton::camera() const {
  if (eng::Camera* c = camera_.get()) return c;
  return eng::Camera::main();
}

bool TapButton::hitsOwnCollider(glm::vec2 screen) const {
  eng::Camera* cam = camera();
  const eng::BoxCollider* box = gameObject().getComponent<eng::BoxCollider>();
  if (!cam || !box) return false;
  eng::RaycastHit hit;
  return box->raycast(cam->screenPointToRay(screen), hit, kOwnRange);
}

void TapButton::onPointerDown(const eng::PointerEvent& ev) {
  // Enabled only (the router asks); a press still in hand or in its pressed
  // wait takes no new one.
  if (!buttonDown) startSequence(handlePress(ev));
}

void TapButton::onDisable() {
  // Deactivating the object ends the press sequence where it stands; put the
  // button back to idle so it answers again when it is shown again. (Only the
  // component being disabled leaves the press running to its end.)
  if (!handling_ || gameObject().activeInHierarchy()) return;
  stopSequences();
  handling_ = false;
  buttonDown = false;
  transform().setLocalScale(pressScale_);
  showSprite(buttonUpSpriteId);
}

eng::Sequence TapButton::scale(float from, float to) {
  if (targetScale == 1.0f) co_return;
  const double begin = eng::time().realtime;
  for (;;) {
    const double t = scaleTime > 0 ? (eng::time().realtime - begin) / scaleTime : 1.0;
    if (t >= 1.0) break;
    transform().setLocalScale(pressScale_ * (from + (to - from) * static_cast<float>(t)));
    co_await eng::nextFrame();
  }
  transform().setLocalScale(pressScale_ * to);
}

eng::Sequence TapButton::handlePress(eng::PointerEvent ev) {
  buttonDown = true;
  handling_ = true;
  bool held = true;
  pressScale_ = transform().localScale();

  co_await scale(1.0f, targetScale);
  playSound(buttonDownSound);
  showSprite(buttonDownSpriteId);
  if (!TouchDown.empty()) sendToTarget(TouchDown);
  raise(ButtonDownEvent);

  // Followed through the router rather than its drag and release calls, so
  // the press runs to its end also when the component is disabled meanwhile.
  glm::vec2 position = ev.position;
  for (;;) {
    const eng::PointerRouter* router = eng::PointerRouter::current();
    const eng::PointerRouter::Press* press = router ? router->press(ev.pointerId) : nullptr;
    // A press of the same pointer on another object is a new one: ours was
    // lifted while the button was still growing.
    if (press && press->object.get() != &gameObject()) press = nullptr;
    const bool released = !press || press->ended;
    if (press) position = press->position;

    // Tested before the release is acted on, so a finger that slides off and
    // lifts in the same frame does not count as a tap.
    const bool hit = hitsOwnCollider(position);
    if (held && !hit) {
      co_await scale(targetScale, 1.0f);
      playSound(buttonUpSound);
      showSprite(buttonUpSpriteId);
      raise(ButtonUpEvent);
      held = false;
    } else if (!held && hit) {
      co_await scale(1.0f, targetScale);
      playSound(buttonDownSound);
      showSprite(buttonDownSpriteId);
      raise(ButtonDownEvent);
      held = true;
    }
    if (released) break;
    if (held) raise(ButtonAutoFireEvent);
    co_await eng::nextFrame();
  }

  if (held) {
    co_await scale(targetScale, 1.0f);
    playSound(buttonPressedSound);
    showSprite(buttonPressedSpriteId);
    if (targetObject && !TouchUp.empty()) sendToTarget(TouchUp);
    raise(ButtonUpEvent);
    raise(ButtonPressedEvent);
    if (gameObject().activeInHierarchy()) co_await eng::waitRealtime(pressedWaitTime);
    showSprite(buttonUpSpriteId);
  }
  buttonDown = false;
  handling_ = false;
}

void TapButton::showSprite(int id) {
  eng::SpriteRenderer* s = sprite.get();
  if (id < 0 || !s || id >= static_cast<int>(s->collection.size())) return;
  s->sprite = s->collection[static_cast<std::size_t>(id)];
}

void TapButton::playSound(const std::string& clip) {
  if (clip.empty() || !game::effectsOn()) return;
  if (auto* source = gameObject().getComponent<eng::AudioSource>()) source->playOneShot(clip);
}

void TapButton::raise(const Listeners& listeners) {
  // A listener may subscribe or unsubscribe others; call the ones present now.
  const Listeners now = listeners;
  for (const auto& fn : now)
    if (fn) fn(*this);
}

void TapButton::sendToTarget(const std::string& operation) {
  eng::GameObject* target = targetObject.get();
  if (!target) {
    // Scene data gave a press operation but no target: say so, and let the
    // press go on, so the button is not left stuck half pressed.
    eng::Log::get().error("tap button \"" + gameObject().name() + "\" has no target object for \"" + operation + "\"");
    return;
  }
  if (ObjectNumber != 0)
    eng::sendMessage(*target, operation, eng::MessageArg(ObjectNumber));
  else
    eng::sendMessage(*target, operation);
}
