#pragma once
// A small mixing lab built in code: all four product sets under the shared
// names, the machine, the repair game and the molds, with the controller and
// a sound manager on a recording backend. Art is left out (empty sprites) and
// every object sits where a test can reach it with the pointer:
//   containers "item1".."item3" at (-1, -2), (0, -2), (1, -2); the bowl zone
//   is the drag component's own; molds "mold1".."mold9" in a row at y = 2
//   under "Popup", the belt "beltCol" at (2, -1) 3 x 1.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/interaction.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_audio.h"
#include "tests/support/scene_test.h"

class SoundManager;

namespace lab_test {

class LabScene : public testing_support::SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the lab for a product and runs its first frame (the scene start).
  void begin(int product);

  MixingLab& lab() { return *lab_; }
  SoundManager& sound();
  // The active object of that name (as the controller finds it).

  // Runs frames until pred holds; false after maxSeconds.

  // The pointer, in world units under the main camera.
  // Press on `name`'s centre, move it so that its centre lands on `to`.

  // The release message of the tap button on NAME, sent as the button would;
  // fails when the button is disabled.

  // The stages, played as a child would (pointer and taps).
  bool hasDrag(const std::string& name);
  // Drags ingredient k (the dropper for nail polish's third) into the bowl.
  void pour(int k);
  void pourAll();
  // Flame over each crack until it is welded, then each part onto its outline.
  void weldAndFit();
  // "Start", the repair game for blush-on, valves 1 to 3; ends with the molds
  // ready to drag.
  void mixAndHeat();
  void chooseMolds(const std::vector<int>& numbers);
  // Valve 4 for one mold; returns once that mold is filled.
  void fillOne();

  static constexpr glm::vec2 kBowl = {-4.5f, 0.2f};
  static constexpr glm::vec2 kBelt = {5.5f, -1.0f};

  float alpha(const std::string& name);
  int order(const std::string& name);
  float height(const std::string& name);
  // The clip on the sound manager's loop source ("" when stopped).
  std::string loopClip();
  // Error lines other than missing sprite images (the fixture has no art).

 private:
  void build();
  eng::GameObject& sliced(const std::string& name, eng::GameObject* parent, glm::vec2 size);
  eng::GameObject& button(const std::string& name, const std::string& touchUp, int number = 0);
  eng::GameObject& animated(const std::string& name, eng::GameObject* parent = nullptr);
  void productSet(int n);

  MixingLab* lab_ = nullptr;
  eng::GameObject* labObject_ = nullptr;
};

}  // namespace lab_test
