/*
 * Resolves object handles through the current engine and words the error when one cannot be
 * resolved. A failed lookup stores its name once in a table shared by the whole process, and the
 * handle carries just the number.
 */
#include "engine/core/handle.h"

#include <deque>
#include <unordered_map>

#include "engine/core/engine.h"

namespace eng {

namespace {
// Names that were looked up and not found; interned so handles stay small.
struct MissingNames {
  std::deque<std::string> names{""};
  std::unordered_map<std::string, std::uint32_t> ids;
  std::uint32_t intern(std::string_view n) {
    auto it = ids.find(std::string(n));
    if (it != ids.end()) return it->second;
    // Entry 0 is already occupied, so the first missing name gets 1, and asking for it again
    // returns 1 without growing the table.
    names.emplace_back(n);
    auto id = static_cast<std::uint32_t>(names.size() - 1);
    ids.emplace(std::string(n), id);
    return id;
  }
};
MissingNames& missingNames() {
  static MissingNames m;
  return m;
}
}  // namespace

ObjectRef::ObjectRef(const GameObject* obj) : id_(obj ? obj->id() : SlotId{}) {}

ObjectRef ObjectRef::missing(std::string_view name) {
  ObjectRef r;
  r.missingName_ = missingNames().intern(name);
  return r;
}

GameObject* ObjectRef::get() const {
  if (id_.gen == 0) return nullptr;
  Engine* e = Engine::currentOrNull();
  return e ? e->object(id_) : nullptr;
}

std::string ObjectRef::describeMissing() const {
  // The name is checked first because such a handle also has generation 0.
  if (missingName_) return "missing object \"" + missingNames().names[missingName_] + "\"";
  if (id_.gen == 0) return "missing object (empty handle)";
  return "missing object (destroyed)";
}

GameObject& ObjectRef::deref() const {
  GameObject* o = get();
  if (!o) throw MissingObject(describeMissing());
  return *o;
}

}  // namespace eng
