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

// Rows per band: about a quarter of a megapixel, so the time limit is
// checked often on a large image and a frame's slice stays short.
int bandRows(int w) { return std::max(16, (1 << 18) / std::max(1, w)); }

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

bool rasterStep(RasterJob& job, double slice) {
  if (job.done) return true;
  const auto t0 = Clock::now();
  if (!job.png.empty()) {
    job.surface = toRgba(IMG_Load(job.png.c_str()));
    job.seconds = since(t0);
    finish(job, job.surface ? "" : std::string("cannot be read: ") + IMG_GetError());
    return true;
  }
  if (!job.bands) {
    std::string fault;
    job.surface = rasteriseWhole(job.svg, job.w, job.h, fault);
    job.seconds = since(t0);
    finish(job, fault);
    return true;
  }
  if (!job.surface) {
    const auto open = job.svg.find("<svg"), openEnd = job.svg.find('>', open), close = job.svg.rfind("</svg>");
    if (open == std::string::npos || openEnd == std::string::npos || close == std::string::npos || close < openEnd) {
      finish(job, "cannot be read: no <svg> element");
      return true;
    }
    job.body = job.svg.substr(openEnd + 1, close - openEnd - 1);
    job.svg.clear();
    job.surface = SDL_CreateRGBSurfaceWithFormat(0, job.w, job.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!job.surface) {
      finish(job, std::string("cannot be read: ") + SDL_GetError());
      return true;
    }
  }
  const int rows = bandRows(job.w);
  while (job.nextRow < job.h) {
    if (job.cancelled) {
      finish(job, "not needed any more");
      return true;
    }
    const int y0 = job.nextRow, bh = std::min(rows, job.h - y0);
    char head[384];
    std::snprintf(head, sizeof head,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\">"
                  "<g transform=\"translate(0 %d) scale(%.9g)\">",
                  job.w, bh, -y0, static_cast<double>(job.scale));
    SDL_Surface* band = rasteriseText(head + job.body + "</g></svg>", job.w, bh);
    if (!band) {
      finish(job, std::string("cannot be read: ") + IMG_GetError());
      return true;
    }
    const int cw = std::min(band->w, job.w) * 4;
    for (int y = 0; y < std::min(bh, band->h); ++y)
      std::memcpy(static_cast<Uint8*>(job.surface->pixels) + (y0 + y) * job.surface->pitch,
                  static_cast<const Uint8*>(band->pixels) + y * band->pitch, cw);
    SDL_FreeSurface(band);
    job.nextRow = y0 + bh;
    const double spent = since(t0);
    if (job.seconds + spent > job.limitSeconds) {
      char why[96];
      std::snprintf(why, sizeof why, "takes longer than %.1f s to rasterise", job.limitSeconds);
      job.seconds += spent;
      finish(job, why);
      return true;
    }
    if (slice > 0 && spent >= slice && job.nextRow < job.h) {
      job.seconds += spent;
      return false;
    }
  }
  job.seconds += since(t0);
  finish(job, "");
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
    rasterStep(*job, 0);
    {
      std::lock_guard<std::mutex> lock(mutex_);  // wait() sees done under the lock
    }
    finished_.notify_all();
  }
}

void RasterWorkers::runSlice(double slice) {
  if (!threads_.empty()) return;  // the workers have the queue
  const auto t0 = Clock::now();
  while (!queue_.empty()) {
    const double left = slice - since(t0);
    if (left <= 0) return;
    if (!rasterStep(*queue_.front(), left)) return;
    queue_.pop_front();
  }
}

void RasterWorkers::wait(RasterJob& job) {
  if (threads_.empty()) {
    while (!job.done) rasterStep(job, 0);
    std::erase_if(queue_, [&](const std::shared_ptr<RasterJob>& j) { return j.get() == &job; });
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return job.done.load(); });
}

}  // namespace eng
