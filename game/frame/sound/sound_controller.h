#pragma once
// Starts and stops the audio source of a scene object found by name. Not a
// component: one shared utility, made on first use.
#include <string>

class SoundController {
 public:
  static SoundController* inst;
  static SoundController& get();

  // Plays the source of the object named SName unless it is already playing.
  void SoundPlaying(const std::string& SName);
  // Stops it if it is playing.
  void SoundStop(const std::string& SName);
};
