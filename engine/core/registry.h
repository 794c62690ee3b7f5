/*
 * Maps a component type's name to its class info and to a function that makes a new instance, so
 * that callers can build components from a string.
 */
#pragma once
// Component types by name, so scene files can create them and set fields.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/class_info.h"
#include "engine/core/component.h"

namespace eng {

class ComponentRegistry {
 public:
  struct Entry {
    const ClassInfo* info;
    std::function<std::unique_ptr<Component>()> make;
  };
  static ComponentRegistry& get();

  template <class T>
  void add() {
    const ClassInfo& info = classInfoOf<T>();
    // Adding the same name again replaces the entry. T must be default constructible.
    entries_[info.name] = {&info, [] { return std::make_unique<T>(); }};
  }
  const Entry* find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace eng
