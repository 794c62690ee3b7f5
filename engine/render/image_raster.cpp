/*
 * Turns SVG text or a PNG file into SDL surfaces, times the work and runs it from a queue. A job
 * goes through rasterStep(), which leaves either pixels or a fault in it and sets done last. With
 * threads, loop() takes jobs off the queue under the mutex and works on them outside it; without
 * threads, runSlice() or wait() does the work on the caller's thread. rasterEstimate() stands
 * apart from the queue: it foretells the cost of a picture from a small copy of it.
 */
#include "engine/render/image_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Takes over s: it comes back as it is when already RGBA32 and is freed otherwise, even if the
// conversion fails, so the caller owns only the result.
SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

SDL_Surface* rasteriseText(const std::string& text, int w, int h) {
  // The stream reads text's own bytes without copying them, so text must stay unchanged until the
  // close below. The loader leaves the closing to its caller.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* s = toRgba(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  return s;
}

// A fault frees the pixels, so a finished job never has both. done is set last because other
// threads read the remaining fields once they see it.
void finish(RasterJob& job, std::string fault) {
  if (!fault.empty() && job.surface) {
    SDL_FreeSurface(job.surface);
    job.surface = nullptr;
  }
  job.fault = std::move(fault);
  job.done = true;
}

// This thread's CPU seconds (the wall clock where there is no such clock).
double cpuNow() {
#if defined(CLOCK_THREAD_CPUTIME_ID) && !defined(__EMSCRIPTEN__)
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + t.tv_nsec * 1e-9;
#else
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
#endif
}

}  // namespace

double rasterEstimate(const std::string& svg, std::size_t elements, int w, int h, double limit) {
  // Below this many element-pixels a picture takes a few milliseconds at
  // most; a probe costs at most a tenth of that.
  constexpr double kCheapWork = 2e7, kProbeWork = 2e6;
  const double pixels = double(w) * h, work = pixels * double(std::max<std::size_t>(elements, 1));
  if (work <= kCheapWork) return 0;
  // k scales each side, so the pixel count shrinks by k squared. 1000 x 1000 with 100 elements is
  // work 1e8: 1/64 is below 2e6/1e8, so k is 1/8 and the probe 125 x 125. With 10000 elements k is
  // about 0.014 and the probe 14 x 14.
  const double k = std::sqrt(std::min(1.0 / 64, kProbeWork / work));
  const int pw = std::max(8, static_cast<int>(std::lround(w * k)));
  const int ph = std::max(8, static_cast<int>(std::lround(h * k)));
  double best = 0;
  // A first rasterisation in a process pays for its warm-up (page faults,
  // caches): one over the limit is timed again and the shorter one counts.
  for (int i = 0; i < 2 && (i == 0 || best > limit); ++i) {
    const double t0 = cpuNow();
    if (SDL_Surface* s = rasteriseText(svg, pw, ph)) SDL_FreeSurface(s);
    // Scaled by the probe's real pixel count, since rounding and the minimum of 8 shift it away
    // from k. A 125 x 125 probe of 1000 x 1000 counts 64 times: 2 ms foretells 0.128 s.
    const double t = (cpuNow() - t0) * pixels / (double(pw) * ph);
    best = i == 0 ? t : std::min(best, t);
  }
  return best;
}

SDL_Surface* rasteriseWhole(const std::string& svg, int w, int h, std::string& fault) {
  SDL_Surface* s = rasteriseText(svg, w, h);
  if (!s) fault = std::string("cannot be read: ") + IMG_GetError();
  return s;
}

// Does the whole job in one call. A done job returns at once, so a second call cannot overwrite
// its surface, and cancelling has an effect only before the work starts.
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
  // Taken before the texture conversion and the search for opaque insides, so the limit below
  // judges the reading of the picture alone.
  job.seconds = since(t0);
  if (job.surface && job.forTexture) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(job.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(job.surface);
    job.surface = argb;
    if (!argb) fault = std::string("cannot be converted: ") + SDL_GetError();
    if (argb) job.area = opaqueArea(argb);
    if (argb && worthInsides(job.area, argb)) findInsides(argb, job.area);
  }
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
    // The queued jobs are cancelled, not dropped: loop() returns only once the queue is empty, so
    // each still ends as done, with a fault and without rasterising. A job already running is
    // finished before join() returns.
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
      // Without this empty lock, done could turn true and the notification pass between wait()'s
      // test and its sleep, and wait() would sleep on.
      std::lock_guard<std::mutex> lock(mutex_);  // wait() sees done under the lock
    }
    finished_.notify_all();
  }
}

void RasterWorkers::runSlice(double slice) {
  if (!threads_.empty()) return;  // the workers have the queue
  const auto t0 = Clock::now();
  // The time is looked at between jobs only, so one long job can overrun the slice.
  while (!queue_.empty() && since(t0) < slice) {
    rasterStep(*queue_.front());
    queue_.pop_front();
  }
}

void RasterWorkers::wait(RasterJob& job) {
  if (threads_.empty()) {
    // Done here whatever its place in the queue, then taken out so that runSlice() does not meet
    // it again.
    rasterStep(job);
    std::erase_if(queue_, [&](const std::shared_ptr<RasterJob>& j) { return j.get() == &job; });
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return job.done.load(); });
}

}  // namespace eng
