#include "engine/render/image_cache.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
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
  for (auto& [k, img] : baked_) {
    evicted_.push_back(img->serial);
    if (img->surface) SDL_FreeSurface(img->surface);
  }
  images_.clear();
  baked_.clear();
  svgText_.clear();
  missing_.clear();
}

void ImageCache::endFrame() {
  ++frame_;
  bakesThisFrame_ = 0;
  constexpr std::uint64_t kKeepFrames = 120;
  for (auto it = baked_.begin(); it != baked_.end();) {
    if (it->second->lastUsed + kKeepFrames < frame_) {
      evicted_.push_back(it->second->serial);
      if (it->second->surface) SDL_FreeSurface(it->second->surface);
      it = baked_.erase(it);
    } else {
      ++it;
    }
  }
}

const Image* ImageCache::findBaked(std::string_view path, float pixelScale, float angle) {
  constexpr int kBakesPerFrame = 4;  // bounds the hitch when a scene settles
  const int a = static_cast<int>(std::lround(angle * 10.0f));
  const std::string key =
      std::string(path) + "|" + std::to_string(std::lround(pixelScale * 1000.0f)) + "|" + std::to_string(a);
  auto it = baked_.find(key);
  if (it != baked_.end()) {
    it->second->lastUsed = frame_;
    return it->second.get();
  }
  if (bakesThisFrame_ >= kBakesPerFrame) return nullptr;
  const Image* base = find(path);
  auto text = svgText_.find(std::string(path));
  if (!base || text == svgText_.end()) return nullptr;
  ++bakesThisFrame_;
  const std::string& svg = text->second;
  const auto open = svg.find("<svg"), openEnd = svg.find('>', open), close = svg.rfind("</svg>");
  if (open == std::string::npos || openEnd == std::string::npos || close == std::string::npos) return nullptr;
  // The turned image's bounding box, in screen pixels.
  const float rad = a / 10.0f * 3.14159265f / 180.0f;
  const float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  const float w = base->width * pixelScale, h = base->height * pixelScale;
  const int bw = static_cast<int>(std::ceil(w * c + h * s)), bh = static_cast<int>(std::ceil(w * s + h * c));
  if (bw <= 0 || bh <= 0 || bw > 8192 || bh > 8192) return nullptr;
  char head[512];
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
                "<g transform=\"translate(%g %g) rotate(%g) scale(%g) translate(%g %g)\">",
                bw, bh, bw, bh, bw / 2.0, bh / 2.0, a / 10.0, pixelScale, -base->width / 2.0, -base->height / 2.0);
  const std::string out = head + svg.substr(openEnd + 1, close - openEnd - 1) + "</g></svg>";
  SDL_RWops* rw = SDL_RWFromConstMem(out.data(), static_cast<int>(out.size()));
  SDL_Surface* surf = toRgba(IMG_LoadSizedSVG_RW(rw, bw, bh));
  SDL_RWclose(rw);
  if (!surf) return nullptr;
  auto img = std::make_unique<Image>(Image{std::string(path), surf, static_cast<float>(bw) / pixelScale,
                                           static_cast<float>(bh) / pixelScale, pixelScale, nextSerial_++, a / 10.0f});
  img->lastUsed = frame_;
  img->baked = true;
  return (baked_[key] = std::move(img)).get();
}

void ImageCache::dropBakedPixels(const Image& img) {
  for (auto& [k, b] : baked_)
    if (b.get() == &img && b->surface) {
      SDL_FreeSurface(b->surface);
      b->surface = nullptr;
      return;
    }
}

void ImageCache::forgetBaked(const Image& img) {
  for (auto it = baked_.begin(); it != baked_.end(); ++it)
    if (it->second.get() == &img) {
      evicted_.push_back(img.serial);
      if (it->second->surface) SDL_FreeSurface(it->second->surface);
      baked_.erase(it);
      return;
    }
}

const Image* ImageCache::find(std::string_view path) {
  std::string key(path);
  auto it = images_.find(key);
  if (it != images_.end() && it->second && (it->second->madeFor < 0 || it->second->madeFor == scale_)) {
    it->second->usedIn = use_;
    return it->second.get();
  }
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
  slot->usedIn = use_;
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
    // Baking re-draws the content in pixel units, which holds when the view
    // box is the size itself (as our art generator writes it).
    const auto tag = text.find("<svg");
    const std::string root = text.substr(tag, text.find('>', tag) - tag);
    const bool plainBox = root.find("viewBox") == std::string::npos ||
                          root.find("viewBox=\"0 0 " + std::to_string(std::lround(w)) + " " +
                                    std::to_string(std::lround(h)) + "\"") != std::string::npos;
    if (plainBox) svgText_[path] = text;
    const int pw = std::max(1, static_cast<int>(std::lround(w * scale_)));
    const int ph = std::max(1, static_cast<int>(std::lround(h * scale_)));
    if (!withPixels_) {  // rasterised when a renderer needs it (restorePixels)
      auto img = std::make_unique<Image>(Image{path, nullptr, w, h, pw / w, nextSerial_++});
      img->madeFor = scale_;
      img->flat = plainRectangle(text, w, h, img->flatColor);
      return img;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = toRgba(IMG_LoadSizedSVG_RW(rw, pw, ph));
    SDL_RWclose(rw);
    if (!s) {
      why = std::string("cannot be read: ") + IMG_GetError();
      return nullptr;
    }
    auto img = std::make_unique<Image>(Image{path, s, w, h, static_cast<float>(s->w) / w, nextSerial_++});
    img->madeFor = scale_;
    return img;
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
