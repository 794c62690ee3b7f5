#pragma once
// Per-class description of a component: its type name, the fields a scene
// file may set and the operations that messages may call. Each class lists
// them explicitly in a static describe(ClassBuilder<T>&).
#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"

namespace eng {

class Component;

enum class FieldType {
  Bool,
  Int,
  Float,
  String,
  Vec2,
  Vec3,
  Color,
  Object,
  IntList,
  FloatList,
  StringList,
  Vec2List,
  Vec3List,
  ColorList,
  ObjectList,
};
const char* fieldTypeName(FieldType t);

template <class M>
struct FieldTypeOf;
template <>
struct FieldTypeOf<bool> {
  static constexpr FieldType value = FieldType::Bool;
};
template <>
struct FieldTypeOf<int> {
  static constexpr FieldType value = FieldType::Int;
};
template <>
struct FieldTypeOf<float> {
  static constexpr FieldType value = FieldType::Float;
};
template <>
struct FieldTypeOf<std::string> {
  static constexpr FieldType value = FieldType::String;
};
template <>
struct FieldTypeOf<glm::vec2> {
  static constexpr FieldType value = FieldType::Vec2;
};
template <>
struct FieldTypeOf<glm::vec3> {
  static constexpr FieldType value = FieldType::Vec3;
};
template <>
struct FieldTypeOf<Color> {
  static constexpr FieldType value = FieldType::Color;
};
template <>
struct FieldTypeOf<ObjectRef> {
  static constexpr FieldType value = FieldType::Object;
};
template <>
struct FieldTypeOf<std::vector<int>> {
  static constexpr FieldType value = FieldType::IntList;
};
template <>
struct FieldTypeOf<std::vector<float>> {
  static constexpr FieldType value = FieldType::FloatList;
};
template <>
struct FieldTypeOf<std::vector<std::string>> {
  static constexpr FieldType value = FieldType::StringList;
};
template <>
struct FieldTypeOf<std::vector<glm::vec2>> {
  static constexpr FieldType value = FieldType::Vec2List;
};
template <>
struct FieldTypeOf<std::vector<glm::vec3>> {
  static constexpr FieldType value = FieldType::Vec3List;
};
template <>
struct FieldTypeOf<std::vector<Color>> {
  static constexpr FieldType value = FieldType::ColorList;
};
template <>
struct FieldTypeOf<std::vector<ObjectRef>> {
  static constexpr FieldType value = FieldType::ObjectList;
};

// The range a number must lie in for a field whose value drives work or
// memory (a count, a rate, a size). Every number of a vector or list field is
// checked against it. A scene file's value outside it is refused.
struct Bounds {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool aboveMin = false;  // min itself is not allowed

  static Bounds from(double lo, double hi) { return {lo, hi, false}; }
  static Bounds above(double lo, double hi) { return {lo, hi, true}; }
  bool holds(double v) const { return (aboveMin ? v > min : v >= min) && v <= max; }
};

struct FieldInfo {
  std::string name;
  FieldType type;
  std::function<void*(Component&)> address;  // points at the member
  std::optional<Bounds> bounds;
};

using MessageArg = std::variant<std::monostate, int, std::string>;

struct MessageInfo {
  enum class Param { None, Int, Text };
  std::string name;
  Param param;
  std::function<void(Component&, const MessageArg&)> call;
};

struct ClassInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<MessageInfo> messages;

  const FieldInfo* findField(std::string_view n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  const MessageInfo* findMessage(std::string_view n) const {
    for (auto& m : messages)
      if (m.name == n) return &m;
    return nullptr;
  }
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // A field of T or of one of its bases.
  template <class C, class M>
  ClassBuilder& field(std::string name, M C::*member, std::optional<Bounds> bounds = std::nullopt) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back({std::move(name), FieldTypeOf<M>::value,
                            [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); }, bounds});
    return *this;
  }

  template <class C>
  ClassBuilder& message(std::string name, void (C::*fn)()) {
    info_.messages.push_back({std::move(name), MessageInfo::Param::None,
                              [fn](Component& c, const MessageArg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class C>
  ClassBuilder& message(std::string name, void (C::*fn)(int)) {
    info_.messages.push_back({std::move(name), MessageInfo::Param::Int,
                              [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a)); }});
    return *this;
  }
  template <class C>
  ClassBuilder& message(std::string name, void (C::*fn)(const std::string&)) {
    info_.messages.push_back({std::move(name), MessageInfo::Param::Text, [fn](Component& c, const MessageArg& a) {
                                (static_cast<T&>(c).*fn)(std::get<std::string>(a));
                              }});
    return *this;
  }

 private:
  ClassInfo& info_;
};

template <class T>
concept Describable = requires(ClassBuilder<T>& b) {
  T::describe(b);
};

// The one ClassInfo of T, built on first use from T::kTypeName and T::describe.
template <class T>
const ClassInfo& classInfoOf() {
  static const ClassInfo info = [] {
    ClassInfo i;
    i.name = std::string(T::kTypeName);
    if constexpr (Describable<T>) {
      ClassBuilder<T> b(i);
      T::describe(b);
    }
    return i;
  }();
  return info;
}

}  // namespace eng
