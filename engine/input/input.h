#pragma once
// Raw input state for one frame: the primary pointer (mouse or first finger),
// touches with finger ids, and keys. The window feeds SDL events; the play
// script driver feeds the same SDL events, so scripts take the player's path.
// beginFrame() (frame step 1) turns what arrived since the last frame into
// "went down / went up this frame" flags. Game code reads keys here; presses
// reach components only through the pointer router (pointer.h), which reads
// the pointer and touches.
//
// The first finger that touches while the mouse is up also drives the primary
// pointer (SDL's own touch-to-mouse events are ignored, so a finger is not
// counted twice). With multi-touch off only that one finger is tracked: other
// fingers are not reported as touches until it lifts, unless it rests: when
// it has stayed within kRestSlop pixels for kRestSeconds (a palm on the edge,
// a thumb holding the tablet) a new finger takes over. The resting one ends
// where it lies (cancelled, and its pointer press released) and is ignored
// from then on; the mouse is never taken over.
#include <SDL.h>

#include <glm/glm.hpp>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  long long fingerId = 0;
  glm::vec2 position{0.0f};  // window pixels, origin top left
  TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, Count };

class Input {
 public:
  static Input& get();

  // ---- feeding (window or script driver) ----
  void feedSdlEvent(const SDL_Event& ev);
  void pointerMoved(glm::vec2 screen);
  void pointerButton(bool down, glm::vec2 screen);
  void touch(long long fingerId, TouchPhase phase, glm::vec2 screen);
  void key(Key k, bool down);

  // Frame step 1: latch what was fed since the previous frame; the first
  // form also sets the real clock (seconds) that tells a resting finger.
  void beginFrame(double realtime);
  void beginFrame();
  void reset();

  // ---- reading (game code, pointer routing) ----
  glm::vec2 pointerPosition() const { return pointer_; }
  // The finger driving the pointer's latest press; -1 for the mouse.
  long long pointerFinger() const { return pointerFinger_; }
  bool buttonDown() const { return buttonDownThisFrame_; }  // went down this frame
  bool buttonHeld() const { return buttonHeld_; }
  bool buttonUp() const { return buttonUpThisFrame_; }  // went up this frame
  const std::vector<Touch>& touches() const { return touches_; }
  bool keyDown(Key k) const { return !keysHeldBack_ && keyDown_[static_cast<int>(k)]; }
  bool keyHeld(Key k) const { return !keysHeldBack_ && keyHeld_[static_cast<int>(k)]; }
  // While something covers the game (a full-screen ad), keys do not reach it.
  void setKeysHeldBack(bool on) { keysHeldBack_ = on; }
  bool keysHeldBack() const { return keysHeldBack_; }

  bool multiTouchEnabled() const { return multiTouch_; }
  // Off: only the first finger is tracked (the others are dropped at once).
  void setMultiTouchEnabled(bool on);
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool on);

  static constexpr double kRestSeconds = 0.5;
  static constexpr float kRestSlop = 12.0f;

 private:
  struct PendingButton {
    bool down;
    glm::vec2 at;
    long long finger;
  };
  void fingerButton(bool down, glm::vec2 screen, long long finger);
  bool releaseRestingFinger();
  glm::vec2 pointer_{0.0f};
  bool buttonHeld_ = false;
  bool buttonDownThisFrame_ = false;
  bool buttonUpThisFrame_ = false;
  std::vector<PendingButton> pendingButtons_;
  std::vector<Touch> touches_;
  std::vector<Touch> pendingTouches_;
  bool keyHeld_[static_cast<int>(Key::Count)] = {};
  bool keyDown_[static_cast<int>(Key::Count)] = {};
  bool keyPressedPending_[static_cast<int>(Key::Count)] = {};
  bool keyReleasedPending_[static_cast<int>(Key::Count)] = {};
  bool multiTouch_ = true;
  bool cursorVisible_ = true;
  bool keysHeldBack_ = false;
  static constexpr long long kNoFinger = -1;
  long long primaryFinger_ = kNoFinger;  // finger driving the pointer
  long long soleFinger_ = kNoFinger;     // the one finger tracked without multi-touch
  long long pointerFinger_ = kNoFinger;  // latched with the pointer's press
  double clock_ = 0.0;
  glm::vec2 soleAt_{0.0f};      // where the sole finger is
  glm::vec2 restAnchor_{0.0f};  // where it came to rest, since restSince_
  double restSince_ = 0.0;
};

}  // namespace eng
