#pragma once
// The component of type T on an object, or a test failure naming both.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace testing_support {

template <class T>
T& component(eng::GameObject& o) {
  auto* c = o.getComponent<T>();
  if (!c) {
    ADD_FAILURE() << "\"" << o.name() << "\" lacks " << T::kTypeName;
    throw eng::MissingObject(o.name());
  }
  return *c;
}

}  // namespace testing_support
