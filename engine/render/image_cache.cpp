#include "engine/render/image_cache.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace eng {

namespace {

bool readFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

// A numeric attribute of the root <svg> element ("120", "120px").
bool svgAttribute(const std::string& text, const char* name, float& out) {
  const auto tag = text.find("<svg");
  if (tag == std::string::npos) return false;
  const auto end = text.find('>', tag);
  const std::string head = text.substr(tag, end - tag);
  const std::string key = std::string(" ") + name + "=\"";
  const auto at = head.find(key);
  if (at == std::string::npos) return false;
  out = std::strtof(head.c_str() + at + key.size(), nullptr);
  return out > 0;
}

SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

}  // namespace

ImageCache& ImageCache::get() {
  static ImageCache cache;
  return cache;
}

ImageCache::~ImageCache() { clear(); }

void ImageCache::setScale(float s) {
  // Steps of 1/8 keep sprites sharp without rasterising on every resize step.
  float q = std::max(0.125f, std::round(s * 8.0f) / 8.0f);
  scale_ = q;
}

void ImageCache::clear() {
  for (auto& [k, img] : images_)
    if (img && img->surface) SDL_FreeSurface(img->surface);
  images_.clear();
  missing_.clear();
}

const Image* ImageCache::find(std::string_view path) {
  std::string key(path);
  auto it = images_.find(key);
  if (it != images_.end() && it->second && it->second->scale == scale_) return it->second.get();
  if (it == images_.end() && missing_.count(key)) return nullptr;
  std::string why;
  auto img = load(key, why);
  if (!img) {
    if (!missing_.count(key)) logError("sprite image \"" + key + "\" " + why);
    missing_[key] = true;
    return nullptr;
  }
  if (it != images_.end() && it->second && it->second->surface) SDL_FreeSurface(it->second->surface);
  auto& slot = images_[key];
  slot = std::move(img);
  return slot.get();
}

std::unique_ptr<Image> ImageCache::load(const std::string& path, std::string& why) {
  const std::string base = root_ + "/Resources/" + path;
  std::string text;
  if (readFile(base + ".svg", text)) {
    float w = 0, h = 0;
    if (!svgAttribute(text, "width", w) || !svgAttribute(text, "height", h)) {
      why = "cannot be used: its svg has no width and height";
      return nullptr;
    }
    const int pw = std::max(1, static_cast<int>(std::lround(w * scale_)));
    const int ph = std::max(1, static_cast<int>(std::lround(h * scale_)));
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = toRgba(IMG_LoadSizedSVG_RW(rw, pw, ph));
    SDL_RWclose(rw);
    if (!s) {
      why = std::string("cannot be read: ") + IMG_GetError();
      return nullptr;
    }
    return std::make_unique<Image>(Image{path, s, w, h, static_cast<float>(s->w) / w, nextSerial_++});
  }
  SDL_Surface* s = toRgba(IMG_Load((base + ".png").c_str()));
  if (!s) {
    why = "not found (looked for " + base + ".svg and .png)";
    return nullptr;
  }
  const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
  return std::make_unique<Image>(Image{path, s, w, h, 1.0f, nextSerial_++});
}

}  // namespace eng
