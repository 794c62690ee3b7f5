#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

// A parent destroyed with its children frees each child once, with it; the
// children queued after it must not be touched again (the sanitizer preset
// catches a second visit).
TEST(EngineDestroy, ParentWithChildrenGoesWhole) {
  eng::Engine engine;
  auto& parent = engine.createObject("parent");
  auto& child = engine.createObject("child", &parent);
  engine.createObject("grandchild", &child);
  engine.createObject("other");
  engine.destroy(parent);
  engine.frame(1.0 / 60);
  EXPECT_EQ(engine.objectCount(), 1u);
  EXPECT_EQ(engine.find("child"), nullptr);
  EXPECT_EQ(engine.find("grandchild"), nullptr);
  EXPECT_NE(engine.find("other"), nullptr);
}

}  // namespace
