// The back key in every production scene, as the home button: it asks the
// leave question, a second press answers "no" (the child stays where they
// were) and "yes" still goes home. Each scene runs from a state a road leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

struct SceneCase {
  int scene;
  const char* state;  // under tests/e2e/state/, or empty
};

const SceneCase kScenes[] = {
    {2, "lab_lipstick.json"},    {3, "colour_lipstick.json"},     {4, "fridge_lipstick.json"},
    {5, "fridge_lipstick.json"}, {6, "bottling_wide_first.json"}, {7, "nail_polish_shop.json"},
    {8, "five_items.json"},
};

std::string script(int scene) {
  const std::string n = std::to_string(scene);
  // Started on its own a scene shows no interstitial (back_key_ad.play has that).
  return "wait-ready \"homeButton\" timeout 8\n"
         "key back\n"
         "wait-active \"leaveQuestion\" timeout 1\n"
         "key back\n"
         "wait 0.1\n"
         "expect-inactive \"leaveQuestion\"\n"
         "expect-scene " +
         n +
         "\n"
         "wait-ready \"homeButton\" timeout 2\n"
         "key back\n"
         "wait-active \"leaveQuestion\" timeout 1\n"
         "tap \"leaveYes\"\n"
         "wait-scene 0 timeout 3\n";
}

TEST(BackKey, InEveryProductionSceneAsksTheLeaveQuestionAndASecondPressSaysNo) {
  const fs::path dir = fs::temp_directory_path() / ("cw_back_key_" + std::to_string(::getpid()));
  for (const SceneCase& c : kScenes) {
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    std::ofstream(dir / "back.play") << script(c.scene);
    std::vector<std::string> errors;
    const int id = eng::Log::get().addListener([&](const std::string& l) {
      if (l.rfind("error: ", 0) == 0) errors.push_back(l);
    });
    app::Options o;
    o.headless = true;
    o.scene = c.scene;
    o.stateFile = (fs::path(CW_SOURCE_DIR) / "tests/e2e/state" / c.state).string();
    o.script = (dir / "back.play").string();
    o.prefsDir = (dir / "prefs").string();
    o.maxSeconds = 60;
    const int status = app::runGame(o);
    eng::Log::get().removeListener(id);
    EXPECT_EQ(status, 0);
    for (const std::string& e : errors) ADD_FAILURE() << e;
  }
  fs::remove_all(dir);
}

}  // namespace
