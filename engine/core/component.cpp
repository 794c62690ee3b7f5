/*
 * Carries out the component calls that need the full engine and object types, by passing them on
 * through the owning object. Enabling and sequences end up in the engine, which gets the component
 * itself as the one concerned. Also holds the single component registry and the wording that
 * describes each field type to a reader.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"

namespace eng {

const ClassInfo& Component::classInfo() const {
  static const ClassInfo info{"Component", {}, {}};
  return info;
}

Transform& Component::transform() const { return owner_->transform(); }

ObjectRef Component::object() const { return owner_->ref(); }

void Component::setEnabled(bool on) {
  // Setting the same value again does nothing, so the engine isn't asked to refresh twice. The
  // flag is stored before the refresh, and without an owner it is all that changes.
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_) owner_->engine_.refreshComponent(*this, owner_->activeInHierarchy());
}

void Component::startSequence(Sequence seq) { owner_->engine_.startSequence(*this, std::move(seq)); }

void Component::stopSequences() { owner_->engine_.stopSequences(*this); }

ComponentRegistry& ComponentRegistry::get() {
  // Built on the first call, so static initializers in other sources can use it whatever order
  // they run in.
  static ComponentRegistry r;
  return r;
}

const char* fieldTypeName(FieldType t) {
  switch (t) {
    case FieldType::Bool:
      return "a boolean";
    case FieldType::Int:
      return "an integer";
    case FieldType::Float:
      return "a number";
    case FieldType::String:
      return "a text";
    case FieldType::Vec2:
      return "a vector [x, y]";
    case FieldType::Vec3:
      return "a vector [x, y, z]";
    case FieldType::Color:
      return "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1)";
    case FieldType::Object:
      return "an object reference (\"@Name\" or \"@Parent/Child\")";
    case FieldType::IntList:
      return "a list of integers";
    case FieldType::FloatList:
      return "a list of numbers";
    case FieldType::StringList:
      return "a list of texts";
    case FieldType::Vec2List:
      return "a list of vectors [x, y]";
    case FieldType::Vec3List:
      return "a list of vectors [x, y, z]";
    case FieldType::ColorList:
      return "a list of colours";
    case FieldType::ObjectList:
      return "a list of object references";
  }
  return "a value";
}

}  // namespace eng
