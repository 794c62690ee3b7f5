#pragma once
// Making an image's pixels away from the frame: an SVG rasterised or a PNG
// decoded, on a worker thread, or where there are no threads between frames
// (whole images until a few milliseconds are spent). The pixels are the
// ones the headless runner makes. A job that took longer than its time
// limit ends with a fault, its pixels freed: the picture is refused (a
// PNG's decoding is bounded by its size instead).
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

#include "engine/render/opaque_area.h"

namespace eng {

struct RasterJob {
  // What to make: an SVG's text drawn into w x h pixels, or a PNG file.
  std::string svg;
  std::string png;
  int w = 0, h = 0;  // the pixels to fill

  double limitSeconds = 1.0;
  // For a texture: the pixels are left in the texture's format (ARGB8888)
  // and where they are opaque is found, so the frame making the texture
  // only copies them.
  bool forTexture = false;
  OpaqueArea area;
  // Set by the work, read once `done` is.
  SDL_Surface* surface = nullptr;  // RGBA; handed over to whoever takes it
  std::string fault;               // why there are no pixels
  double seconds = 0;              // time spent so far
  std::atomic<bool> done{false};
  std::atomic<bool> cancelled{false};  // nobody waits for it any more
  ~RasterJob() {
    if (surface) SDL_FreeSurface(surface);
  }
};

// Does the job; true once it is done, with pixels or with a fault.
bool rasterStep(RasterJob& job);

// The whole SVG at once, as the headless runner draws it: the same pixels
// every run. nullptr with `fault` set when it cannot be read.
SDL_Surface* rasteriseWhole(const std::string& svg, int w, int h, std::string& fault);

// About how many seconds the SVG takes to rasterise whole at w x h, from a
// small rasterisation of it timed on this thread's CPU clock (so a busy
// machine hardly moves it); 0 for a picture too small to need one. Each
// element costs about its share of the canvas, so the guess scales with
// the pixels. An estimate over `limit` is measured twice.
double rasterEstimate(const std::string& svg, std::size_t elements, int w, int h, double limit);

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
  // Without threads: does queued jobs until `slice` seconds are spent.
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
