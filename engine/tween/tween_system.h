#pragma once
// The tween store of one engine: a flat list of records, advanced in creation
// order once per frame. Records reach their object through a weak handle and
// end when it is gone. Completions are collected during the pass and run after
// it, so they may start or kill tweens freely.
//
// A tween created in a frame is first advanced in the next one (like a
// sequence's wait), and reads its start value when its delay is over.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/tween/fluent_tween.h"
#include "engine/tween/tween_clock.h"

namespace eng {

class Engine;
class GameObject;

enum class TweenFamily : unsigned char { Hash, Fluent };
enum class TweenProperty : unsigned char { Position, LocalPosition, Scale, Rotation, LocalRotation, LocalJump };

struct TweenCompletion {
  // Hash-style: a message to a receiver (the tweened object when none given).
  std::string message;
  bool hasReceiver = false;
  ObjectRef receiver;
  // Fluent: a callback, bound to a component unless `bound` is false.
  std::function<void()> callback;
  bool bound = false;
  SlotId component{};
};

struct TweenRecord {
  std::uint64_t serial = 0;
  SlotId target{};
  std::uint64_t createdFrame = 0;
  TweenFamily family = TweenFamily::Fluent;
  TweenProperty property = TweenProperty::Position;
  fluent::RotateMode mode = fluent::RotateMode::Beyond360;
  std::uint8_t axes = 7;  // bit i: axis i is tweened
  bool paused = false;
  bool dead = false;
  bool captured = false;  // start value read
  bool snapping = false;
  bool eulerPath = true;  // add modes: plain Euler addition is exact
  bool exactEnd = false;  // write `end` verbatim on completion
  int jumps = 1;
  float jumpHeight = 0.0f;
  float speed = 0.0f;  // > 0: duration = distance / speed, set at the start
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};  // the target; the turn itself for the add modes
  glm::vec3 end{0.0f};
  glm::quat q0{1.0f, 0.0f, 0.0f, 0.0f};
  TweenClock clock;
  std::unique_ptr<TweenCompletion> completion;
};

class TweenSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  static TweenSystem* find(const Engine* engine);  // nullptr when not installed
  static TweenSystem& of(Engine& engine);          // installs on first use

  Engine& engine() { return engine_; }
  // A new record on obj; valid until the next add or advance.
  TweenRecord& add(GameObject& obj, TweenFamily family, TweenProperty property);
  TweenRecord* record(std::uint64_t serial, std::uint32_t hint);
  fluent::Tween handle(const TweenRecord& r);

  // Frame step 6.
  void advance();

  void setPaused(const GameObject& obj, TweenFamily family, bool paused);
  void kill(const GameObject& obj, const TweenFamily* family);
  std::size_t count(const GameObject* obj) const;

 private:
  void begin(TweenRecord& r, GameObject& obj);
  void shift(TweenRecord& r, int cycles);
  void apply(TweenRecord& r, GameObject& obj, float e);
  void finish(TweenRecord& r, GameObject& obj);
  void runCompletions();

  struct Due {
    TweenFamily family;
    SlotId target;
    std::unique_ptr<TweenCompletion> completion;
  };

  Engine& engine_;
  std::vector<TweenRecord> records_;
  std::vector<Due> due_;
};

}  // namespace eng
