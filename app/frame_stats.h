#pragma once
// What a window run's frames cost, as the child meets them (--frame-stats):
// per scene the median, 99th percentile and worst frame and the frames over
// 16.7 ms; per scene switch the time from the tap that asked for it to the
// new scene's first shown frame and the longest gap between two frames on
// the way; per stage (the time between two taps or scene loads) the
// process's CPU share. A frame's time is its work (events, update, drawing,
// presenting), not the sleep until the next one. The slowest frames are
// listed with what they spent their time on (a scene load, textures made,
// pictures made or read on the frame's thread, and which). Frames that wrote
// a script's screenshot are counted apart and left out of the rest.
#include <chrono>
#include <string>
#include <vector>

#include "engine/render/frame_work.h"

namespace app {

class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  struct Frame {
    Clock::time_point start, end;  // the frame's work
    double cpu = 0;                // process CPU seconds at its end
    int scene = -1;                // the scene it ran
    int loads = 0;                 // scene loads before it
    bool pending = false;          // a scene load is asked for
    bool press = false;            // a press went down in it
    bool release = false;          // a press ended in it (where a tap counts)
    bool presented = false;        // it showed a new picture
    double drawSeconds = 0, presentSeconds = 0;
    double loadSeconds = 0;  // a scene load at its end
    eng::FrameWork work;     // what the frame's thread made in it
  };
  // The picture work of a frame: the counters now less those at its start
  // (and the slow items' names, which are then cleared).
  static eng::FrameWork workSince(const eng::FrameWork& start);

  void setPath(std::string label) { path_ = std::move(label); }
  void add(const Frame& f);
  // The whole report as JSON.
  std::string json() const;
  bool write(const std::string& file) const;
  // Process CPU seconds so far (all threads).
  static double processCpu();

 private:
  std::string slowFrames(const std::vector<char>& inSwitch) const;
  std::string path_;
  std::vector<Frame> frames_;
};

}  // namespace app
