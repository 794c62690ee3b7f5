#pragma once
// The fridge and the packing line built in code, with their controllers and a
// sound manager on a recording backend, and a scene loader that builds them
// when the game loads scene 5 or 4 (other scenes load empty and are only
// recorded), so a product can run through both. Art is left out (empty
// sprites); the prefs live in a folder of the test's own.
//   Fridge: slots "col1".."col3" at (-2, 1), (0, 1), (2, 1), 1 x 1; the mold
//   is offered at (-0.09, -1.9). Packing: the box target "boxCol" at
//   (2.76, -0.65), 2 x 2; packs are offered at (-4.28, -1.37).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/interaction.h"
#include "engine/platform/prefs.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_audio.h"
#include "tests/support/scene_test.h"

class SoundManager;
class PackingLine;
class FridgeShelf;

namespace line_test {

class LineScenes : public testing_support::SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the product and the mold list, builds the scene, runs its first frame.
  void beginFridge(int product, std::vector<int> molds = {4, 8, 2});
  void beginPacking(int product);

  FridgeShelf& fridge();
  PackingLine& packing();
  SoundManager& sound();

  // The pointer, in world units under the main camera.
  // Press on `name`'s centre and move it so that its centre lands on `to`;
  // one more frame lets the physics step see where it is.
  void dragTo(const std::string& name, glm::vec2 to);

  // The release message of the tap button on NAME, as the button sends it;
  // fails when the button is disabled.

  // Played as a child would: lid open, three molds into their slots, lid
  // shut, until "next" has its arrow. And the packing line, the box filled
  // and tapped, until "next" has its arrow.
  void freezeAll();
  void packAll();
  // Drags the offered mold into slot m (waits for the offer first).
  void dropMoldInto(int m);
  void dropPack(int k);

  static glm::vec2 slot(int m) { return {-4.0f + 2.0f * static_cast<float>(m), 1.0f}; }
  static constexpr glm::vec2 kBox = {2.76f, -0.65f};

  float alpha(const std::string& name);
  int order(const std::string& name);
  std::string sprite(const std::string& name);
  // Error lines other than missing sprite images (the fixture has no art).
  // Scene indices loaded so far.

 private:
  void installLoader();
  void common(const std::string& controller);
  void buildFridge();
  void buildPacking();
  eng::GameObject& hint(const std::string& name);
  eng::GameObject& button(const std::string& name, const std::string& touchUp, glm::vec3 at = {0, 0, 5});
  eng::GameObject& target(const std::string& name, glm::vec3 at, glm::vec3 size, bool enabled);

  eng::GameObject* controller_ = nullptr;
};

}  // namespace line_test
