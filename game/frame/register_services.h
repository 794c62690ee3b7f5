#pragma once
namespace game {
// Registers the shared services' components (tap button, sound, effects) for
// scene files.
void registerFrameServices();
}  // namespace game
