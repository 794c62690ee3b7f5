// The scene a running one leads to is prepared once, a second after it loaded,
// and again after each later load.
#include "game/frame/scene_ahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"

namespace {

TEST(SceneAhead, TheFollowingSceneIsPreparedOnceASecondAfterEachLoad) {
  auto engine = std::make_unique<eng::Engine>();
  std::vector<std::string> list;
  for (int i = 0; i <= game::kSceneShelf; ++i) list.push_back("scene" + std::to_string(i));
  engine->scenes().setBuildList(list);
  engine->scenes().setLoader([](const std::string&, std::string&) { return true; });
  std::vector<std::string> prepared;
  engine->scenes().setPreparer([&](const std::string& path) { prepared.push_back(path); });
  game::prepareFollowingScenes(*engine);
  game::Order::get().product = game::kNailPolish;
  ASSERT_TRUE(engine->scenes().loadNow(game::kSceneMoldColoring));
  for (int i = 0; i < 30; ++i) engine->frame(1.0 / 60);
  EXPECT_TRUE(prepared.empty()) << "not before a second has passed";
  for (int i = 0; i < 90; ++i) engine->frame(1.0 / 60);
  EXPECT_EQ(prepared, std::vector<std::string>{"scene6"}) << "nail polish bottles after the colouring, once";
  engine->scenes().load(game::kSceneCheckout);
  for (int i = 0; i < 70; ++i) engine->frame(1.0 / 60);
  EXPECT_EQ(prepared, (std::vector<std::string>{"scene6", "scene0", "scene1"})) << "home and replay";
  game::Order::get().product = 0;
}

// The lab's product sets are inactive in its file and chosen at its start:
// the selection prepares those of the products it offers, and no other.
TEST(SceneAhead, TheSelectionPreparesTheLabSetsOfTheOpenProducts) {
  eng::Prefs prefs;  // in memory: lipstick and blush-on open, the rest locked
  eng::Prefs::setCurrent(&prefs);
  const std::vector<std::string> images =
      game::labProductImages(std::string(CW_SOURCE_DIR) + "/assets/scenes/2_mixing.json");
  eng::Prefs::setCurrent(nullptr);
  const auto has = [&](const std::string& path) {
    return std::find(images.begin(), images.end(), path) != images.end();
  };
  EXPECT_TRUE(has("backgrounds/bg1") && has("backgrounds/bg2"));
  EXPECT_FALSE(has("backgrounds/bg3") || has("backgrounds/bg4")) << "locked products cost nothing";
  EXPECT_TRUE(has("s1_Lipstick/Lab/lipstick/bowl_back")) << "the lipstick bowl, inactive in the file";
  for (const std::string& path : images) EXPECT_EQ(path.find("nail"), std::string::npos) << path;
}

}  // namespace
