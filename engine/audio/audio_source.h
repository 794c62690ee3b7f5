#pragma once
// An audio source on an object: its clip, once or looping, started each time it is
// enabled (and on load) when playOnAwake is set. play() restarts the clip; playOneShot() sounds a
// clip over whatever the source (or anything else) is playing, without
// touching the source's own clip. A source goes quiet when it is disabled or
// destroyed, so music whose object survives scene loads keeps playing.
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"

namespace eng {

class AudioSource : public Behaviour<AudioSource> {
 public:
  static constexpr std::string_view kTypeName = "AudioSource";
  static void describe(ClassBuilder<AudioSource>& b) {
    b.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("volume", &AudioSource::volume)
        .message("Play", &AudioSource::play)
        .message("Stop", &AudioSource::stop)
        .message("PlayOneShot", &AudioSource::playOneShot);
  }

  std::string clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1.0f;

  void play();
  void stop();
  bool isPlaying() const;
  void playOneShot(const std::string& clip);

  void onEnable() override;
  void onDisable() override;

 private:
  Voice voice_;
  std::vector<Voice> oneShots_;
};

class Engine;
// Frame step 6: the audio backend's clock on real time. Returns the hook id.
int installAudio(Engine& engine);

}  // namespace eng
