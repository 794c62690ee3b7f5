/*
 * Drives one restartable voice and a list of overlapping one-shots through audio(); disabling
 * silences both, and an engine hook moves the backend's clock.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace eng {

void AudioSource::play() {
  if (voice_) audio().stop(voice_);
  // Cleared first, so an empty clip name leaves no stale voice behind.
  voice_ = {};
  if (!clip.empty()) voice_ = audio().play(clip, loop, volume, gameObject().name());
}

void AudioSource::stop() {
  if (voice_) audio().stop(voice_);
  voice_ = {};
}

bool AudioSource::isPlaying() const { return voice_ && audio().playing(voice_); }

void AudioSource::playOneShot(const std::string& c) {
  // Finished voices are dropped on each call, so the list does not grow with every one-shot ever
  // played.
  std::erase_if(oneShots_, [](Voice v) { return !audio().playing(v); });
  if (Voice v = audio().play(c, false, volume, gameObject().name())) oneShots_.push_back(v);
}

void AudioSource::onEnable() {
  // Like a player would expect: a source switched back on starts again.
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
  for (Voice v : oneShots_) audio().stop(v);
  oneShots_.clear();
}

int installAudio(Engine& engine) {
  return engine.addHook(Phase::Advance, [&engine] { audio().advance(engine.time().unscaledDeltaTime); });
}

}  // namespace eng
