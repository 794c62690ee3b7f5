#pragma once
// Weak handles: slot index + generation. Generation 0 means "none"; a slot's
// generation changes when its occupant is destroyed, so old handles go dead
// instead of pointing at freed or reused memory. Dereferencing a dead handle
// throws MissingObject (caught by the error boundary).
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class GameObject;
class Component;

struct SlotId {
  std::uint32_t index = 0;
  std::uint32_t gen = 0;
  friend bool operator==(const SlotId&, const SlotId&) = default;
};

class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(SlotId id) : id_(id) {}
  ObjectRef(const GameObject* obj);  // NOLINT: a live object converts to its handle
  // A handle that remembers the name that was looked up and not found, so
  // dereferencing it reports 'missing object "NAME"'.
  static ObjectRef missing(std::string_view name);

  GameObject* get() const;  // nullptr when empty or dead
  GameObject& operator*() const { return deref(); }
  GameObject* operator->() const { return &deref(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  SlotId id() const { return id_; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }
  // Message for a failed dereference.
  std::string describeMissing() const;

 private:
  GameObject& deref() const;
  SlotId id_{};
  std::uint32_t missingName_ = 0;  // interned name for missing(); 0 = none
};

// Weak handle to a component of type T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c);  // NOLINT
  T* get() const;
  T& operator*() const { return deref(); }
  T* operator->() const { return &deref(); }
  explicit operator bool() const { return get() != nullptr; }
  SlotId id() const { return id_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

 private:
  T& deref() const;
  SlotId id_{};
};

}  // namespace eng
