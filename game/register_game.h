#pragma once
namespace game {
// The one registration of the game: every folder's components for scene
// files, and the joins between folders. The engine's own components are
// registered by eng::registerBuiltinComponents.
void registerGame();
}  // namespace game
