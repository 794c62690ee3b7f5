#include "engine/render/image_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

SDL_Surface* rasteriseText(const std::string& text, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* s = toRgba(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  return s;
}

void finish(RasterJob& job, std::string fault) {
  if (!fault.empty() && job.surface) {
    SDL_FreeSurface(job.surface);
    job.surface = nullptr;
  }
  job.fault = std::move(fault);
  job.done = true;
}

}  // namespace

SDL_Surface* rasteriseWhole(const std::string& svg, int w, int h, std::string& fault) {
  SDL_Surface* s = rasteriseText(svg, w, h);
  if (!s) fault = std::string("cannot be read: ") + IMG_GetError();
  return s;
}

bool rasterStep(RasterJob& job) {
  if (job.done) return true;
  const auto t0 = Clock::now();
  if (job.cancelled) {
    finish(job, "not needed any more");
    return true;
  }
  std::string fault;
  if (!job.png.empty()) {
    job.surface = toRgba(IMG_Load(job.png.c_str()));
    if (!job.surface) fault = std::string("cannot be read: ") + IMG_GetError();
  } else {
    job.surface = rasteriseWhole(job.svg, job.w, job.h, fault);
  }
  job.seconds = since(t0);
  if (fault.empty() && job.png.empty() && job.seconds > job.limitSeconds) {
    char why[96];
    std::snprintf(why, sizeof why, "takes longer than %.2g s to rasterise", job.limitSeconds);
    fault = why;
  }
  finish(job, fault);
  return true;
}

bool RasterWorkers::available() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return false;
#else
  return true;
#endif
}

RasterWorkers::RasterWorkers(int threads) {
  if (!available()) return;
  // The decoders load on first use; not from two threads at once.
  IMG_Init(IMG_INIT_PNG);
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { loop(); });
}

RasterWorkers::~RasterWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    for (auto& j : queue_) j->cancelled = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void RasterWorkers::submit(std::shared_ptr<RasterJob> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void RasterWorkers::loop() {
  for (;;) {
    std::shared_ptr<RasterJob> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
      if (stop_ && queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    rasterStep(*job);
    {
      std::lock_guard<std::mutex> lock(mutex_);  // wait() sees done under the lock
    }
    finished_.notify_all();
  }
}

void RasterWorkers::runSlice(double slice) {
  if (!threads_.empty()) return;  // the workers have the queue
  const auto t0 = Clock::now();
  while (!queue_.empty() && since(t0) < slice) {
    rasterStep(*queue_.front());
    queue_.pop_front();
  }
}

void RasterWorkers::wait(RasterJob& job) {
  if (threads_.empty()) {
    rasterStep(job);
    std::erase_if(queue_, [&](const std::shared_ptr<RasterJob>& j) { return j.get() == &job; });
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return job.done.load(); });
}

}  // namespace eng
