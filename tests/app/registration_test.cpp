#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/scene_file/scene_file.h"
#include "game/register_game.h"

namespace {

// What the app registers: the engine's components and the game's, each
// folder's through the one game entry point.
TEST(Registration, TheGameEntryPointCoversEveryFolder) {
  eng::registerBuiltinComponents();
  game::registerGame();
  const auto& r = eng::ComponentRegistry::get();
  for (const char* type : {"Sprite", "AudioSource", "BoxCollider",                 // engine
                           "TapButton", "TweenHelper", "Drag", "CollisionScript",  // frame
                           "MobAdsNetwork", "AdsCallingScript",                    // ads
                           "MainMenu", "Sel"})                                     // menus
    EXPECT_NE(r.find(type), nullptr) << type;
}

}  // namespace
