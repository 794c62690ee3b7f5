/*
 * Keeps the process-wide audio backend and clip folder, finds clip files on disk and works out
 * their length from the raw bytes. The silent recorder builds on that: a play looks up the file,
 * turns its length into an end time on the recorder's own clock, and notes a start event. Only
 * advance() moves that clock and drops one-shots that have run out.
 */
#include "engine/audio/audio_backend.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace eng {

namespace {
std::unique_ptr<AudioBackend>& backend() {
  static std::unique_ptr<AudioBackend> b = std::make_unique<RecordingAudio>();
  return b;
}
std::string& folder() {
  static std::string f = "assets/audio";
  return f;
}

// The top byte is widened before the shift, because 24 places would push a promoted int into its
// sign bit.
std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint64_t le64(const unsigned char* p) { return le32(p) | (std::uint64_t(le32(p + 4)) << 32); }
}  // namespace

AudioBackend& audio() { return *backend(); }
void setAudioBackend(std::unique_ptr<AudioBackend> b) {
  // Null puts a fresh recorder in place. The old backend is destroyed here, so a reference taken
  // from audio() must not be kept across this call.
  backend() = b ? std::move(b) : std::make_unique<RecordingAudio>();
}
void setAudioFolder(std::string dir) { folder() = std::move(dir); }
const std::string& audioFolder() { return folder(); }

std::string clipFile(const std::string& clip) {
  if (clip.empty()) return {};
  for (const char* ext : {".ogg", ".wav"}) {
    std::string f = folder() + "/" + clip + ext;
    if (std::ifstream(f).good()) return f;
  }
  return {};
}

double clipLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return 0;
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() >= 44 && std::memcmp(d.data(), "RIFF", 4) == 0) {
    // Walk the chunks for "fmt " (byte rate) and "data" (size).
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= d.size();) {
      const std::uint32_t len = le32(&d[at + 4]);
      if (std::memcmp(&d[at], "fmt ", 4) == 0 && at + 16 <= d.size()) byteRate = le32(&d[at + 16]);
      // Length is data bytes over bytes per second: 88200 bytes at 176400 give 0.5. A data chunk
      // met before any fmt chunk gives 0.
      if (std::memcmp(&d[at], "data", 4) == 0) return byteRate ? double(len) / byteRate : 0;
      // Chunk bodies are padded to an even length, so a 5-byte body moves on by 8 + 5 + 1 = 14.
      at += 8 + len + (len & 1);
    }
    return 0;
  }
  // Ogg Vorbis: the sample rate is in the identification header, the length
  // is the granule position of the last page.
  const unsigned char id[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  auto hdr = std::search(d.begin(), d.end(), std::begin(id), std::end(id));
  if (hdr == d.end() || d.end() - hdr < 16) return 0;
  // The rate sits 12 bytes in: 7 for the marker, 4 for the version, 1 for the channel count.
  const std::uint32_t rate = le32(&*(hdr + 12));
  if (rate == 0) return 0;
  // Searching backwards makes the first match the last page; 27 bytes is the smallest page header.
  for (std::size_t at = d.size() >= 27 ? d.size() - 27 : 0;; --at) {
    if (std::memcmp(&d[at], "OggS", 4) == 0) return double(le64(&d[at + 6])) / rate;
    if (at == 0) break;
  }
  return 0;
}

// ---- recording -------------------------------------------------------------

bool RecordingAudio::hasClip(const std::string& clip) {
  if (!clipFile(clip).empty()) return true;
  if (std::find(missingLogged_.begin(), missingLogged_.end(), clip) == missingLogged_.end()) {
    missingLogged_.push_back(clip);
    logError("audio clip \"" + clip + "\" not found in " + folder());
  }
  return false;
}

Voice RecordingAudio::play(const std::string& clip, bool loop, float volume, const std::string& source) {
  if (!hasClip(clip)) return {};
  const double len = clipLength(clipFile(clip));
  // An unknown length counts as one second, so the one-shot still ends.
  Playing p{next_++, clip, source, loop, now_ + (len > 0 ? len : 1.0)};
  playing_.push_back(p);
  events_.push_back({Event::Start, clip, source, loop, now_});
  logInfo("audio: start \"" + clip + "\"" + (loop ? " loop" : "") + " on \"" + source + "\"");
  return {p.id};
}

void RecordingAudio::stop(Voice v) {
  auto it = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.id == v.id; });
  // A one-shot that already ran out, or an empty voice, leaves no Stop event.
  if (it == playing_.end()) return;
  events_.push_back({Event::Stop, it->clip, it->source, it->loop, now_});
  logInfo("audio: stop \"" + it->clip + "\" on \"" + it->source + "\"");
  playing_.erase(it);
}

bool RecordingAudio::playing(Voice v) const {
  return std::any_of(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.id == v.id; });
}

void RecordingAudio::advance(double dt) {
  // While paused the clock stands still, so one-shots keep their remaining time.
  if (paused_) return;
  now_ += dt;
  std::erase_if(playing_, [&](const Playing& p) { return !p.loop && p.endsAt <= now_; });
}

std::vector<std::string> RecordingAudio::started() const {
  std::vector<std::string> out;
  for (const auto& e : events_)
    if (e.kind == Event::Start) out.push_back(e.clip);
  return out;
}

int RecordingAudio::count(Event::Kind kind, const std::string& clip) const {
  int n = 0;
  for (const auto& e : events_) n += e.kind == kind && e.clip == clip;
  return n;
}

std::vector<std::string> RecordingAudio::sounding() const {
  std::vector<std::string> out;
  for (auto& p : playing_) out.push_back(p.clip);
  return out;
}

}  // namespace eng
