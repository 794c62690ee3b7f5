#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/scene_file/scene_file.h"
#include "game/frame/collision_script.h"
#include "game/register_game.h"
#include "game/scenes/production/s1_lipstick.h"

namespace {

// What the app registers: the engine's components and the game's, each
// folder's through the one game entry point, and the belt's mold list.
TEST(Registration, TheGameEntryPointCoversEveryFolder) {
  CollisionScript::moldNumber = nullptr;
  eng::registerBuiltinComponents();
  game::registerGame();
  const auto& r = eng::ComponentRegistry::get();
  for (const char* type : {"Sprite", "AudioSource", "BoxCollider",                 // engine
                           "TapButton", "TweenHelper", "Drag", "CollisionScript",  // frame
                           "MobAdsNetwork", "AdsCallingScript",                    // ads
                           "MainMenu", "Sel"})                                     // menus
    EXPECT_NE(r.find(type), nullptr) << type;
  EXPECT_EQ(CollisionScript::moldNumber, &s1_Lipstick::moldNumber);
}

}  // namespace
