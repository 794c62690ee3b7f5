#pragma once
// A scene object: name, tag, active flag, transform, ordered children and
// ordered components. Owned by the Engine; code keeps ObjectRef handles across
// frames and plain references only within one callback.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace eng {

class Engine;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view t) const { return tag_ == t; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  ObjectRef ref() const { return ObjectRef(id_); }
  SlotId id() const { return id_; }
  // Creation order; the renderer uses it to break ties ("scene order").
  std::uint64_t sceneOrder() const { return order_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  // The k-th child; throws MissingObject when there is none.
  GameObject& child(std::size_t k) const;
  // A descendant by relative path "a/b/c" of child names, active or not.
  GameObject* findChild(std::string_view path) const;
  // Re-parents keeping world placement unless keepWorld is false.
  void setParent(GameObject* parent, bool keepWorld = true);

  // Objects that survive scene loads (with their children).
  bool survivesLoads() const;
  void setSurviveLoads(bool on) { surviveLoads_ = on; }

  bool isDestroying() const { return destroying_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  Component& addComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // Adds a component registered under that type name; nullptr if unknown.
  Component* addComponent(std::string_view typeName);

  // The first component of type T that is not being destroyed.
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Searches this object, then its descendants depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  GameObject(Engine& engine, std::string name);
  void attach(std::unique_ptr<Component> c);

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool surviveLoads_ = false;
  bool destroying_ = false;
  SlotId id_{};
  std::uint64_t order_ = 0;
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}

}  // namespace eng
