// The image cache's bookkeeping of use: images asked for but not needed yet,
// images no scene uses any more, pixels a texture already holds.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/frame_work.h"
#include "engine/render/image_cache.h"
#include "engine/render/image_raster.h"

namespace eng {

namespace {
// The value of attribute `name` in an element's text ("" when absent).
std::string attribute(const std::string& element, const std::string& name) {
  // The leading space keeps a name from matching the end of a longer one: "width" is not found in
  // stroke-width="2".
  const std::string key = " " + name + "=\"";
  const auto at = element.find(key);
  if (at == std::string::npos) return "";
  const auto end = element.find('"', at + key.size());
  return end == std::string::npos ? "" : element.substr(at + key.size(), end - at - key.size());
}
}  // namespace

// Tells whether the SVG's body is a single opaque rectangle that fills w x h, so that one colour
// can stand for the picture. It refuses whatever it does not recognise, and colour is written only
// when it returns true.
bool plainRectangle(const std::string& svg, float w, float h, SDL_Color& colour) {
  const auto open = svg.find("<svg"), openEnd = svg.find('>', open), close = svg.rfind("</svg>");
  if (open == std::string::npos || openEnd == std::string::npos || close == std::string::npos) return false;
  std::string body = svg.substr(openEnd + 1, close - openEnd - 1);
  body.erase(std::remove_if(body.begin(), body.end(), [](char c) { return c == '\n' || c == '\r'; }), body.end());
  body.erase(0, body.find_first_not_of(" \t"));
  body.erase(body.find_last_not_of(" \t") + 1);
  // Exactly one element, a rectangle, with no attributes but these.
  if (body.rfind("<rect ", 0) != 0 || body.size() < 8 || body.compare(body.size() - 2, 2, "/>") != 0 ||
      std::count(body.begin(), body.end(), '<') != 1)
    return false;
  // Each attribute found with a value accounts for two quotes, so any other attribute leaves some
  // over. Width, height and fill make 6 of 6; adding rx="2" makes 8 against 6, and the rectangle
  // is refused.
  const int quotes = static_cast<int>(std::count(body.begin(), body.end(), '"'));
  int known = 0;
  for (const char* a : {"x", "y", "width", "height", "fill"}) known += attribute(body, a).empty() ? 0 : 2;
  if (quotes != known) return false;
  // A missing x or y counts as 0; a present one must be 0, or the rectangle would not start at the
  // corner.
  for (const char* a : {"x", "y"})
    if (const std::string v = attribute(body, a); !v.empty() && std::strtof(v.c_str(), nullptr) != 0.0f) return false;
  if (std::strtof(attribute(body, "width").c_str(), nullptr) != w ||
      std::strtof(attribute(body, "height").c_str(), nullptr) != h)
    return false;
  const std::string fill = attribute(body, "fill");
  if (fill.size() != 7 || fill[0] != '#' || fill.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    return false;
  // Each cast keeps the lowest byte of the shifted number: #ff8000 gives 0xff, then 0x80 out of
  // 0xff80, then 0x00.
  const unsigned long rgb = std::strtoul(fill.c_str() + 1, nullptr, 16);
  colour = {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
  return true;
}

void ImageCache::findLater(std::string_view path) {
  std::string key(path);
  auto it = images_.find(key);
  if (it != images_.end() && it->second) {
    // Marks the image as used in the current round, so the next sweepUnused() keeps it even though
    // it has not been drawn.
    it->second->usedIn = use_;
    return;
  }
  const std::string base = root_ + "/Resources/" + key;
  std::error_code ec;
  if (missing_.count(key) ||
      (!std::filesystem::exists(base + ".svg", ec) && !std::filesystem::exists(base + ".png", ec))) {
    find(key);  // reports it
    return;
  }
  if (workers_) {  // made now, away from the frame, so it is ready when shown
    if (const Image* img = find(key); img && !img->surface && !img->flat) restorePixels(*img);
    return;
  }
  // Each path waits here once, however many objects ask for it; loadLater() takes them in the
  // order they came.
  if (std::find(later_.begin(), later_.end(), key) == later_.end()) later_.push_back(std::move(key));
}

// Makes at most one image per call, to keep the cost in a frame small. Paths that already have
// pixels or give no image are dropped without using up the turn; false means the queue ran empty.
bool ImageCache::loadLater() {
  while (!later_.empty()) {
    const std::string path = std::move(later_.front());
    later_.erase(later_.begin());
    auto it = images_.find(path);
    if (it != images_.end() && it->second && it->second->surface) continue;  // made meanwhile
    const Image* img = find(path);
    if (!img || img->surface) continue;
    restorePixels(*img);  // the pixels wait for the first draw
    return true;
  }
  return false;
}

// Drops images not asked for since the current round of use began: with use_ at 5, an image last
// used in 4 goes and one used in 5 stays. Entries without an image go too. What was baked from a
// dropped path goes with it, and the serials of the images freed are gathered in evicted_.
void ImageCache::sweepUnused() {
  for (auto it = images_.begin(); it != images_.end();) {
    Image* img = it->second.get();
    if (img && img->usedIn >= use_) {
      ++it;
      continue;
    }
    if (img) {
      evicted_.push_back(img->serial);
      if (img->surface) SDL_FreeSurface(img->surface);
      cancelJobs(img->serial);
    }
    for (auto b = bakeJobs_.begin(); b != bakeJobs_.end();)
      if (b->second.path == it->first) {
        // A worker that has not started the job skips its work; one already at it finishes, and
        // the result is not collected from here.
        b->second.job->cancelled = true;
        b = bakeJobs_.erase(b);
      } else {
        ++b;
      }
    for (auto b = baked_.begin(); b != baked_.end();)
      if (b->second->path == it->first) {
        evicted_.push_back(b->second->serial);
        if (b->second->surface) SDL_FreeSurface(b->second->surface);
        b = baked_.erase(b);
      } else {
        ++b;
      }
    // The path is read from the entry itself, here and in the loops above, so the entry has to be
    // erased last.
    svgText_.erase(it->first);
    it = images_.erase(it);
  }
}

// Frees the pixels but keeps the entry, so restorePixels() can fill it again. An image that is not
// the cache's own object for its path is left alone.
void ImageCache::releasePixels(const Image& img) {
  auto it = images_.find(img.path);
  if (it == images_.end() || it->second.get() != &img || !img.surface) return;
  SDL_FreeSurface(it->second->surface);
  it->second->surface = nullptr;
}

// Gives the image back once it has pixels. With workers the first call submits a job and a later
// one collects it, so nullptr means either not yet or failed, and callers have to ask again.
// Without workers the pixels are made before it returns.
const Image* ImageCache::restorePixels(const Image& img) {
  auto it = images_.find(img.path);
  if (it == images_.end() || it->second.get() != &img) return nullptr;
  if (img.surface) return &img;
  Image& mine = *it->second;
  if (mine.failed) return nullptr;
  std::string why;
  if (workers_) {
    // A finished job is collected first. One still under way then shows up in jobs_, which stops a
    // second submission for the same serial.
    if (const Image* done = takeJob(mine)) return done;
    if (mine.failed || jobs_.count(mine.serial)) return nullptr;
    auto job = makeJob(mine, why);
    if (!job) {
      failImage(mine, why);
      return nullptr;
    }
    jobs_[mine.serial] = {job, mine.path};
    workers_->submit(std::move(job));
    return nullptr;
  }
  const std::string file = root_ + "/Resources/" + img.path + (img.madeFor < 0 ? ".png" : ".svg");
  if (!fitsBudget(file, double(img.pixelW) * img.pixelH, why)) {
    failImage(mine, why);
    return nullptr;
  }
  withPixels_ = true;
  const auto t0 = std::chrono::steady_clock::now();
  auto again = load(img.path, why);
  FrameWork& work = FrameWork::get();
  work.note(work.madeHere, work.madeHereSeconds,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), "made", img.path);
  withPixels_ = false;
  if (!again && !missing_.count(img.path)) logError("sprite image \"" + img.path + "\" " + why);
  if (!again || !again->surface) return nullptr;
  ++rasterised_;
  it->second->surface = again->surface;  // the same image: its serial and size stay
  it->second->made = true;
  // The cached image owns the surface now; cleared here so that it has a single owner.
  again->surface = nullptr;
  return it->second.get();
}

}  // namespace eng
