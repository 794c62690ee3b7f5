#pragma once
// The parent corner's sound switches: music and sound effects, each on unless
// a parent switched it off. Saved in the prefs under a prefix of their own,
// which none of the game's keys uses. Read at every sound, so a switch counts
// from the next sound on: SoundManager and SoundController play no effect or
// loop while effects are off, tap buttons make no click, and BgSoundController
// holds the music while it is off.
#include <string_view>

namespace game {

inline constexpr std::string_view kParentKeyPrefix = "parentCorner.";
inline constexpr std::string_view kMusicKey = "parentCorner.music";
inline constexpr std::string_view kEffectsKey = "parentCorner.effects";

bool musicOn();
bool effectsOn();
void setMusicOn(bool on);
void setEffectsOn(bool on);

}  // namespace game
