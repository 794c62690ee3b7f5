#pragma once
// The fridge's and the packing line's scene files as the game loads them,
// in a live engine with in-memory prefs, for the checks of what their
// controllers rely on and of how a child meets their layout. The kit boxes
// share the names of their contents, so lookups can be made in one subtree.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/interaction.h"
#include "engine/platform/prefs.h"
#include "tests/support/components.h"
#include "tests/support/scene_test.h"

namespace line_file_test {

// A rectangle in the xy plane of the world.
struct Box {
  glm::vec2 lo, hi;
  glm::vec2 size() const { return hi - lo; }
  glm::vec2 centre() const { return (lo + hi) * 0.5f; }
  bool inside(const Box& o) const { return lo.x >= o.lo.x && lo.y >= o.lo.y && hi.x <= o.hi.x && hi.y <= o.hi.y; }
  bool overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

// The camera's view of both scenes and the strip at its top a banner may cover.
inline constexpr Box kView = {{-4.8f, -3.2f}, {4.8f, 3.2f}};
inline constexpr float kBannerBottom = 2.4f;
inline constexpr float kFingertip = 1.2f;  // the smallest thing a child should have to hit

class LineFile : public testing_support::SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the scene file only: no frame has run, every object is as the file has it.
  void load(const std::string& file);

  // The first object of that name anywhere in the scene, active or not.
  eng::GameObject& obj(const std::string& name);
  // The object of that name inside ROOT's subtree (ROOT included).
  eng::GameObject& in(eng::GameObject& root, const std::string& name);
  bool has(const std::string& name);

  template <class T>
  T& component(eng::GameObject& o) {
    return testing_support::component<T>(o);
  }
  template <class T>
  T& component(const std::string& name) {
    return component<T>(obj(name));
  }

  // The collider's box in the world, at the object's scale or at SCALE (the
  // scale of a moment the file does not show: popped in, rolled up).
  Box collider(eng::GameObject& o, std::optional<glm::vec2> scale = {});
  // The sprite's picture in the world, the same way.
  Box art(eng::GameObject& o, std::optional<glm::vec2> scale = {});
  float alpha(const std::string& name);

  eng::Prefs prefs;
};

}  // namespace line_file_test
