/*
 * Collects one record per frame and turns the list into a JSON report on speed. json() walks the
 * records once in order, comparing each with the one before to find presses, scene loads and gaps,
 * so add() must be called in the order the frames ran. The flags it sets for frames inside a scene
 * switch keep those frames out of the medians and are handed on to slowFrames(). Times in the
 * report count from the start of the first frame.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>

namespace app {

namespace {
double seconds(FrameStats::Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::string num(double v, int decimals = 2) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", decimals, v);
  return b;
}

// The value below which q of the sorted values lie.
double quantile(std::vector<double> v, double q) {
  // A scene whose frames all fell into switches or screenshots has no samples and reports 0.
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // The index is q times the count, rounded down, and clamped because q = 1 would point one past
  // the end. With 4 values, 0.5 takes the third smallest and 1 the largest.
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}
}  // namespace

// Only differences between two readings mean anything here. As the threads are summed, a share
// worked out from them can pass 100 percent when several cores are busy.
double FrameStats::processCpu() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void FrameStats::add(const Frame& f) { frames_.push_back(f); }

// `start` has to be a copy taken at the frame's start. A reference to the live counters would make
// every difference 0.
eng::FrameWork FrameStats::workSince(const eng::FrameWork& start) {
  eng::FrameWork& now = eng::FrameWork::get();
  eng::FrameWork d;
  d.textures = now.textures - start.textures;
  d.textureSeconds = now.textureSeconds - start.textureSeconds;
  d.madeHere = now.madeHere - start.madeHere;
  d.madeHereSeconds = now.madeHereSeconds - start.madeHereSeconds;
  d.looked = now.looked - start.looked;
  d.lookSeconds = now.lookSeconds - start.lookSeconds;
  d.leftOut = now.leftOut - start.leftOut;
  d.shots = now.shots - start.shots;
  // The names are handed over, not subtracted. A moved-from object may still hold something, so it
  // is cleared for the next frame to start with none.
  d.names = std::move(now.names);
  now.names.clear();
  return d;
}

std::string FrameStats::json() const {
  struct Scene {
    std::vector<double> work, update, draw, present;
    int over = 0;
    double cpu = 0, wall = 0;
  };
  // A time of -1 means the event was not seen, and the report then prints -1 for the spans that
  // need it.
  struct Switch {
    int from, to;
    double at, tap = -1, release = -1, firstFrame = -1, whole = -1, longestGap = 0;
  };
  struct Stage {
    int scene;
    double start, wall, cpu;
    int frames, presented;
  };
  std::map<int, Scene> scenes;
  std::vector<Switch> switches;
  std::vector<Stage> stages;
  // Everything below, slowFrames() included, reads the first frame, so an empty run ends here.
  if (frames_.empty()) return "{}\n";
  const Clock::time_point t0 = frames_.front().start;
  auto at = [&](Clock::time_point t) { return seconds(t - t0); };
  double lastPress = -1, lastRelease = -1;
  int shots = 0;
  std::vector<char> inSwitchAt(frames_.size(), 0);
  int open = -1;            // the switch under way (until its first frame)
  bool awaitFirst = false;  // the scene was loaded, its first frame not shown yet
  int awaitWhole = -1;      // the switch whose first frame with every picture is still to come
  Stage stage{frames_.front().scene, 0, 0, 0, 0, 0};
  double stageCpu0 = frames_.front().cpu, stageWall0 = 0;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    const Frame& f = frames_[i];
    const Frame* prev = i ? &frames_[i - 1] : nullptr;
    const double start = at(f.start), end = at(f.end);
    const double work = seconds(f.end - f.start);
    // `loads` counts the loads before a frame, so a change from the previous record marks the
    // first frame of the newly loaded scene.
    const bool loaded = prev && f.loads != prev->loads;
    // A new stage at each press and each scene's first frame.
    if (prev && (f.press || loaded)) {
      // The old stage closes at the end of the previous frame, the last moment its CPU time was
      // read. The sleep before this frame therefore counts towards the new stage.
      stage.wall = at(prev->end) - stageWall0;
      stage.cpu = prev->cpu - stageCpu0;
      stages.push_back(stage);
      stage = {f.scene, start, 0, 0, 0, 0};
      stageWall0 = at(prev->end);
      stageCpu0 = prev->cpu;
    }
    ++stage.frames;
    stage.presented += f.presented;
    if (f.press) lastPress = start;
    if (f.release) lastRelease = start;
    // Only one switch is open at a time, so the frames that wait for the same load do not start
    // another. A load without an earlier request opens one too, hence `open` is valid whenever
    // awaitFirst is set.
    if (open < 0 && (f.pending || loaded)) {
      Switch s{f.scene, -1, start};
      // A press counts as the cause only if it came less than 5 s earlier: pressed at 10.0 and
      // asked for at 10.3 it does, asked for at 16.0 it does not. A press in this same frame is
      // already noted above.
      if (lastPress >= 0 && start - lastPress < 5) s.tap = lastPress;
      // A release older than the tap belongs to an earlier press and is left out.
      if (s.tap >= 0 && lastRelease >= s.tap) s.release = lastRelease;
      switches.push_back(s);
      open = static_cast<int>(switches.size()) - 1;
    }
    if (loaded) awaitFirst = true;
    // Taken before the switch can close below, so the frame that first shows the new scene still
    // counts as part of it.
    const bool inSwitch = open >= 0;
    inSwitchAt[i] = inSwitch;
    if (open >= 0 && prev) {
      Switch& s = switches[open];
      const double from = s.tap >= 0 ? s.tap : s.at;
      // The gap runs from the end of one frame to the end of the next, sleep included: ends at
      // 2.000 and 2.130 s give 130 ms.
      if (at(prev->end) >= from && !f.work.shots) s.longestGap = std::max(s.longestGap, end - at(prev->end));
    }
    // Once another load or switch begins, a complete picture would no longer belong to the old
    // one, whose `whole` stays -1. An index here was set in an earlier frame, so i is at least 1.
    if (awaitWhole >= 0 && (f.loads != frames_[i - 1].loads || open >= 0)) awaitWhole = -1;  // another switch
    if (awaitWhole >= 0 && f.presented && f.work.leftOut == 0) {
      switches[awaitWhole].whole = end;
      awaitWhole = -1;
    }
    // Frames that ran after the load but showed nothing new are passed over, since the wait ends
    // only when a picture appears.
    if (awaitFirst && f.presented) {
      Switch& s = switches[open];
      s.to = f.scene;
      s.firstFrame = end;
      if (f.work.leftOut == 0)
        s.whole = end;
      else
        awaitWhole = open;
      awaitFirst = false;
      open = -1;
    }
    Scene& sc = scenes[f.scene];
    // Added before the skip below, so the CPU share covers switch and screenshot frames too, while
    // the medians do not.
    if (prev) sc.wall += end - at(prev->end), sc.cpu += f.cpu - prev->cpu;
    // A script's screenshot (drawn again, read back, encoded) is not the game's.
    shots += f.work.shots > 0;
    if (inSwitch || f.work.shots) continue;
    sc.work.push_back(work * 1e3);
    sc.draw.push_back(f.drawSeconds * 1e3);
    sc.present.push_back(f.presentSeconds * 1e3);
    // Update is whatever drawing and presenting leave: 10 ms of work with 4 drawn and 1 presented
    // gives 5.
    sc.update.push_back((work - f.drawSeconds - f.presentSeconds) * 1e3);
    sc.over += work > 1.0 / 60;
  }
  // The last stage has no following press or load to close it.
  stage.wall = at(frames_.back().end) - stageWall0;
  stage.cpu = frames_.back().cpu - stageCpu0;
  stages.push_back(stage);

  std::string o = "{\n  \"renderer\": \"" + path_ + "\",\n  \"frames\": " + std::to_string(frames_.size()) +
                  ",\n  \"seconds\": " + num(at(frames_.back().end)) +
                  ",\n  \"screenshot_frames\": " + std::to_string(shots) + ",\n  \"scenes\": [";
  bool first = true;
  for (const auto& [id, s] : scenes) {
    o += std::string(first ? "" : ",") + "\n    {\"scene\": " + std::to_string(id) +
         ", \"frames\": " + std::to_string(s.work.size()) + ", \"median_ms\": " + num(quantile(s.work, 0.5)) +
         ", \"p99_ms\": " + num(quantile(s.work, 0.99)) + ", \"worst_ms\": " + num(quantile(s.work, 1)) +
         ", \"over_16_7ms\": " + std::to_string(s.over) + ", \"update_median_ms\": " + num(quantile(s.update, 0.5)) +
         ", \"draw_median_ms\": " + num(quantile(s.draw, 0.5)) + ", \"draw_p99_ms\": " + num(quantile(s.draw, 0.99)) +
         ", \"present_median_ms\": " + num(quantile(s.present, 0.5)) +
         ", \"cpu_percent\": " + num(s.wall > 0 ? s.cpu / s.wall * 100 : 0, 1) + "}";
    first = false;
  }
  o += "\n  ],\n  \"switches\": [";
  first = true;
  for (const Switch& s : switches) {
    // Without a tap, the time of the request stands in as the starting point.
    const double from = s.tap >= 0 ? s.tap : s.at;
    o += std::string(first ? "" : ",") + "\n    {\"from\": " + std::to_string(s.from) +
         ", \"to\": " + std::to_string(s.to) + ", \"at_s\": " + num(s.at) +
         ", \"tapped\": " + (s.tap >= 0 ? "true" : "false") +
         ", \"tap_to_first_frame_ms\": " + num(s.firstFrame >= 0 ? (s.firstFrame - from) * 1e3 : -1, 1) +
         ", \"release_to_first_frame_ms\": " +
         num(s.firstFrame >= 0 && s.release >= 0 ? (s.firstFrame - s.release) * 1e3 : -1, 1) +
         ", \"request_to_first_frame_ms\": " + num(s.firstFrame >= 0 ? (s.firstFrame - s.at) * 1e3 : -1, 1) +
         ", \"release_to_whole_frame_ms\": " +
         num(s.whole >= 0 && s.release >= 0 ? (s.whole - s.release) * 1e3 : -1, 1) +
         ", \"longest_gap_ms\": " + num(s.longestGap * 1e3, 1) + "}";
    first = false;
  }
  o += "\n  ],\n  \"stages\": [";
  first = true;
  for (const Stage& s : stages) {
    o += std::string(first ? "" : ",") + "\n    {\"scene\": " + std::to_string(s.scene) +
         ", \"start_s\": " + num(s.start) + ", \"seconds\": " + num(s.wall) +
         ", \"frames\": " + std::to_string(s.frames) + ", \"presented\": " + std::to_string(s.presented) +
         ", \"cpu_percent\": " + num(s.wall > 0 ? s.cpu / s.wall * 100 : 0, 1) + "}";
    first = false;
  }
  o += "\n  ],\n  \"slow_frames\": [" + slowFrames(inSwitchAt) + "\n  ]\n}\n";
  return o;
}

// Needs at least one frame, and one flag in `inSwitch` for each.
std::string FrameStats::slowFrames(const std::vector<char>& inSwitch) const {
  constexpr std::size_t kListed = 200;
  std::vector<std::size_t> slow;
  for (std::size_t i = 0; i < frames_.size(); ++i)
    if (seconds(frames_[i].end - frames_[i].start) > 1.0 / 60 && !frames_[i].work.shots) slow.push_back(i);
  auto work = [&](std::size_t i) { return frames_[i].end - frames_[i].start; };
  if (slow.size() > kListed) {
    // Picks the longest frames, then the second sort puts their indices back into the order they
    // ran. Of 500 slow frames the 200 longest are listed, by time.
    std::partial_sort(slow.begin(), slow.begin() + kListed, slow.end(),
                      [&](std::size_t a, std::size_t b) { return work(a) > work(b); });
    slow.resize(kListed);
    std::sort(slow.begin(), slow.end());
  }
  std::string o;
  const Clock::time_point t0 = frames_.front().start;
  for (std::size_t i : slow) {
    const Frame& f = frames_[i];
    std::string names;
    // A quote or backslash would break the JSON string, so each becomes a space.
    for (char c : f.work.names) names += c == '"' || c == '\\' ? ' ' : c;
    o += std::string(o.empty() ? "" : ",") + "\n    {\"at_s\": " + num(seconds(f.start - t0), 3) +
         ", \"scene\": " + std::to_string(f.scene) + ", \"in_switch\": " + (inSwitch[i] ? "true" : "false") +
         ", \"ms\": " + num(seconds(work(i)) * 1e3, 1) + ", \"draw_ms\": " + num(f.drawSeconds * 1e3, 1) +
         ", \"present_ms\": " + num(f.presentSeconds * 1e3, 1) + ", \"load_ms\": " + num(f.loadSeconds * 1e3, 1) +
         ", \"textures\": " + std::to_string(f.work.textures) +
         ", \"textures_ms\": " + num(f.work.textureSeconds * 1e3, 1) +
         ", \"made_here\": " + std::to_string(f.work.madeHere) +
         ", \"made_here_ms\": " + num(f.work.madeHereSeconds * 1e3, 1) +
         ", \"read\": " + std::to_string(f.work.looked) + ", \"read_ms\": " + num(f.work.lookSeconds * 1e3, 1) +
         ", \"left_out\": " + std::to_string(f.work.leftOut) + ", \"what\": \"" + names + "\"}";
  }
  return o;
}

// Replaces an existing file. If it cannot be opened, the output goes nowhere and the result is
// false.
bool FrameStats::write(const std::string& file) const {
  std::ofstream out(file);
  out << json();
  return static_cast<bool>(out);
}

}  // namespace app
