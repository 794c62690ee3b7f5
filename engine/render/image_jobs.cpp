// The image cache's pixels made away from the frame, and the budget of
// pixels the images in use may hold together.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/image_cache.h"
#include "engine/render/image_raster.h"

namespace eng {

namespace {
// Two workers: a scene's pictures are ready in about half the time, and the
// frame loop keeps its own core.
constexpr int kWorkers = 2;
// Without threads, the share of each frame spent making pixels.
constexpr double kSliceSeconds = 0.004;

// Three significant digits: 9512000 becomes "9.51 million".
std::string millions(double pixels) {
  std::ostringstream s;
  s.precision(3);
  s << pixels / 1e6 << " million";
  return s.str();
}
}  // namespace

void ImageCache::setBackground(bool on) {
  if (on == background()) return;
  // Must finish while the workers still exist, so that the images waiting for pixels receive them
  // and no job entry is left behind.
  if (!on) finishBackground();
  // Without threads the object is still made, with 0 workers: background() is then true and
  // collectJobs() does the work in slices.
  workers_ = on ? std::make_unique<RasterWorkers>(RasterWorkers::available() ? kWorkers : 0) : nullptr;
}

void ImageCache::finishBackground() {
  if (!workers_) return;
  for (auto& [k, j] : jobs_) workers_->wait(*j.job);
  for (auto& [k, j] : bakeJobs_) workers_->wait(*j.job);
  // Waiting only completes the jobs; this step hands their surfaces to the images and twins.
  collectJobs();
}

double ImageCache::heldPixels() const {
  double n = 0;
  // An image counts if it was asked for in the current use period and has pixels, once had them (a
  // texture may hold them now) or has a job running. One that was only looked up costs nothing.
  for (const auto& [k, img] : images_)
    if (img && img->usedIn >= use_ && (img->surface || img->made || jobs_.count(img->serial)) && !img->failed)
      n += double(img->pixelW) * img->pixelH;
  for (const auto& [k, img] : baked_) n += double(img->pixelW) * img->pixelH;
  // Twins in the making count at full size, so several requests in a row cannot overrun the budget
  // together.
  for (const auto& [k, j] : bakeJobs_) n += double(j.job->w) * j.job->h;
  return n;
}

double ImageCache::budgetPixels() const {
  // The area grows with the square of the scale: 0.5 gives 6 million, raised to 20 million, and 3
  // gives 216 million, cut to 160 million.
  return std::clamp(kBudgetAtScale1 * double(scale_) * scale_, kMinBudgetPixels, kMaxBudgetPixels);
}

bool ImageCache::fitsBudget(const std::string& file, double pixels, std::string& why) const {
  const double held = heldPixels(), budget = budgetPixels();
  // Filling the budget exactly is allowed. With 20 of 24 million held, a 2000 x 2500 picture (5
  // million) is refused.
  if (held + pixels <= budget) return true;
  why = "(" + file + ") would bring the pictures in use to " + millions(held + pixels) +
        " pixels, over the budget of " + millions(budget) + ": drawn as the magenta box";
  return false;
}

bool ImageCache::fitTime(const std::string& path, const std::string& file, const std::string& text,
                         std::size_t elements, int& pw, int& ph, std::string& why) {
  // Measured once per scale; the same answer for the picture's later
  // rasterisations, so it does not change size from one to the next.
  const std::string key = path + "|" + std::to_string(scale_);
  auto it = timeFit_.find(key);
  if (it == timeFit_.end()) {
    const double seconds = rasterEstimate(text, elements, pw, ph, rasterLimit_);
    // Aim at half the limit: the guess is rough. Smaller than an eighth a
    // side the picture would not be worth showing.
    const double k = seconds > rasterLimit_ ? std::sqrt(rasterLimit_ / 2 / seconds) : 1.0;
    // 0 is stored for "not drawable". With this formula that means an estimate of more than 32
    // times the limit.
    it = timeFit_.emplace(key, k < 0.125 ? 0.0 : k).first;
    char line[160];
    std::snprintf(line, sizeof line, " takes longer than %.2g s to rasterise (about %.3g s at %d x %d)", rasterLimit_,
                  seconds, pw, ph);
    if (it->second == 0)
      why = "(" + file + ")" + line + ": drawn as the magenta box";
    else if (k < 1)
      logError("sprite image \"" + path + "\" (" + file + ")" + line + ": drawn from a smaller one");
  }
  if (it->second == 0) {
    // On a later call the answer comes from timeFit_ and no measurement has filled in why, so a
    // general reason is given.
    if (why.empty()) why = "(" + file + ") takes longer than the time limit to rasterise: drawn as the magenta box";
    return false;
  }
  if (it->second < 1) {
    pw = std::max(1, static_cast<int>(pw * it->second));
    ph = std::max(1, static_cast<int>(ph * it->second));
    svgText_.erase(path);  // no sharper twins of it either
  }
  return true;
}

// Marks the image failed for good: find() returns nullptr for this entry at every scale, and
// missing() reports the path. The entry itself stays, so references to img remain valid. Its
// serial is listed so that renderers let go of a texture.
void ImageCache::failImage(Image& img, const std::string& why) {
  if (!img.failed) logError("sprite image \"" + img.path + "\" " + why);
  img.failed = true;
  missing_[img.path] = true;
  if (img.surface) SDL_FreeSurface(img.surface);
  img.surface = nullptr;
  evicted_.push_back(img.serial);
}

// Prepares a job but does not submit it; nullptr, with why set, when the pixels do not fit the
// budget. The job takes the size load() settled on, including any shrinking.
std::shared_ptr<RasterJob> ImageCache::makeJob(const Image& img, std::string& why) {
  const std::string base = root_ + "/Resources/" + img.path;
  if (!fitsBudget(base + (img.madeFor < 0 ? ".png" : ".svg"), double(img.pixelW) * img.pixelH, why)) return nullptr;
  auto job = std::make_shared<RasterJob>();
  job->w = img.pixelW;
  job->h = img.pixelH;
  job->limitSeconds = rasterLimit_;
  job->forTexture = true;
  if (img.madeFor < 0) {
    job->png = base + ".png";
    return job;
  }
  // The text is missing here when the view box is not the plain size or fitTime() dropped it, and
  // the file is then read again.
  if (auto text = svgText_.find(img.path); text != svgText_.end()) {
    job->svg = text->second;
  } else {
    std::ifstream f(base + ".svg", std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    job->svg = ss.str();
  }
  return job;
}

// Hands a finished job's pixels to its image; nullptr while the job is still running, when there
// is none, or when it failed.
const Image* ImageCache::takeJob(Image& img) {
  auto it = jobs_.find(img.serial);
  if (it == jobs_.end() || !it->second.job->done) return nullptr;
  // Taken out of the entry first, since erasing the entry would otherwise drop this reference to
  // the job.
  const std::shared_ptr<RasterJob> job = std::move(it->second.job);
  jobs_.erase(it);
  if (!job->fault.empty()) {
    const std::string file = root_ + "/Resources/" + img.path + (img.madeFor < 0 ? ".png" : ".svg");
    failImage(img, "(" + file + ") " + job->fault + ": drawn as the magenta box");
    return nullptr;
  }
  img.surface = job->surface;
  // The image owns the surface from here on; clearing the job's pointer leaves a single owner.
  job->surface = nullptr;
  img.made = true;
  img.area = job->area;
  img.areaKnown = true;
  ready_.emplace_back(img.path, img.serial);
  ++rasterised_;
  return &img;
}

void ImageCache::prepare(std::vector<std::string> paths) {
  if (!workers_) return;
  prepare_.insert(prepare_.end(), paths.begin(), paths.end());
}

void ImageCache::prepareSome() {
  constexpr double kSeconds = 0.0015;
  const auto t0 = std::chrono::steady_clock::now();
  // The clock is checked before each path, not during one, so a single slow file can overrun the
  // 1.5 ms.
  while (!prepare_.empty() && std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() < kSeconds) {
    const std::string path = std::move(prepare_.front());
    prepare_.pop_front();
    // Pictures already loaded or known to be missing are skipped, so preparing a scene twice does
    // not read its files twice.
    if (!images_.count(path) && !missing_.count(path)) findLater(path);
  }
}

// The serial must match as well as the path: after a change of scale the same path holds a newer
// image, and the old pair gives nullptr.
const Image* ImageCache::held(const std::string& path, std::uint64_t serial) const {
  auto it = images_.find(path);
  if (it == images_.end() || !it->second || it->second->serial != serial) return nullptr;
  return it->second.get();
}

void ImageCache::cancelJobs(std::uint64_t serial) {
  auto it = jobs_.find(serial);
  if (it == jobs_.end()) return;
  it->second.job->cancelled = true;
  jobs_.erase(it);
}

void ImageCache::collectJobs() {
  if (!workers_) return;
  // Comes before the done flags are read, so that what this slice finishes is collected in the
  // same call.
  workers_->runSlice(kSliceSeconds);
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    auto img = images_.find(it->second.path);
    // The image was dropped or replaced by one with another serial since the job began, so nobody
    // can take its pixels.
    if (img == images_.end() || !img->second || img->second->serial != it->first) {
      it->second.job->cancelled = true;
      it = jobs_.erase(it);
    } else if (it->second.job->done) {
      // Step on before takeJob() erases the current entry; erasing from an unordered_map leaves
      // iterators to other entries valid.
      ++it;
      takeJob(*img->second);  // erases this job
    } else {
      ++it;
    }
  }
  for (auto it = bakeJobs_.begin(); it != bakeJobs_.end();) {
    BakeJob& b = it->second;
    if (!b.job->done) {
      ++it;
      continue;
    }
    if (b.job->surface) {
      // A twin gets its serial only now, when it has pixels, unlike an image in images_, whose
      // serial is the key of its job.
      auto img =
          std::make_unique<Image>(Image{b.path, b.job->surface, b.width, b.height, b.scale, nextSerial_++, b.angle});
      b.job->surface = nullptr;
      img->lastUsed = frame_;
      img->baked = true;
      img->pixelW = img->surface->w;
      img->pixelH = img->surface->h;
      img->area = b.job->area;
      img->areaKnown = true;
      baked_[it->first] = std::move(img);
    } else {
      // A failed twin is remembered like one over the budget, so findBaked() does not submit it
      // again each frame.
      overBudget_.insert(it->first);  // the plain image is drawn
    }
    it = bakeJobs_.erase(it);
  }
}

}  // namespace eng
