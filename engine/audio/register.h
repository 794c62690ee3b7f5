#pragma once
namespace eng {
// Registers the audio module's components for scene files.
void registerAudioComponents();
}  // namespace eng
