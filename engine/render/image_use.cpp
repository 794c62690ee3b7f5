// The image cache's bookkeeping of use: images asked for but not needed yet,
// images no scene uses any more, pixels a texture already holds.
#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/image_cache.h"

namespace eng {

void ImageCache::findLater(std::string_view path) {
  std::string key(path);
  auto it = images_.find(key);
  if (it != images_.end() && it->second) {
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
  if (std::find(later_.begin(), later_.end(), key) == later_.end()) later_.push_back(std::move(key));
}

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
    }
    for (auto b = baked_.begin(); b != baked_.end();)
      if (b->second->path == it->first) {
        evicted_.push_back(b->second->serial);
        if (b->second->surface) SDL_FreeSurface(b->second->surface);
        b = baked_.erase(b);
      } else {
        ++b;
      }
    svgText_.erase(it->first);
    it = images_.erase(it);
  }
}

void ImageCache::releasePixels(const Image& img) {
  auto it = images_.find(img.path);
  if (it == images_.end() || it->second.get() != &img || !img.surface) return;
  SDL_FreeSurface(it->second->surface);
  it->second->surface = nullptr;
}

const Image* ImageCache::restorePixels(const Image& img) {
  auto it = images_.find(img.path);
  if (it == images_.end() || it->second.get() != &img) return nullptr;
  if (img.surface) return &img;
  std::string why;
  withPixels_ = true;
  auto again = load(img.path, why);
  withPixels_ = false;
  if (!again && !missing_.count(img.path)) logError("sprite image \"" + img.path + "\" " + why);
  if (!again || !again->surface) return nullptr;
  ++rasterised_;
  it->second->surface = again->surface;  // the same image: its serial and size stay
  again->surface = nullptr;
  return it->second.get();
}

}  // namespace eng
