#pragma once
// The one harness of the code-built test scenes: a game world (a headless
// engine with the game's components and the modules a scene needs), a
// pointer driver in world units under the main camera, and a scene builder.
// A scene fixture derives from it, builds its objects with make() and drives
// them with press/moveTo/release; every call of the driver runs one frame.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/interaction.h"
#include "engine/start/start_modules.h"

namespace testing_support {

class SceneTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;

  // The world: a 1200 x 800 screen, fresh input and app services, the
  // engine's and the game's components, then the modules of `config`.
  void startWorld(const eng::Config& config);
  // Modules without ads, scenes or drawing: tweens, input, animations, audio.
  static eng::Config codeBuiltScene();
  void stopWorld();

  // Time.
  void frame();
  void run(double seconds);
  template <class P>
  bool runUntil(P pred, double maxSeconds = 10) {
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
      if (pred()) return true;
      frame();
    }
    return pred();
  }

  // The pointer.
  void press(glm::vec2 world);
  void moveTo(glm::vec2 world);
  void release();
  // Presses on NAME's centre and moves onto `to`.
  void dragTo(const std::string& name, glm::vec2 to);

  // The scene.
  eng::GameObject& obj(const std::string& name);  // an active object, or a failure
  template <class T>
  bool has(const std::string& name) {
    return obj(name).getComponent<T>() != nullptr;
  }
  eng::GameObject& make(const std::string& name, eng::GameObject* parent = nullptr, glm::vec3 at = {});
  eng::GameObject& spriteObj(const std::string& name, eng::GameObject* parent = nullptr, glm::vec3 at = {});

  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::Interaction> interaction;
};

}  // namespace testing_support
