// SDL_mixer backend: every voice is a channel; a channel's serial tells
// whether it still plays the voice that was handed out (channels are reused).
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace eng {

namespace {

class MixerAudio : public AudioBackend {
 public:
  // Channels are halted before the chunks are freed, since a playing channel still reads its
  // chunk's samples. Clips that failed to load sit in the map as null and are skipped.
  ~MixerAudio() override {
    Mix_HaltChannel(-1);
    for (auto& [k, c] : chunks_)
      if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool hasClip(const std::string& clip) override { return chunk(clip) != nullptr; }

  Voice play(const std::string& clip, bool loop, float volume, const std::string&) override {
    Mix_Chunk* c = chunk(clip);
    if (!c) return {};
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    // The doubling goes 32, 64, 128, 256 and ends there, because a voice id keeps its channel in 8
    // bits.
    if (ch < 0 && serials_.size() < 256) {
      // Every channel busy: make more rather than drop the sound.
      Mix_AllocateChannels(static_cast<int>(serials_.size()) * 2);
      serials_.resize(serials_.size() * 2, 0);
      ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    if (ch < 0) return {};
    Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME));
    if (static_cast<std::size_t>(ch) >= serials_.size()) serials_.resize(ch + 1, 0);
    // The channel sits in the low byte and the counter above it: the first voice on channel 3 gets
    // (1 << 8) | 3 = 259. The counter starts at 1, so an id doesn't come out as 0, which means no
    // voice.
    const std::uint64_t id = (next_++ << 8) | static_cast<std::uint64_t>(ch);
    serials_[ch] = id;
    return {id};
  }

  void stop(Voice v) override {
    const int ch = channelOf(v);
    if (ch >= 0) Mix_HaltChannel(ch);
  }
  bool playing(Voice v) const override {
    const int ch = channelOf(v);
    return ch >= 0 && Mix_Playing(ch);
  }
  void pauseAll() override { Mix_Pause(-1); }
  void resumeAll() override { Mix_Resume(-1); }

  std::vector<std::uint64_t> serials_ = std::vector<std::uint64_t>(32, 0);

 private:
  // Once a channel has been given to another sound, the older voice no longer matches the stored
  // serial and yields -1, so stopping it can't cut off the newer sound.
  int channelOf(Voice v) const {
    if (!v) return -1;
    const int ch = static_cast<int>(v.id & 0xff);
    return ch < static_cast<int>(serials_.size()) && serials_[ch] == v.id ? ch : -1;
  }
  Mix_Chunk* chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    const std::string f = clipFile(clip);
    Mix_Chunk* c = f.empty() ? nullptr : Mix_LoadWAV(f.c_str());
    if (!c)
      logError("audio clip \"" + clip + "\" not found in " + audioFolder() +
               (f.empty() ? "" : std::string(": ") + Mix_GetError()));
    // A failed load is stored too, as null, so the clip is logged once and its file isn't tried
    // again.
    chunks_[clip] = c;
    return c;
  }
  std::map<std::string, Mix_Chunk*> chunks_;
  std::uint64_t next_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> openMixerAudio(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto b = std::make_unique<MixerAudio>();
  // Needs the open device; it brings the mixer's channel count level with serials_.
  Mix_AllocateChannels(static_cast<int>(b->serials_.size()));
  return b;
}

}  // namespace eng
