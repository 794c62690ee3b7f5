#pragma once
// A small bottling scene built in code, with the controller, a sound manager
// on a recording backend and the pointer. Art is left out (empty sprites).
// Everything a test drags sits in view under a camera at the origin:
//   the bottles wait at (-4, -2.2), (-3, -2.2), (-2, -2.2) and are capped at
//   (-2.16, 0.25) (their conveyor is shifted by 3); each cap arrives at
//   (-0.66, 1.92); the box's target "boxCol" is 2.4 x 1.4 at (2.76, -1.76).
// Scene loads are recorded, not made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/input/interaction.h"
#include "game/scenes/06_bottling/bottling_line.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_audio.h"
#include "tests/support/scene_test.h"

namespace nail_test {

class NailScene : public testing_support::SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the scene with the lab's molds and the chosen colours and runs its
  // first frame (the scene start). packSprites: the bottles' sprites as the
  // scene file gives them (empty: none).
  void begin(std::vector<int> molds, std::vector<eng::Color> colours, std::vector<std::string> packSprites = {});

  BottlingLine& nail() { return *nail_; }

  // Press on name's centre and move it there; frames for the physics to see it.
  void dragTo(const std::string& name, glm::vec2 to);
  glm::vec2 at(const std::string& name);

  bool hasDrag(const std::string& name);
  // Waits for cap k, drops it on its place, waits for the bottle to be
  // draggable, drags it into the box and waits for the next set-up or the end.
  void capAndBox(int k);
  void waitForCap(int k);

  float alpha(const std::string& name);
  int order(const std::string& name);
  int order(eng::GameObject& o);
  std::string sprite(const std::string& name);
  // Lines that are exactly text ("end" is part of many others).

  static constexpr glm::vec2 kBox = {2.76f, -1.76f};
  static constexpr glm::vec3 kFillHome = {0.01f, -0.54f, 0};

  std::string loaded;

 private:
  void build(const std::vector<std::string>& packSprites);

  BottlingLine* nail_ = nullptr;
  eng::GameObject* controller_ = nullptr;
};

}  // namespace nail_test
