// The scene a running one leads to is prepared once, a second after it loaded,
// and again after each later load.
#include "game/frame/scene_ahead.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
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

}  // namespace
