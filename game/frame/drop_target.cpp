/*
 * Routes trigger events on a drop target to the handlers a scene has registered for that kind of
 * host. The registrations sit in one list shared by all targets, and the match is worked out
 * afresh at each event, so a renamed host or a changed registration counts from the next event on.
 */
#include "game/frame/drop_target.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

using eng::GameObject;

namespace {

std::vector<DropTarget::Use>& uses() {
  static std::vector<DropTarget::Use> all;
  return all;
}

}  // namespace

void DropTarget::addUse(Use use) {
  removeUse(use.name);
  uses().push_back(std::move(use));
}

void DropTarget::removeUse(std::string_view name) {
  std::erase_if(uses(), [name](const Use& u) { return u.name == name; });
}

// The result points into the shared list, so adding or removing a use can leave it dangling; don't
// store it.
const DropTarget::Use* DropTarget::use() const {
  const Use* only = nullptr;
  int hosts = 0;
  for (const Use& u : uses())
    if (u.host(gameObject())) {
      only = &u;
      ++hosts;
    }
  // A single match is taken without looking for its controller. With two or more, the first
  // registered one whose controller object is found wins, and with none found the event is
  // ignored.
  if (hosts <= 1) return only;
  for (const Use& u : uses())
    if (u.host(gameObject()) && eng::findObject(u.controller)) return &u;
  return nullptr;
}

void DropTarget::retire(GameObject& host) {
  auto& engine = eng::Engine::current();
  if (auto* c = host.getComponent<DropTarget>()) engine.destroy(*c);
  if (auto* c = host.getComponent<eng::Rigidbody>()) engine.destroy(*c);
  if (auto* c = host.getComponent<eng::BoxCollider>()) engine.destroy(*c);
}

void DropTarget::onTriggerEnter(eng::BoxCollider& other) {
  if (const Use* u = use(); u && u->enter) u->enter(*this, other.gameObject());
}

void DropTarget::onTriggerStay(eng::BoxCollider& other) {
  if (const Use* u = use(); u && u->stay) u->stay(*this, other.gameObject());
}

void DropTarget::onTriggerExit(eng::BoxCollider& other) {
  if (const Use* u = use(); u && u->exit) u->exit(*this, other.gameObject());
}
