#pragma once
// The mixing lab's scene file in a live engine, run the way the game runs it
// (tweens, physics, input, animations), with in-memory prefs. The four
// product sets share names, so lookups can be made inside one subtree.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/interaction.h"
#include "engine/platform/prefs.h"
#include "tests/support/components.h"
#include "tests/support/recorded_audio.h"
#include "tests/support/scene_test.h"

namespace lab_file_test {

inline constexpr const char* kLabFile = "2_mixing.json";

class LabFile : public testing_support::SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the lab through the build list with PRODUCT selected, and runs its
  // first frame (the controller's start).
  void enter(int product);
  // Loads the file only: no frame has run, every object is as the file has it.
  void loadFile();

  // The first object of that name anywhere in the scene, active or not.
  eng::GameObject& obj(const std::string& name);
  // The object of that name inside ROOT's subtree (ROOT included).
  eng::GameObject& in(eng::GameObject& root, const std::string& name);
  eng::GameObject* findIn(eng::GameObject& root, const std::string& name);

  template <class T>
  T& component(eng::GameObject& o) {
    return testing_support::component<T>(o);
  }
  // The object a component's object field (as the scene file sets it) holds.
  eng::GameObject* objectField(eng::Component& c, std::string_view field);

  eng::Prefs prefs;
};

}  // namespace lab_file_test
