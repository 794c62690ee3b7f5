#pragma once
// A small mold colouring scene built in code: the colouring line, the six
// colour buttons, both molds, the machine and the three kits, with the
// controller and a sound manager on a recording backend. Art is left out
// (empty sprites). The controller's scene loads are recorded, not made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/scenes/03_colouring/colouring_line.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_audio.h"
#include "tests/support/scene_test.h"

namespace colour_test {

class ColourScene : public testing_support::SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the scene for a product with the lab's molds and runs its first
  // frame (the scene start).
  void begin(int product, std::vector<int> molds);

  ColouringLine& colours() { return *colours_; }

  // The release message of the tap button on NAME, sent as the button would;
  // fails when the button is disabled.
  // Waits for the colour buttons, taps "Button"num and waits for the pour's end.
  void colourMold(int num);

  eng::Color color(const std::string& name);
  float alpha(const std::string& name) { return color(name).a; }
  glm::vec2 drawn(const std::string& name);
  std::string sprite(const std::string& name);
  glm::vec3 localPos(const std::string& name);
  bool playing(const std::string& name);
  // Error lines other than missing sprite images (the fixture has no art).

  std::string loaded;  // the build-list entry of the last scene load asked for

 private:
  void build();
  eng::GameObject& button(const std::string& name, const std::string& touchUp, int number = 0);
  eng::GameObject& kit(int p);

  ColouringLine* colours_ = nullptr;
  eng::GameObject* controller_ = nullptr;
};

}  // namespace colour_test
