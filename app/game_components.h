#pragma once
namespace app {
// Registers every component of the engine and the game for scene files.
void registerAllComponents();
}  // namespace app
