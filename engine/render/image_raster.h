#pragma once
// Making an image's pixels away from the frame: an SVG rasterised in bands
// of rows (each band its own small rasterisation of the same drawing, so the
// work can stop between two of them) or a PNG decoded whole. A job runs on a
// worker thread, or where there are no threads a few milliseconds a frame.
// A job that runs past its time limit stops with a fault, its pixels freed.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

struct RasterJob {
  // What to make: an SVG's text drawn into w x h pixels, or a PNG file.
  std::string svg;
  std::string png;
  int w = 0, h = 0;  // the pixels to fill
  float scale = 1;   // pixels per SVG unit
  // The drawing's user units are its pixels at scale 1 (no view box or one
  // equal to its size): it can be drawn band by band. Otherwise whole.
  bool bands = true;
  double limitSeconds = 1.0;
  // Set by the work, read once `done` is.
  SDL_Surface* surface = nullptr;  // RGBA; handed over to whoever takes it
  std::string fault;               // why there are no pixels
  double seconds = 0;              // time spent so far
  std::atomic<bool> done{false};
  std::atomic<bool> cancelled{false};  // nobody waits for it any more
  int nextRow = 0;
  std::string body;  // the SVG's content, without its root element
  ~RasterJob() {
    if (surface) SDL_FreeSurface(surface);
  }
};

// Works on a job for up to `slice` seconds (or to its end when slice <= 0);
// true once it is done, with pixels or with a fault.
bool rasterStep(RasterJob& job, double slice);

// The whole SVG at once, as the headless runner draws it: the same pixels
// every run. nullptr with `fault` set when it cannot be read.
SDL_Surface* rasteriseWhole(const std::string& svg, int w, int h, std::string& fault);

class RasterWorkers {
 public:
  // Whether this build can run work on other threads (the browser build
  // has no threads: work is done in slices of the frame instead).
  static bool available();
  explicit RasterWorkers(int threads);
  ~RasterWorkers();
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;

  void submit(std::shared_ptr<RasterJob> job);
  // Without threads: works on the queued jobs for up to `slice` seconds.
  void runSlice(double slice);
  // Blocks until the job is done (headless runs and tests).
  void wait(RasterJob& job);

 private:
  void loop();
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<std::shared_ptr<RasterJob>> queue_;
  std::vector<std::thread> threads_;
  bool stop_ = false;
};

}  // namespace eng
