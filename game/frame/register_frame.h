#pragma once
namespace game {
// Registers the frame's components (tap button, sound, effects, tween helper,
// drag and drop target) for scene files, and joins the frame's sound cues to
// the sound manager.
void registerFrame();
}  // namespace game
