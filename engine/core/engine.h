#pragma once
// The engine: object and component slots, the name index, the frame loop in
// its fixed order, messages, sequences, scenes and the error boundary.
//
// Frame order (tests rely on it):
//   1 input  2 physics  3 pointer  4 start + update  5 sequences
//   6 tweens, animations, particles  7 render  8 destruction, then scene load
// Steps 1, 2, 3, 6 and 7 are hooks that the other engine modules register.
//
// There is one current Engine (the last constructed); the free functions below
// (find, sendMessage, loadScene ...) use it, so game code reads plainly.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/component.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"

namespace eng {

enum class Phase { Input, Physics, Pointer, Advance, Render, Count };

// Build list and deferred loading. The loader is installed by the scene file
// module; it must leave the running scene untouched when it refuses a file.
class SceneManager {
 public:
  using Loader = std::function<bool(const std::string& path, std::string& error)>;

  void setBuildList(std::vector<std::string> paths) { buildList_ = std::move(paths); }
  const std::vector<std::string>& buildList() const { return buildList_; }
  void setLoader(Loader l) { loader_ = std::move(l); }
  // Makes scene N's pictures ahead of its load (where pictures are made away
  // from the frame), so its first frame has them; a hint, nothing loads.
  void setPreparer(std::function<void(const std::string& path)> p) { preparer_ = std::move(p); }
  void prepare(int index) {
    if (preparer_ && index >= 0 && index < static_cast<int>(buildList_.size())) preparer_(buildList_[index]);
  }

  // Requests scene N; it is loaded at the end of the frame.
  void load(int index) { pending_ = index; }
  bool hasPending() const { return pending_ >= 0; }
  // Loads now (start-up, tests). False, with the reason logged, when refused.
  bool loadNow(int index);
  int current() const { return current_; }
  // Number of completed loads; tests use it to see that a load happened.
  int loadCount() const { return loads_; }
  // Wall seconds the last load took (reading, building, waking).
  double lastLoadSeconds() const { return loadSeconds_; }

 private:
  friend class Engine;
  void runPending();
  std::vector<std::string> buildList_;
  Loader loader_;
  std::function<void(const std::string&)> preparer_;
  int pending_ = -1;
  int current_ = -1;
  int loads_ = 0;
  double loadSeconds_ = 0;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  Time& time() { return time_; }
  SceneManager& scenes() { return scenes_; }

  // Objects. A new object is active, at the origin, and last among the roots
  // (or the children of parent).
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Destruction is deferred to the end of the frame; children go too.
  void destroy(GameObject& obj);
  void destroy(Component& c);
  GameObject* object(SlotId id) const;
  Component* component(SlotId id) const;
  std::vector<GameObject*> roots() const;
  std::size_t objectCount() const { return liveObjects_; }

  // The first active object with this name (objects that survive loads too).
  GameObject* find(std::string_view name) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  GameObject* findWithTag(std::string_view tag) const;
  // First active, enabled component of type T anywhere.
  template <class T>
  T* findComponent() const {
    for (auto* c : components_)
      if (c && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }

  // Calls the operation on every component of obj that declares it. An empty
  // name calls nothing; a name no component of obj declares is logged as an
  // error once per object and name, so a misspelled binding does not fail
  // silently and a per-frame resend does not flood the log.
  void sendMessage(GameObject& obj, std::string_view name, const MessageArg& arg = {});

  // One frame in the fixed order; realDt is the real time it covers.
  void frame(double realDt);

  int addHook(Phase phase, std::function<void()> fn);
  void removeHook(int id);

  // Runs f inside the error boundary: an engine error (or any standard
  // exception) becomes one log line naming the object, operation and scene.
  template <class F>
  bool guard(const GameObject* obj, std::string_view operation, F&& f) {
    try {
      f();
      return true;
    } catch (const std::exception& e) {
      reportError(e.what(), obj, operation);
      return false;
    }
  }
  void reportError(std::string_view what, const GameObject* obj, std::string_view operation);

  // Sequences (used by Component::startSequence).
  void startSequence(Component& owner, Sequence seq);
  void stopSequences(const Component& owner);
  SequenceState* runningSequence() const { return runningSeq_; }
  std::size_t sequenceCount() const;

  // Unloads every object that does not survive loads (immediately; the scene
  // loader calls this once the new file has been validated).
  void unloadScene();
  // Calls awake and onEnable on every component not yet awake (after a load).
  void awakeAll();

  // While one exists, new components do not wake; awakeAll() wakes them after.
  class DeferWake {
   public:
    explicit DeferWake(Engine& e) : e_(e) { ++e_.deferWake_; }
    ~DeferWake() { --e_.deferWake_; }

   private:
    Engine& e_;
  };

  // Set by the app's quit service; the main loop ends after this frame.
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  friend class GameObject;
  friend class Component;

  SlotId allocObject(GameObject* obj);
  SlotId allocComponent(Component* c);
  void registerComponent(Component& c);
  void refreshActive(GameObject& obj);
  void refreshComponent(Component& c, bool objectActive);
  void indexAdd(GameObject& obj);
  void indexRemove(GameObject& obj);
  void runHooks(Phase p);
  void runStartAndUpdate();
  void runSequences();
  void flushDestroyed();
  void destroyNow(GameObject& obj);
  void finishComponent(Component& c);
  void resume(SequenceState& s);
  void reportUndeclared(const GameObject& obj, std::string_view name);

  struct ObjectSlot {
    std::unique_ptr<GameObject> obj;
    std::uint32_t gen = 1;
  };
  struct ComponentSlot {
    Component* ptr = nullptr;
    std::uint32_t gen = 1;
  };

  Time time_;
  SceneManager scenes_;
  std::vector<ObjectSlot> objects_;
  std::vector<std::uint32_t> freeObjects_;
  std::vector<ComponentSlot> compSlots_;
  std::vector<std::uint32_t> freeComps_;
  std::vector<GameObject*> rootList_;
  std::vector<Component*> components_;  // update order; nulls compacted each frame
  std::vector<SlotId> toStart_;         // handles: a component may go before it starts
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName_;
  std::set<std::tuple<std::uint32_t, std::uint32_t, std::string>, std::less<>> undeclaredLogged_;
  std::vector<std::unique_ptr<SequenceState>> sequences_;
  SequenceState* runningSeq_ = nullptr;
  std::uint64_t nextSeqId_ = 1;
  std::uint64_t nextOrder_ = 1;
  std::size_t liveObjects_ = 0;
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHook_ = 1;
  bool quit_ = false;
  int deferWake_ = 0;
  bool componentsDirty_ = false;
  Engine* previous_ = nullptr;
};

// ---- free functions on the current engine -------------------------------

// The active object named name; an empty handle that reports the name when
// dereferenced if there is none.
ObjectRef find(std::string_view name);
GameObject* findObject(std::string_view name);
void sendMessage(GameObject& obj, std::string_view name, const MessageArg& arg = {});
inline void sendMessage(ObjectRef obj, std::string_view name, const MessageArg& arg = {}) {
  sendMessage(*obj, name, arg);
}
// The component T of the active object named name, or of obj. Throws
// MissingObject naming the object and the type when the object is not found
// or has no T, so the error boundary logs what the scene data lacks. For an
// object a scene may leave out, use requireIfPresent.
template <class T>
T& require(GameObject& obj);
template <class T>
T& require(std::string_view name);
// For an object a scene may leave out: nullptr when no active object has that
// name; an object that is there must have T, as with require.
template <class T>
T* requireIfPresent(std::string_view name);
void loadScene(int index);
int currentScene();
GameObject& createObject(std::string name, GameObject* parent = nullptr);
void destroy(GameObject& obj);
void destroy(Component& c);
const Time& time();

template <class T>
T& require(GameObject& obj) {
  if (T* t = obj.getComponent<T>()) return *t;
  throw MissingObject("object \"" + obj.name() + "\" has no " + std::string(T::kTypeName));
}

template <class T>
T& require(std::string_view name) {
  return require<T>(*find(name));
}

template <class T>
T* requireIfPresent(std::string_view name) {
  GameObject* obj = findObject(name);
  return obj ? &require<T>(*obj) : nullptr;
}

// ---- handle implementations -------------------------------------------

template <class T>
Ref<T>::Ref(T* c) : id_(c ? c->id() : SlotId{}) {}

template <class T>
T* Ref<T>::get() const {
  Engine* e = Engine::currentOrNull();
  if (!e || id_.gen == 0) return nullptr;
  Component* c = e->component(id_);
  return c ? static_cast<T*>(c) : nullptr;
}

template <class T>
T& Ref<T>::deref() const {
  T* t = get();
  if (!t) throw MissingObject(id_.gen == 0 ? "missing component (empty handle)" : "missing component (destroyed)");
  return *t;
}

}  // namespace eng
