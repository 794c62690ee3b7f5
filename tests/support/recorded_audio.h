#pragma once
// Installs a recording audio backend with the game's clips for one test and
// takes it away again, so tests read what started and stopped.
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace testing_support {

class RecordedAudio {
 public:
  RecordedAudio() {
    eng::setAudioFolder(std::string(CW_SOURCE_DIR) + "/assets/audio");
    auto rec = std::make_unique<eng::RecordingAudio>();
    rec_ = rec.get();
    eng::setAudioBackend(std::move(rec));
  }
  ~RecordedAudio() { eng::setAudioBackend(nullptr); }
  RecordedAudio(const RecordedAudio&) = delete;
  RecordedAudio& operator=(const RecordedAudio&) = delete;

  eng::RecordingAudio* operator->() const { return rec_; }
  eng::RecordingAudio& operator*() const { return *rec_; }

 private:
  eng::RecordingAudio* rec_;
};

}  // namespace testing_support
