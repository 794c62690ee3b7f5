#pragma once
// Loads one of the game's scene files into a live engine the way the game
// runs it (tweens, ads, animations, input), with in-memory prefs, so tests can
// look at every object of the file (inactive ones too) and drive frames.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/input/interaction.h"
#include "engine/platform/prefs.h"
#include "tests/support/recorded_audio.h"
#include "tests/support/scene_test.h"

namespace menus_test {

class MenuScene : public testing_support::SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads assets/scenes/FILE and indexes its objects by name.
  void load(const std::string& file);
  // Indexes the objects of the scene loaded otherwise (through the build list).
  void indexScene();
  // Every object of the scene by name, active or not; fails the test if none.
  eng::GameObject& obj(const std::string& name);
  bool has(const std::string& name) const { return byName_.count(name) > 0; }
  const std::map<std::string, eng::GameObject*>& objects() const { return byName_; }

  // The back key down for one frame, then up.
  void pressBack();
  // The release message of the tap button on NAME, sent as the button would.
  // A mouse tap at the active object NAME's position, through the pointer
  // router as a child's tap goes (down two frames, up, then 0.2 s).
  void pointerTap(const std::string& name);

  eng::Prefs prefs;

 private:
  void index(eng::GameObject& o);
  std::map<std::string, eng::GameObject*> byName_;
};

}  // namespace menus_test
