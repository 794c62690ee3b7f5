#pragma once
// The game's button: a sprite with a collider that gets its press from the
// pointer router (which decides what a finger hits, so a collider in front of
// the button takes the press), gives feedback while held and, by name, calls
// an operation of targetObject on press and on a release over the button.
// ObjectNumber, when not 0, is passed along, so one operation can serve
// several buttons. It names its view camera to the router (PointerView) and
// follows its own finger through the router's press table.
//
// A press is one sequence: scale up, press message, follow the pointer
// (leaving and coming back switch the feedback), and on a release while held
// the release message. Disabling the component stops new presses only; the
// press in hand runs to its end. Scale changes run on real time, so buttons
// still answer while game time is paused behind an ad.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/pointer.h"

namespace eng {
class Camera;
class SpriteRenderer;
class BoxCollider;
class AudioSource;
}  // namespace eng

class TapButton : public eng::Behaviour<TapButton>, public eng::PointerView {
 public:
  static constexpr std::string_view kTypeName = "TapButton";
  static void describe(eng::ClassBuilder<TapButton>& b);

  using Listeners = std::vector<std::function<void(TapButton&)>>;

  eng::ObjectRef viewCamera;  // object carrying the camera; found at start when empty
  int ObjectNumber = 0;
  std::string buttonDownSprite;
  std::string buttonUpSprite;
  std::string buttonPressedSprite;
  int buttonDownSpriteId = -1;
  int buttonUpSpriteId = -1;
  int buttonPressedSpriteId = -1;
  std::string buttonDownSound;
  std::string buttonUpSound;
  std::string buttonPressedSound;
  eng::ObjectRef targetObject;
  std::string TouchDown;
  std::string TouchUp;
  Listeners ButtonPressedEvent;
  Listeners ButtonAutoFireEvent;
  Listeners ButtonDownEvent;
  Listeners ButtonUpEvent;
  eng::Ref<eng::SpriteRenderer> sprite;
  bool buttonDown = false;
  float targetScale = 1.1f;
  float scaleTime = 0.05f;
  float pressedWaitTime = 0.3f;

  void awake() override;
  void start() override;
  void onPointerDown(const eng::PointerEvent& ev) override;
  void onDisable() override;
  eng::Camera* pointerCamera() const override;

 private:
  void findCamera();
  void fitCollider();
  eng::Camera* camera() const;
  bool hitsOwnCollider(glm::vec2 screen) const;
  eng::Sequence handlePress(eng::PointerEvent ev);
  eng::Sequence scale(float from, float to);
  void showSprite(int id);
  void playSound(const std::string& clip);
  void raise(const Listeners& listeners);
  void sendToTarget(const std::string& operation);

  eng::Ref<eng::Camera> camera_;
  eng::Ref<eng::BoxCollider> ownCollider_;
  glm::vec3 pressScale_{1.0f};
  bool handling_ = false;  // a press sequence is alive (buttonDown may be set by scene data)
};
