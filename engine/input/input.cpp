/*
 * Collects input events between frames and turns them into a snapshot that stays steady for the
 * frame. Button and touch changes queue up, and beginFrame folds them into the held state, the
 * down and up flags and the touch list, then empties the queues. The pointer position and the held
 * keys are updated at once instead. One finger can also drive the pointer, going through the same
 * button queue as the mouse.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace eng {

Input& Input::get() {
  static Input in;
  return in;
}

void Input::feedSdlEvent(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as touches
      pointerMoved({float(ev.motion.x), float(ev.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      pointerButton(ev.type == SDL_MOUSEBUTTONDOWN, {float(ev.button.x), float(ev.button.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so x = 0.5 on a width of 800
      // becomes pixel 400.
      glm::vec2 at{ev.tfinger.x * Screen::width, ev.tfinger.y * Screen::height};
      TouchPhase ph = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                      : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                : TouchPhase::Moved;
      touch(static_cast<long long>(ev.tfinger.fingerId), ph, at);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) {
        // Auto-repeat of a held key must not count as a new press.
        if (ev.type == SDL_KEYDOWN && ev.key.repeat) break;
        key(Key::Back, ev.type == SDL_KEYDOWN);
      }
      break;
    default:
      break;
  }
}

void Input::pointerMoved(glm::vec2 screen) { pointer_ = screen; }

void Input::pointerButton(bool down, glm::vec2 screen) { fingerButton(down, screen, kNoFinger); }

void Input::fingerButton(bool down, glm::vec2 screen, long long finger) {
  pointer_ = screen;
  pendingButtons_.push_back({down, screen, finger});
}

void Input::touch(long long fingerId, TouchPhase phase, glm::vec2 screen) {
  const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  bool tookPointer = false;
  // With multi-touch off, events from fingers other than the sole one stop here. A second finger
  // arriving when the first has rested since 10.0 takes over at clock 10.5 but is ignored at 10.4.
  // clock_ moves only in beginFrame(realtime), so rest is measured in whole frames.
  if (!multiTouch_) {
    if (phase == TouchPhase::Began && soleFinger_ != kNoFinger && fingerId != soleFinger_ &&
        clock_ - restSince_ >= kRestSeconds)
      tookPointer = releaseRestingFinger();
    if (soleFinger_ == kNoFinger && phase == TouchPhase::Began) {
      soleFinger_ = fingerId;
      restAnchor_ = screen;
      restSince_ = clock_;
    }
    if (fingerId != soleFinger_) return;
    soleAt_ = screen;
    // Distance is taken from the anchor, not from the last position, so slow drift counts too:
    // steps of 5 pixels reach 15 on the third and restart the rest time.
    if (glm::length(screen - restAnchor_) > kRestSlop) {
      restAnchor_ = screen;
      restSince_ = clock_;
    }
    if (ends) soleFinger_ = kNoFinger;
  }
  pendingTouches_.push_back({fingerId, screen, phase});

  // A finger takes the pointer only if no button is held or queued as down. A takeover skips that
  // test because buttonHeld_ can still be true until the queued release is latched.
  if (primaryFinger_ == kNoFinger && phase == TouchPhase::Began &&
      (tookPointer || (!buttonHeld_ && (pendingButtons_.empty() || !pendingButtons_.back().down)))) {
    primaryFinger_ = fingerId;
    fingerButton(true, screen, fingerId);
  } else if (fingerId == primaryFinger_) {
    if (ends) {
      fingerButton(false, screen, fingerId);
      primaryFinger_ = kNoFinger;
    } else {
      pointerMoved(screen);
    }
  }
}

// The sole finger lies still: it ends where it is, as if lifted, and lets
// the pointer go if it held it. True when it did.
bool Input::releaseRestingFinger() {
  // The cancel and release are queued before the new finger's own events, so beginFrame sees the
  // old press go up before the new one goes down.
  const long long resting = soleFinger_;
  soleFinger_ = kNoFinger;
  pendingTouches_.push_back({resting, soleAt_, TouchPhase::Canceled});
  if (primaryFinger_ != resting) return false;
  fingerButton(false, soleAt_, resting);
  primaryFinger_ = kNoFinger;
  return true;
}

// The pending flag outlives a quick release, so a tap between two frames still shows in keyDown
// although keyHeld is already false.
void Input::key(Key k, bool down) {
  int i = static_cast<int>(k);
  (down ? keyPressedPending_[i] : keyReleasedPending_[i]) = true;
  keyHeld_[i] = down;
}

void Input::beginFrame(double realtime) {
  clock_ = realtime;
  beginFrame();
}

void Input::beginFrame() {
  buttonDownThisFrame_ = buttonUpThisFrame_ = false;
  // A press and release inside one frame still count as both.
  for (auto& b : pendingButtons_) {
    // Only real changes count. From held, a queued up and down set both flags and leave the button
    // held; from released, a down and up set both and leave it released.
    if (b.down && !buttonHeld_) {
      buttonDownThisFrame_ = true;
      buttonHeld_ = true;
      pointerFinger_ = b.finger;
    } else if (!b.down && buttonHeld_) {
      buttonUpThisFrame_ = true;
      buttonHeld_ = false;
    }
  }
  pendingButtons_.clear();

  // Ended touches live one frame; the others become stationary unless moved.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) t.phase = TouchPhase::Stationary;
  for (auto& p : pendingTouches_) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == p.fingerId; });
    if (it == touches_.end()) {
      // An unknown finger can enter the list only by beginning; its other events are dropped.
      if (p.phase == TouchPhase::Began) touches_.push_back(p);
      continue;
    }
    it->position = p.position;
    // A touch that began this frame stays Began when moves follow, so readers don't miss its
    // start; its position is already the latest.
    if (it->phase != TouchPhase::Began)
      it->phase = p.phase;
    else if (p.phase == TouchPhase::Ended)
      it->phase = TouchPhase::Ended;  // began and ended at once
  }
  pendingTouches_.clear();

  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    keyDown_[i] = keyPressedPending_[i];
    keyPressedPending_[i] = keyReleasedPending_[i] = false;
  }
}

void Input::reset() { *this = Input(); }

void Input::setMultiTouchEnabled(bool on) {
  multiTouch_ = on;
  if (on) {
    soleFinger_ = kNoFinger;
    return;
  }
  if (soleFinger_ != kNoFinger) return;
  // Prefers the finger driving the pointer, then the oldest tracked touch. The others vanish
  // without an Ended phase, and the pointer router ends their presses when it finds them gone.
  long long keep = primaryFinger_ != kNoFinger ? primaryFinger_
                   : !touches_.empty()         ? touches_.front().fingerId
                                               : kNoFinger;
  std::erase_if(touches_, [&](const Touch& t) { return t.fingerId != keep; });
  std::erase_if(pendingTouches_, [&](const Touch& t) { return t.fingerId != keep; });
  if (keep != kNoFinger && !touches_.empty()) {
    soleFinger_ = keep;
    soleAt_ = restAnchor_ = touches_.front().position;
    restSince_ = clock_;
  }
}

void Input::setCursorVisible(bool on) {
  cursorVisible_ = on;
  // The flag is kept even when SDL video is not running, as there is no cursor to change then.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace eng
