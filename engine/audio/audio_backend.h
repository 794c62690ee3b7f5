#pragma once
// Where sounds go. Clips are names of files under the audio folder
// ("whistle" -> <audio folder>/whistle.ogg, or .wav). Every play returns a
// voice that can be stopped and asked whether it still sounds.
//
// MixerAudio plays through SDL_mixer. RecordingAudio plays nothing: it keeps a
// list of what started and stopped (and logs it), and treats a one-shot as
// sounding for the clip's length, so headless runs and tests see the same
// "is playing" answers a player would hear.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct Voice {
  std::uint64_t id = 0;  // 0: none
  explicit operator bool() const { return id != 0; }
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // source names the object that plays it (for the record and the log).
  virtual Voice play(const std::string& clip, bool loop, float volume, const std::string& source) = 0;
  virtual void stop(Voice v) = 0;
  virtual bool playing(Voice v) const = 0;
  // The app went to the background or came back.
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  // Real seconds passed (the recording backend's clock).
  virtual void advance(double realDt) {}
  // False when the clip has no file (logged once per clip).
  virtual bool hasClip(const std::string& clip) = 0;
};

// The backend in use (a RecordingAudio until one is set).
AudioBackend& audio();
void setAudioBackend(std::unique_ptr<AudioBackend> b);
// The folder clips are read from.
void setAudioFolder(std::string dir);
const std::string& audioFolder();
// The clip's file, or "" when there is none.
std::string clipFile(const std::string& clip);
// Length of an OGG Vorbis or WAV file in seconds; 0 when unknown.
double clipLength(const std::string& file);

class RecordingAudio : public AudioBackend {
 public:
  struct Event {
    enum Kind { Start, Stop } kind;
    std::string clip;
    std::string source;
    bool loop;
    double at;  // real seconds since the backend was made
  };
  Voice play(const std::string& clip, bool loop, float volume, const std::string& source) override;
  void stop(Voice v) override;
  bool playing(Voice v) const override;
  void pauseAll() override { paused_ = true; }
  void resumeAll() override { paused_ = false; }
  void advance(double realDt) override;
  bool hasClip(const std::string& clip) override;

  const std::vector<Event>& events() const { return events_; }
  // Clips sounding now, in the order they started.
  std::vector<std::string> sounding() const;
  // Every clip started so far, in order; how often one clip started or stopped.
  std::vector<std::string> started() const;
  int count(Event::Kind kind, const std::string& clip) const;
  void clearEvents() { events_.clear(); }

 private:
  struct Playing {
    std::uint64_t id;
    std::string clip, source;
    bool loop;
    double endsAt;  // one-shots
  };
  std::vector<Playing> playing_;
  std::vector<Event> events_;
  std::vector<std::string> missingLogged_;
  double now_ = 0;
  bool paused_ = false;
  std::uint64_t next_ = 1;
};

// Opens the sound device; nullptr (with the reason) when there is none.
std::unique_ptr<AudioBackend> openMixerAudio(std::string& error);

}  // namespace eng
