#pragma once
// The one harness of the code-built test scenes: a game world (a headless
// engine with the game's components and the modules a scene needs), a
// pointer driver in world units under the main camera, and a scene builder.
// A scene fixture derives from it, builds its objects with make() and drives
// them with press/moveTo/release; every call of the driver runs one frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/interaction.h"
#include "engine/platform/prefs.h"
#include "engine/start/start_modules.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_audio.h"

class SoundManager;

namespace testing_support {

class SceneTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;

  // The world: a 1200 x 800 screen, fresh input and app services, the
  // engine's and the game's components, then the modules of `config`; the
  // log, the recorded audio and the recorded loads start empty.
  void startWorld(const eng::Config& config);
  // Modules without ads, scenes or drawing: tweens, input, animations, audio.
  static eng::Config codeBuiltScene();
  // Every module a scene file needs, with the game's assets.
  static eng::Config sceneFiles();
  // Ends the world and resets the process-wide engine state.
  void stopWorld();
  // Loads assets/scenes/FILE into the world, or fails the test.
  void loadFile(const std::string& file);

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

  // Saved progress in a fresh folder of its own, dropped with it.
  void usePrefsFolder(const std::string& stem);
  void dropPrefsFolder();
  // A build list of nine stand-in scenes whose loads are only recorded in
  // `loaded` (the scene is unloaded); `then` may build the next one.
  void recordLoads(std::function<void(int index)> then = {});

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
  eng::GameObject& spriteObj(const std::string& name, eng::GameObject* parent = nullptr, glm::vec3 at = {},
                             float alpha = 1);
  eng::GameObject& particles(const std::string& name, eng::GameObject* parent = nullptr);
  // "Main Camera" at (0, 0, -10); aspect 0 keeps the camera's own.
  eng::GameObject& mainCamera(float aspect = 0);
  // "SoundManager" with its two audio sources; the caller names the clips.
  SoundManager& soundManager();
  // The same with the clips most scenes play: whistle, other, one cheer-up.
  SoundManager& usualSounds();
  // The conveyor: "Lines" (an animator, off) and "gears" with two gears.
  void conveyor();
  // The release message of NAME's tap button, as the button sends it.
  void tap(const std::string& name);
  bool tapEnabled(const std::string& name);

  // The log: error lines (missing art left out), and lines exactly TEXT.
  std::vector<std::string> errors() const;
  std::size_t lines(const std::string& text) const;

  testing_support::RecordedAudio audio;
  testing_support::LogCapture log;
  std::filesystem::path prefsDir;
  std::unique_ptr<eng::Prefs> prefs;
  std::vector<int> loaded;

  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::Interaction> interaction;
  std::unique_ptr<eng::RenderSystem> render;  // with a config that draws
};

}  // namespace testing_support
