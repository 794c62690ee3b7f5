/*
 * Edits the scene tree and the object state that follows from it. setParent moves an object
 * between its parent's child list and the engine's root list and can recompute the local placement
 * to suit. Renaming, activation changes and attached components are also reported to the engine.
 * Effective activity and survival across loads are not stored here but found by walking up the
 * parents on each call.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/registry.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
  if (name == name_) return;
  // The old entry must go while name_ still holds the old name; the new one is added only after
  // the change.
  engine_.indexRemove(*this);
  name_ = std::move(name);
  engine_.indexAdd(*this);
}

void GameObject::setTag(std::string tag) { tag_ = std::move(tag); }

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  engine_.refreshActive(*this);
}

bool GameObject::survivesLoads() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->surviveLoads_) return true;
  return false;
}

GameObject& GameObject::child(std::size_t k) const {
  if (k >= children_.size())
    throw MissingObject("missing child " + std::to_string(k) + " of \"" + name_ + "\" (it has " +
                        std::to_string(children_.size()) + ")");
  return *children_[k];
}

GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* cur = this;
  // Each pass consumes one name: "a/b" looks for "a" here, then "b" below it. The first child of a
  // matching name is taken without backtracking. An empty path returns this object.
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* c : cur->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == this) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Taken before the move, since a new parent chain can change effective activity while active_
  // stays the same.
  const bool wasActive = activeInHierarchy();
  glm::vec3 worldPos{}, worldScale{};
  glm::quat worldRot{};
  glm::vec3 worldEuler{};
  if (keepWorld) {
    worldPos = transform_.position();
    worldRot = transform_.rotation();
    worldEuler = transform_.eulerAngles();
    worldScale = transform_.lossyScale();
  }
  auto& oldList = parent_ ? parent_->children_ : engine_.rootList_;
  std::erase(oldList, this);
  parent_ = parent;
  (parent_ ? parent_->children_ : engine_.rootList_).push_back(this);
  if (keepWorld) {
    transform_.setPosition(worldPos);
    bool parentUnrotated = true;
    glm::vec3 parentScale{1.0f};
    // Gathers the new chain's scale and whether any ancestor has non-zero angles. A world scale of
    // 6 under parents scaled 2 and 1.5 becomes a local scale of 2. For a root the loop does not
    // run, so parent_ is non-null wherever it is dereferenced below.
    for (GameObject* p = parent_; p; p = p->parent_) {
      if (p->transform_.localEulerAngles() != glm::vec3(0.0f)) parentUnrotated = false;
      parentScale *= p->transform_.localScale();
    }
    if (parentUnrotated)
      transform_.setLocalEulerAngles(worldEuler);  // keeps unreduced angles
    else
      transform_.setLocalEulerAngles(Transform::eulerFromQuat(glm::inverse(parent_->transform_.rotation()) * worldRot));
    glm::vec3 s = worldScale;
    // A zero parent scale cannot be divided out, so that axis takes the world value.
    for (int i = 0; i < 3; ++i) s[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
    transform_.setLocalScale(s);
  }
  if (wasActive != activeInHierarchy()) engine_.refreshActive(*this);
}

void GameObject::attach(std::unique_ptr<Component> c) {
  // The owner is set before registration, so the engine receives a component that already knows
  // its object.
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  engine_.registerComponent(ref);
}

Component* GameObject::addComponent(std::string_view typeName) {
  auto* entry = ComponentRegistry::get().find(typeName);
  if (!entry) return nullptr;
  auto c = entry->make();
  Component* raw = c.get();
  attach(std::move(c));
  return raw;
}

}  // namespace eng
