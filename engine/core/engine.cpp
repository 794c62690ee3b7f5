/*
 * Runs the game world frame by frame: it owns the objects through generation-checked slots, moves
 * components through their life callbacks, and drives messages, sequences, hooks and scene loads.
 * Creating a component registers it and may wake it at once; start and update follow in later
 * frame steps, and sequences resume after that. Destroying sets flags and fills pending lists, and
 * the memory is freed when flushDestroyed runs, so plain pointers stay usable through the update
 * step. Callbacks into game code run inside an error boundary that logs an exception and goes on.
 * The free functions at the end forward to the most recently constructed engine.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>

namespace eng {

namespace {
Engine* g_current = nullptr;
// Slack for rounding in summed times: 0.1 added ten times gives slightly less than 1.0, and
// without it a wait until 1.0 would last one frame too long.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// Engines nest: the new one becomes current and remembers the one before it, which the destructor
// puts back.
Engine::Engine() : previous_(g_current) { g_current = this; }

Engine::~Engine() {
  // Tear down without callbacks into game code that may already be half gone.
  for (auto& s : sequences_)
    if (s->root) s->root.destroy();
  sequences_.clear();
  for (auto& slot : objects_) slot.obj.reset();
  if (g_current == this) g_current = previous_;
}

Engine& Engine::current() {
  if (!g_current) throw EngineError("no engine is running");
  return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

// ---- slots -----------------------------------------------------------------

SlotId Engine::allocObject(GameObject* obj) {
  std::uint32_t index;
  // Freed slots are reused last in, first out, so slot order is not creation order.
  if (!freeObjects_.empty()) {
    index = freeObjects_.back();
    freeObjects_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(objects_.size());
    objects_.push_back({});
  }
  objects_[index].obj.reset(obj);
  // The generation comes from the slot as the last destruction left it. If slot 3 was {3, 1} and
  // its object died, the next occupant gets {3, 2}, and old handles no longer match.
  return {index, objects_[index].gen};
}

SlotId Engine::allocComponent(Component* c) {
  std::uint32_t index;
  if (!freeComps_.empty()) {
    index = freeComps_.back();
    freeComps_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(compSlots_.size());
    compSlots_.push_back({});
  }
  // The slot only points at the component; the object's components_ list owns it.
  compSlots_[index].ptr = c;
  return {index, compSlots_[index].gen};
}

// A handle resolves only while its generation equals the slot's. An empty handle has generation 0,
// which slots skip, so it gives nullptr even for index 0.
GameObject* Engine::object(SlotId id) const {
  if (id.index >= objects_.size()) return nullptr;
  auto& s = objects_[id.index];
  return s.gen == id.gen ? s.obj.get() : nullptr;
}

Component* Engine::component(SlotId id) const {
  if (id.index >= compSlots_.size()) return nullptr;
  auto& s = compSlots_[id.index];
  return s.gen == id.gen ? s.ptr : nullptr;
}

// ---- objects ---------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  auto* obj = new GameObject(*this, std::move(name));
  obj->id_ = allocObject(obj);
  // A rising creation number, since slots are reused; findAllWithTag sorts by it.
  obj->order_ = nextOrder_++;
  obj->parent_ = parent;
  (parent ? parent->children_ : rootList_).push_back(obj);
  indexAdd(*obj);
  ++liveObjects_;
  return *obj;
}

std::vector<GameObject*> Engine::roots() const { return rootList_; }

void Engine::indexAdd(GameObject& obj) { byName_[obj.name_].push_back(&obj); }

// Looks the object up by its present name, so a rename must remove it from the index before name_
// changes and add it again afterwards.
void Engine::indexRemove(GameObject& obj) {
  auto it = byName_.find(obj.name_);
  if (it == byName_.end()) return;
  std::erase(it->second, &obj);
  if (it->second.empty()) byName_.erase(it);
}

GameObject* Engine::find(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& s : objects_)
    if (s.obj && s.obj->tag_ == tag && s.obj->activeInHierarchy()) out.push_back(s.obj.get());
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->order_ < b->order_; });
  return out;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  auto all = findAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

// Marks the whole subtree at once but frees nothing. Descendants land in pendingObjects_ too, and
// flushDestroyed later keeps just the topmost ones. The early return makes a second call on the
// same object do nothing.
void Engine::destroy(GameObject& obj) {
  if (obj.destroying_) return;
  obj.destroying_ = true;
  for (auto& c : obj.components_) c->destroying_ = true;
  pendingObjects_.push_back(&obj);
  for (auto* ch : obj.children_) destroy(*ch);
}

void Engine::destroy(Component& c) {
  if (c.destroying_) return;
  c.destroying_ = true;
  pendingComponents_.push_back(&c);
}

// ---- components ------------------------------------------------------------

void Engine::registerComponent(Component& c) {
  c.id_ = allocComponent(&c);
  // updateIndex_ must equal the component's position in components_, because finishComponent uses
  // it to clear the right entry.
  c.updateIndex_ = components_.size();
  components_.push_back(&c);
  if (c.owner_->activeInHierarchy()) refreshComponent(c, true);
}

// Brings the component's awake / onEnable / onDisable state in line with its
// object's activity and its enabled flag.
void Engine::refreshComponent(Component& c, bool objectActive) {
  if (deferWake_ > 0) return;
  // A component on its way out must not wake or be enabled, but one that is still live passes, so
  // that it can get its onDisable.
  if (c.destroying_ && !c.live_) return;
  if (objectActive && !c.awoken_) {
    // Set before the call, so a refresh triggered from inside awake does not call it again, and an
    // awake that throws is not retried.
    c.awoken_ = true;
    guard(c.owner_, "awake", [&] { c.awake(); });
  }
  // Worked out after awake, so a component that disables or destroys itself there gets no
  // onEnable.
  const bool shouldLive = objectActive && c.enabled_ && c.awoken_ && !c.destroying_;
  // Acting on changes alone keeps onEnable and onDisable in strict alternation.
  if (shouldLive == c.live_) return;
  c.live_ = shouldLive;
  if (shouldLive) {
    // Enabling, disabling and enabling again before the first start queues the id twice;
    // runStartAndUpdate drops the second through started_.
    if (!c.started_) toStart_.push_back(c.id_);
    guard(c.owner_, "onEnable", [&] { c.onEnable(); });
  } else {
    guard(c.owner_, "onDisable", [&] { c.onDisable(); });
  }
}

void Engine::refreshActive(GameObject& obj) {
  if (deferWake_ > 0) return;
  const bool active = obj.activeInHierarchy();
  // Copy: callbacks may add components.
  std::vector<Component*> comps;
  for (auto& c : obj.components_) comps.push_back(c.get());
  for (auto* c : comps) {
    refreshComponent(*c, active);
    // Sequences end when the object goes inactive; clearing a component's enabled flag does not
    // stop them here.
    if (!active) stopSequences(*c);
  }
  std::vector<GameObject*> kids = obj.children_;
  // A child switched off by its own flag is inactive whatever its parent does, so its subtree has
  // nothing to change.
  for (auto* ch : kids)
    if (ch->active_) refreshActive(*ch);
}

void Engine::awakeAll() {
  // Works on a copy because awake may add components, which registerComponent wakes itself. Call
  // this once no DeferWake is left, or refreshComponent returns without waking anything.
  std::vector<Component*> all = components_;
  for (auto* c : all)
    if (c && !c->awoken_ && c->owner_->activeInHierarchy()) refreshComponent(*c, true);
}

// ---- messages --------------------------------------------------------------

void Engine::sendMessage(GameObject& obj, std::string_view name, const MessageArg& arg) {
  if (name.empty()) return;
  // Declared by a component in any state: one that is disabled or on its way
  // out ignores the message by design, a name nobody declares is a fault.
  const bool declared = std::any_of(obj.components_.begin(), obj.components_.end(),
                                    [&](auto& c) { return c->classInfo().findMessage(name) != nullptr; });
  if (!declared) {
    reportUndeclared(obj, name);
    return;
  }
  if (!obj.activeInHierarchy()) return;
  std::vector<Component*> comps;
  for (auto& c : obj.components_)
    if (!c->destroying_) comps.push_back(c.get());
  for (auto* c : comps) {
    const MessageInfo* m = c->classInfo().findMessage(name);
    if (!m) continue;
    // Each component gets its own guard, so a handler that throws does not keep the message from
    // the others.
    guard(&obj, name, [&] {
      using P = MessageInfo::Param;
      // A handler without a parameter accepts any argument. One that takes an integer but is sent
      // a text throws below, and the guard logs it.
      const bool fits = m->param == P::None || (m->param == P::Int && std::holds_alternative<int>(arg)) ||
                        (m->param == P::Text && std::holds_alternative<std::string>(arg));
      if (!fits)
        throw EngineError(std::string("message \"") + std::string(name) + "\" to " + std::string(c->typeName()) +
                          " needs " + (m->param == P::Int ? "an integer" : "a text") + " argument");
      m->call(*c, arg);
    });
  }
}

void Engine::reportUndeclared(const GameObject& obj, std::string_view name) {
  // The generation is part of the key, so a new object in a reused slot gets its own report.
  if (!undeclaredLogged_.emplace(obj.id_.index, obj.id_.gen, std::string(name)).second) return;
  reportError("no component declares the operation \"" + std::string(name) + "\"", &obj, "sendMessage");
}

// ---- sequences -------------------------------------------------------------

void WaitAwaiter::await_suspend(co::coroutine_handle<> h) {
  Engine* e = Engine::currentOrNull();
  SequenceState* s = e ? e->runningSequence() : nullptr;
  if (!s) throw EngineError("a wait outside a running sequence");
  // resume() continues this handle, the coroutine that is actually waiting, while root is the one
  // checked for completion and destroyed.
  s->leaf = h;
  s->kind = kind;
  s->startFrame = e->time().frameCount;
  // Stored as an absolute time: a wait of 0.5 begun at 10.0 is due at 10.5.
  if (kind == WaitKind::GameTime) s->until = e->time().time + seconds;
  if (kind == WaitKind::RealTime) s->until = e->time().realtime + seconds;
}

void Engine::startSequence(Component& owner, Sequence seq) {
  // From here this function owns the coroutine frame, so each path must either destroy it or store
  // it in a state.
  auto h = seq.release();
  if (!h) return;
  if (owner.destroying_ || !owner.owner_->activeInHierarchy()) {
    h.destroy();
    reportError("a sequence cannot start on an inactive or destroyed object", owner.owner_, "startSequence");
    return;
  }
  auto st = std::make_unique<SequenceState>();
  st->root = h;
  st->leaf = h;
  st->owner = owner.id_;
  st->id = nextSeqId_++;
  SequenceState* raw = st.get();
  // Stored before the first run, because the body may start further sequences and make the vector
  // grow. The state sits behind a unique_ptr, so raw stays valid.
  sequences_.push_back(std::move(st));
  // The body runs up to its first wait inside this call, not in the later sequence step.
  resume(*raw);
}

void Engine::resume(SequenceState& s) {
  Component* owner = component(s.owner);
  // A sequence can start another while it runs, so the outer one is saved and restored for its own
  // next wait.
  SequenceState* outer = runningSeq_;
  runningSeq_ = &s;
  s.running = true;
  s.kind = WaitKind::None;
  std::uint64_t id = s.id;
  guard(owner ? owner->owner_ : nullptr, "sequence", [&] {
    s.leaf.resume();
    // An exception that ended the coroutine is kept in its promise; rethrowing it here lets the
    // guard log it.
    if (s.root.done() && s.root.promise().error) {
      auto err = s.root.promise().error;
      s.root.promise().error = nullptr;
      std::rethrow_exception(err);
    }
  });
  runningSeq_ = outer;
  // The state may have been stopped while it ran; it stays in the list (dead).
  s.running = false;
  // Covers both a finished body and one that stopSequences marked dead while it ran, whose frame
  // could not be destroyed until it suspended.
  if (s.root.done() || s.dead) {
    (void)id;
    s.dead = true;
    s.root.destroy();
    s.root = {};
  }
}

void Engine::stopSequences(const Component& owner) {
  for (auto& s : sequences_) {
    if (s->dead || !(s->owner == owner.id_)) continue;
    s->dead = true;
    if (!s->running && s->root) {  // a running one is destroyed when it suspends
      s->root.destroy();
      s->root = {};
    }
  }
}

std::size_t Engine::sequenceCount() const {
  return std::count_if(sequences_.begin(), sequences_.end(), [](auto& s) { return !s->dead; });
}

void Engine::runSequences() {
  // The count is fixed up front: sequences started during this pass have already run to their
  // first wait. Access is by index because the vector may grow.
  const std::size_t n = sequences_.size();
  for (std::size_t i = 0; i < n; ++i) {
    SequenceState& s = *sequences_[i];
    if (s.dead || s.running) continue;
    if (s.startFrame >= time_.frameCount) continue;  // never in the frame it began waiting
    bool ready = false;
    switch (s.kind) {
      case WaitKind::GameTime:
        ready = time_.time + kTimeEpsilon >= s.until;
        break;
      case WaitKind::RealTime:
        ready = time_.realtime + kTimeEpsilon >= s.until;
        break;
      case WaitKind::NextFrame:
        ready = true;
        break;
      case WaitKind::None:
        ready = false;
        break;
    }
    if (ready) resume(s);
  }
  // Dead states are removed after the loop, since erasing earlier would shift the indices it
  // walks.
  std::erase_if(sequences_, [](auto& s) { return s->dead && !s->running; });
}

// ---- frame -----------------------------------------------------------------

int Engine::addHook(Phase phase, std::function<void()> fn) {
  hooks_.push_back({nextHook_, phase, std::move(fn)});
  return nextHook_++;
}

void Engine::removeHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::runHooks(Phase p) {
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != p) continue;
    auto fn = hooks_[i].fn;  // a hook may remove itself
    guard(nullptr, "engine step", fn);
  }
}

void Engine::runStartAndUpdate() {
  std::vector<SlotId> starting;
  // Swapping empties the queue first, so a component enabled during some start() waits for the
  // next frame, and the update loop skips it until then.
  starting.swap(toStart_);
  for (SlotId id : starting) {
    Component* c = component(id);
    if (!c || c->started_ || c->destroying_) continue;
    if (!c->live_) continue;  // queued again by onEnable when it comes back
    // Set before the call, so a start that throws is not repeated and the component still gets
    // updates.
    c->started_ = true;
    guard(c->owner_, "start", [&] { c->start(); });
  }
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || !c->live_ || !c->started_ || c->destroying_) continue;
    try {
      c->update();
    } catch (const std::exception& e) {
      reportError(e.what(), c->owner_, "update");
    }
  }
}

void Engine::finishComponent(Component& c) {
  if (c.live_) {
    c.live_ = false;
    guard(c.owner_, "onDisable", [&] { c.onDisable(); });
  }
  stopSequences(c);
  // A component that never woke gets no onDestroy. The slot is released after the callbacks, so
  // handles to the component still resolve inside them.
  if (c.awoken_) guard(c.owner_, "onDestroy", [&] { c.onDestroy(); });
  auto& slot = compSlots_[c.id_.index];
  slot.ptr = nullptr;
  // Generation 0 means an empty handle, so the counter wraps from 4294967295 to 1.
  if (++slot.gen == 0) slot.gen = 1;
  freeComps_.push_back(c.id_.index);
  // Cleared instead of erased, so running loops and the other components' updateIndex_ stay right
  // until flushDestroyed compacts the list.
  components_[c.updateIndex_] = nullptr;
  componentsDirty_ = true;
}

void Engine::destroyNow(GameObject& obj) {
  // Children first, so a parent's onDestroy sees a consistent tree.
  std::vector<GameObject*> kids = obj.children_;
  for (auto* ch : kids) destroyNow(*ch);
  for (auto& c : obj.components_) finishComponent(*c);
  obj.components_.clear();
  auto& list = obj.parent_ ? obj.parent_->children_ : rootList_;
  std::erase(list, &obj);
  // Needs the object's name, so it must come before the slot is reset.
  indexRemove(obj);
  auto& slot = objects_[obj.id_.index];
  if (++slot.gen == 0) slot.gen = 1;
  freeObjects_.push_back(obj.id_.index);
  --liveObjects_;
  slot.obj.reset();  // deletes obj
}

void Engine::flushDestroyed() {
  // Destroy callbacks may destroy more; loop until nothing new appears.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    std::vector<Component*> comps;
    comps.swap(pendingComponents_);
    for (auto* c : comps) {
      if (c->owner_->destroying_) continue;  // goes with its object
      GameObject& o = *c->owner_;
      finishComponent(*c);
      auto it = std::find_if(o.components_.begin(), o.components_.end(), [c](auto& p) { return p.get() == c; });
      if (it != o.components_.end()) o.components_.erase(it);
    }
    std::vector<GameObject*> objs;
    objs.swap(pendingObjects_);
    // Only top-most pending objects; their children go with them. Picked by
    // handle before any is freed, since destroying one frees its subtree.
    std::vector<SlotId> tops;
    for (auto* o : objs) {
      // If A and its child B are both pending, B finds A above it and is left out, so only A's
      // handle is kept.
      bool underPending = false;
      for (GameObject* p = o->parent_; p; p = p->parent_)
        if (p->destroying_) underPending = true;
      if (!underPending) tops.push_back(o->id_);
    }
    for (SlotId id : tops)
      if (GameObject* o = object(id)) destroyNow(*o);
  }
  if (componentsDirty_) {
    // Order is kept and positions are renumbered: in [A, null, C], C moves from index 2 to 1.
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->updateIndex_ = i;
    componentsDirty_ = false;
  }
}

void Engine::frame(double realDt) {
  time_.advance(realDt);
  runHooks(Phase::Input);
  runHooks(Phase::Physics);
  runHooks(Phase::Pointer);
  runStartAndUpdate();
  runSequences();
  runHooks(Phase::Advance);
  runHooks(Phase::Render);
  flushDestroyed();
  // Comes last, so the old scene finishes its frame and its destructions before a new one is
  // built.
  if (scenes_.hasPending()) scenes_.runPending();
}

// Builds a line such as: boom (object "Door", update, scene 2). A null object is shown as "-".
void Engine::reportError(std::string_view what, const GameObject* obj, std::string_view operation) {
  std::string line(what);
  line += " (object \"";
  line += obj ? obj->name() : std::string("-");
  line += "\", ";
  line += operation;
  line += ", scene ";
  line += std::to_string(scenes_.current());
  line += ")";
  Log::get().error(line);
}

void Engine::unloadScene() {
  for (auto* r : std::vector<GameObject*>(rootList_))
    if (!r->survivesLoads()) destroy(*r);
  flushDestroyed();
}

// ---- scenes ----------------------------------------------------------------

bool SceneManager::loadNow(int index) {
  if (index < 0 || index >= static_cast<int>(buildList_.size())) {
    Log::get().error("scene " + std::to_string(index) + " is not in the build list");
    return false;
  }
  if (!loader_) {
    Log::get().error("no scene loader is installed");
    return false;
  }
  std::string err;
  const int previous = current_;
  current_ = index;  // errors while building name the scene being built
  if (!loader_(buildList_[index], err)) {
    // A refused load puts the old index back, so current() still names the running scene.
    current_ = previous;
    Log::get().error("scene " + std::to_string(index) + " not loaded: " + err);
    return false;
  }
  ++loads_;
  return true;
}

void SceneManager::runPending() {
  int index = pending_;
  // Cleared before loading, so a load() requested while the new scene is being built is kept for
  // the next frame.
  pending_ = -1;
  const auto t0 = std::chrono::steady_clock::now();
  loadNow(index);
  loadSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// ---- free functions --------------------------------------------------------

ObjectRef find(std::string_view name) {
  GameObject* o = Engine::current().find(name);
  // A failed lookup still returns a handle, one that carries the name, so the error appears when
  // it is dereferenced.
  return o ? o->ref() : ObjectRef::missing(name);
}

GameObject* findObject(std::string_view name) { return Engine::current().find(name); }

void sendMessage(GameObject& obj, std::string_view name, const MessageArg& arg) {
  Engine::current().sendMessage(obj, name, arg);
}

void loadScene(int index) { Engine::current().scenes().load(index); }

int currentScene() { return Engine::current().scenes().current(); }

GameObject& createObject(std::string name, GameObject* parent) {
  return Engine::current().createObject(std::move(name), parent);
}

void destroy(GameObject& obj) { Engine::current().destroy(obj); }

void destroy(Component& c) { Engine::current().destroy(c); }

const Time& time() { return Engine::current().time(); }

}  // namespace eng
