#pragma once
// Timed sequences as C++20 coroutines, owned by a component:
//
//   eng::Sequence Popup::showLater() {
//     co_await eng::wait(0.5);      // game time; resumes on the first frame at or past it
//     co_await eng::nextFrame();
//     co_await otherSequence();     // runs a nested sequence to its end
//   }
//   startSequence(showLater());      // runs at once up to the first wait
//
// A wait never resumes in the frame it started, so wait(0.001) resumes next
// frame and a loop around it runs once per frame. The engine resumes waiting
// sequences in step 5 of the frame; a sequence dies with its component, and
// with its object's deactivation.
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/compat.h"
#include "engine/core/handle.h"

namespace eng {

class Component;

struct SequenceState;

class Sequence {
 public:
  struct promise_type {
    co::coroutine_handle<> continuation;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> h) noexcept {
        auto c = h.promise().continuation;
        return c ? c : co::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Sequence() = default;
  explicit Sequence(co::coroutine_handle<promise_type> h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  // Awaiting a sequence inside another runs it as a nested step.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  co::coroutine_handle<> await_suspend(co::coroutine_handle<> parent) noexcept {
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

  co::coroutine_handle<promise_type> release() { return std::exchange(h_, {}); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  co::coroutine_handle<promise_type> h_;
};

enum class WaitKind { None, GameTime, RealTime, NextFrame };

// One running top-level sequence. The leaf is the innermost coroutine that is
// suspended on a wait.
struct SequenceState {
  co::coroutine_handle<Sequence::promise_type> root;
  co::coroutine_handle<> leaf;
  SlotId owner;  // component
  WaitKind kind = WaitKind::None;
  double until = 0;
  std::uint64_t startFrame = 0;
  bool dead = false;
  bool running = false;
  std::uint64_t id = 0;
};

struct WaitAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time.
inline WaitAwaiter wait(double seconds) { return {WaitKind::GameTime, seconds}; }
// Waits this many seconds of real time (goes on while game time is paused).
inline WaitAwaiter waitRealtime(double seconds) { return {WaitKind::RealTime, seconds}; }
// Resumes on the next frame.
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0}; }

}  // namespace eng
