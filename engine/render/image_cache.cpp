/*
 * Turns resource paths into images for the renderer: it checks an SVG or PNG file before decoding,
 * then makes its pixels or leaves them for later. find() goes through load() and keeps one entry
 * per path, replaced when an SVG was made for another scale. findBaked() builds turned,
 * screen-sized twins from the SVG text that load() stored, so it calls find() first. Twins age by
 * the frame counter, which endFrame() advances once per drawn frame. Each image has its own
 * serial, and the serials of dropped twins go into evicted_ so that renderers can drop their
 * textures.
 */
#include "engine/render/image_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/frame_work.h"
#include "engine/render/image_raster.h"

namespace eng {

namespace {

// Far above any sprite we draw; a larger file (or a device or pipe under an
// image's name) is not read into memory.
constexpr std::uintmax_t kMaxSvgBytes = 8u << 20;
// A declared side beyond this is damage, not art (our largest is 1000).
constexpr int kMaxDeclaredSide = 100000;

// file_size() returns the largest possible value on error, so a failed query also fails the size
// test. out is left untouched when false is returned.
bool readFile(const std::string& path, std::string& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kMaxSvgBytes || ec)
    return false;
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

// The root <svg> element's opening tag, without "<" and ">".
std::string svgRoot(const std::string& text) {
  const auto tag = text.find("<svg");
  if (tag == std::string::npos) return {};
  const auto end = text.find('>', tag);
  return end == std::string::npos ? std::string() : text.substr(tag, end - tag);
}

// An attribute's text ("120", "120px", "0 0 120 80"); false when absent.
bool svgAttribute(const std::string& root, const char* name, std::string& out) {
  // The leading space keeps a search for "width" from matching inside "stroke-width".
  const std::string key = std::string(" ") + name + "=\"";
  const auto at = root.find(key);
  if (at == std::string::npos) return false;
  const auto close = root.find('"', at + key.size());
  // Without a closing quote the value runs to the end of the tag.
  out = root.substr(at + key.size(), close == std::string::npos ? std::string::npos : close - at - key.size());
  return true;
}

// Why the root's declared size cannot be drawn ("" when it can): width and
// height finite, above 0 and not absurd; a viewBox of four finite numbers
// with a size above 0.
std::string svgSizeFault(const std::string& root, float& w, float& h) {
  std::string text;
  for (auto [name, out] : {std::pair{"width", &w}, std::pair{"height", &h}}) {
    if (!svgAttribute(root, name, text)) return "has no width and height";
    // strtod stops at the first character that is not part of a number: "120px" gives 120, while
    // text without a leading number gives 0 and is refused below.
    const double v = std::strtod(text.c_str(), nullptr);
    // Written as a negated range so that NaN, which fails every comparison, is refused too;
    // infinity fails the upper bound.
    if (!(v > 0 && v <= kMaxDeclaredSide))
      return std::string("declares ") + name + " \"" + text + "\" (expected above 0 and at most " +
             std::to_string(kMaxDeclaredSide) + ")";
    *out = static_cast<float>(v);
  }
  // A missing viewBox is fine: width and height alone give the size.
  if (!svgAttribute(root, "viewBox", text)) return {};
  double box[4];
  const char* p = text.c_str();
  for (double& b : box) {
    char* end = nullptr;
    b = std::strtod(p, &end);
    // end == p means strtod found no number here, so a box with fewer than four values stops at
    // the first gap. "0 0 120 80" fills box with 0, 0, 120, 80, and the last two are the size
    // tested after the loop.
    if (end == p || !std::isfinite(b)) return "declares viewBox \"" + text + "\" (expected four numbers)";
    p = end;
    while (*p == ' ' || *p == ',') ++p;
  }
  if (!(box[2] > 0 && box[3] > 0)) return "declares viewBox \"" + text + "\" (expected a size above 0)";
  return {};
}

// The size a PNG declares in its header, read before decoding: the decoder
// would allocate whatever it says.
bool pngSize(const std::string& file, std::uint32_t& w, std::uint32_t& h) {
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type
  // "IHDR", then width at 16 and height at 20. A shorter file fails the read.
  unsigned char b[24];
  std::ifstream f(file, std::ios::binary);
  if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(b, kSignature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
  // PNG stores integers with the high byte first, whatever the machine's order: bytes 0, 0, 4, 0
  // give 1024.
  auto be = [&](int at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
  };
  w = be(16);
  h = be(20);
  return true;
}

// Takes ownership of s: the caller gets back either s itself or a converted copy with s already
// freed. When the conversion fails s is still freed and the result is nullptr.
SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

// Elements in an SVG's text: each opening tag ("<" and a letter).
std::size_t svgElements(const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
    if (at + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 1]))) ++n;
  return n;
}

}  // namespace

ImageCache& ImageCache::get() {
  static ImageCache cache;
  return cache;
}

// Image holds a raw surface pointer and does not free it itself, so the surfaces must go through
// clear() before the maps are destroyed.
ImageCache::~ImageCache() { clear(); }

void ImageCache::setScale(float s) {
  // Steps of 1/8 keep sprites sharp without rasterising on every resize step.
  // Above 8 (800 pixels per world unit, twice a 4K screen's) a tiny camera
  // view would only make every image huge.
  if (!std::isfinite(s)) s = 1.0f;
  // 1.3 becomes round(10.4) / 8 = 1.25. A scale that rounds to 0 is raised to 0.125, so the scale
  // stays above 0. Since only whole eighths come out, find() can compare scales with ==.
  scale_ = std::clamp(std::round(s * 8.0f) / 8.0f, 0.125f, 8.0f);
}

void ImageCache::clear() {
  // Jobs are shared, so one may outlive its map entry; the flag has to be set while the entry can
  // still be reached.
  for (auto& [k, j] : jobs_) j.job->cancelled = true;
  for (auto& [k, j] : bakeJobs_) j.job->cancelled = true;
  jobs_.clear();
  bakeJobs_.clear();
  overBudget_.clear();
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
  timeFit_.clear();
}

void ImageCache::endFrame() {
  // Runs before the counter moves on, so twins collected here are stamped with the frame that just
  // ended.
  collectJobs();
  prepareSome();
  ++frame_;
  bakesThisFrame_ = 0;
  constexpr std::uint64_t kKeepFrames = 120;
  for (auto it = baked_.begin(); it != baked_.end();) {
    // A twin last used in frame 10 stays through frame 130 and goes when the counter reaches 131.
    if (it->second->lastUsed + kKeepFrames < frame_) {
      evicted_.push_back(it->second->serial);
      if (it->second->surface) SDL_FreeSurface(it->second->surface);
      it = baked_.erase(it);
    } else {
      ++it;
    }
  }
}

// Returns the twin for this path, scale and turn, or nullptr when the caller should draw the plain
// image for now. The checks run from cheap to costly: finished twin, twin in the making or
// refused, frame quota, then the source text and the size.
const Image* ImageCache::findBaked(std::string_view path, float pixelScale, float angle) {
  constexpr int kBakesPerFrame = 4;  // bounds the hitch when a scene settles
  // A scale or turn set to something absurd by code is not baked (nor
  // converted to an integer below).
  if (!(pixelScale > 0 && pixelScale < 1e6f) || !std::isfinite(angle)) return nullptr;
  // Turns are rounded to a tenth of a degree and scales to a thousandth, so tiny differences share
  // one twin: scale 1.5 and angle 30.04 give a key ending in "|1500|300".
  const int a = static_cast<int>(std::lround(angle * 10.0f));
  const std::string key =
      std::string(path) + "|" + std::to_string(std::lround(pixelScale * 1000.0f)) + "|" + std::to_string(a);
  auto it = baked_.find(key);
  if (it != baked_.end()) {
    it->second->lastUsed = frame_;
    return it->second.get();
  }
  if (bakeJobs_.count(key) || overBudget_.count(key) || bakesThisFrame_ >= kBakesPerFrame) return nullptr;
  // Must come before the svgText_ lookup, because loading the image is what stores its text. PNGs
  // have none and end here with nullptr.
  const Image* base = find(path);
  auto text = svgText_.find(std::string(path));
  if (!base || text == svgText_.end()) return nullptr;
  const std::string& svg = text->second;
  // Only what lies between the root's opening tag and the last closing tag is reused; the root
  // itself is replaced by a new one with the twin's size.
  const auto open = svg.find("<svg"), openEnd = svg.find('>', open), close = svg.rfind("</svg>");
  if (open == std::string::npos || openEnd == std::string::npos || close == std::string::npos) return nullptr;
  // The turned image's bounding box, in screen pixels.
  const float rad = a / 10.0f * 3.14159265f / 180.0f;
  // Absolute values make the box right in every quadrant. A 100 x 50 image at scale 2 turned by 30
  // degrees is 200 x 100 before the turn and needs ceil(223.2) x ceil(186.6) = 224 x 187 pixels.
  const float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  const float w = base->width * pixelScale, h = base->height * pixelScale;
  const float bwf = std::ceil(w * c + h * s), bhf = std::ceil(w * s + h * c);
  if (!(bwf >= 1 && bhf >= 1 && bwf <= kMaxSide && bhf <= kMaxSide)) return nullptr;
  const int bw = static_cast<int>(bwf), bh = static_cast<int>(bhf);
  // A twin is only sharper: over the budget the plain image is drawn, quietly.
  if (heldPixels() + double(bw) * bh > budgetPixels()) {
    // Remembering the key makes later calls return early instead of measuring again each frame.
    overBudget_.insert(key);
    return nullptr;
  }
  ++bakesThisFrame_;
  char head[512];
  // SVG applies the transforms from right to left: the image's centre moves to the origin, is
  // scaled and turned there, and then moves to the centre of the box. Another order would turn the
  // image about a corner and push it out of the box.
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
                "<g transform=\"translate(%g %g) rotate(%g) scale(%g) translate(%g %g)\">",
                bw, bh, bw, bh, bw / 2.0, bh / 2.0, a / 10.0, pixelScale, -base->width / 2.0, -base->height / 2.0);
  std::string out = head + svg.substr(openEnd + 1, close - openEnd - 1) + "</g></svg>";
  if (workers_) {
    auto job = std::make_shared<RasterJob>();
    job->svg = std::move(out);
    job->w = bw;
    job->h = bh;
    job->limitSeconds = rasterLimit_;
    job->forTexture = true;
    workers_->submit(job);
    // While the key is here further calls return nullptr, so the same twin is not submitted twice;
    // collectJobs() moves the result to baked_.
    bakeJobs_[key] = {
        job,        std::string(path), static_cast<float>(bw) / pixelScale, static_cast<float>(bh) / pixelScale,
        pixelScale, a / 10.0f};
    return nullptr;
  }
  std::string fault;
  const auto t0 = std::chrono::steady_clock::now();
  SDL_Surface* surf = rasteriseWhole(out, bw, bh, fault);
  FrameWork& work = FrameWork::get();
  work.note(work.madeHere, work.madeHereSeconds,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), "twin", std::string(path));
  if (!surf) return nullptr;
  // The values follow the order of Image's fields; width and height are the turned box in image
  // pixels, not the natural size.
  auto img = std::make_unique<Image>(Image{std::string(path), surf, static_cast<float>(bw) / pixelScale,
                                           static_cast<float>(bh) / pixelScale, pixelScale, nextSerial_++, a / 10.0f});
  img->lastUsed = frame_;
  img->baked = true;
  img->pixelW = surf->w;
  img->pixelH = surf->h;
  return (baked_[key] = std::move(img)).get();
}

// The entry stays, so findBaked() still returns it, and its pixelW and pixelH still count in
// heldPixels() for the texture that now holds them.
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
      // The serial is read before the erase, which destroys img when it refers to this entry. The
      // caller must not use img afterwards; a later findBaked() can make the twin again.
      evicted_.push_back(img.serial);
      if (it->second->surface) SDL_FreeSurface(it->second->surface);
      baked_.erase(it);
      return;
    }
}

const Image* ImageCache::find(std::string_view path) {
  std::string key(path);
  auto it = images_.find(key);
  if (it != images_.end() && it->second && it->second->failed) return nullptr;
  // An SVG entry is good only for the scale it was made for, while a PNG (negative madeFor) is
  // good at any scale.
  if (it != images_.end() && it->second && (it->second->madeFor < 0 || it->second->madeFor == scale_)) {
    it->second->usedIn = use_;
    return it->second.get();
  }
  if (it == images_.end() && missing_.count(key)) return nullptr;
  std::string why;
  const auto t0 = std::chrono::steady_clock::now();
  auto img = load(key, why);
  FrameWork& work = FrameWork::get();
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (img && img->surface)
    work.note(work.madeHere, work.madeHereSeconds, took, "made", key);
  else
    work.note(work.looked, work.lookSeconds, took, "read", key);
  if (!img) {
    // The error is logged only the first time a path fails.
    if (!missing_.count(key)) logError("sprite image \"" + key + "\" " + why);
    missing_[key] = true;
    return nullptr;
  }
  // The entry for the old scale is replaced below, so pointers that earlier calls returned for
  // this path become invalid. Its surface and any job still running for its serial must go first.
  if (it != images_.end() && it->second && it->second->surface) SDL_FreeSurface(it->second->surface);
  if (it != images_.end() && it->second) cancelJobs(it->second->serial);
  auto& slot = images_[key];
  slot = std::move(img);
  slot->usedIn = use_;
  return slot.get();
}

std::unique_ptr<Image> ImageCache::load(const std::string& path, std::string& why) {
  const std::string base = root_ + "/Resources/" + path;
  std::string text;
  std::error_code ec;
  const bool svg = readFile(base + ".svg", text);
  // An SVG that exists but cannot be used is an error; it does not fall back to a PNG of the same
  // name.
  if (!svg && std::filesystem::exists(base + ".svg", ec)) {
    why = "is damaged: " + base + ".svg is not a regular file of at most 8 MB";
    return nullptr;
  }
  if (svg) {
    const std::string root = svgRoot(text);
    float w = 0, h = 0;
    if (const std::string fault = svgSizeFault(root, w, h); !fault.empty()) {
      why = "is damaged: " + base + ".svg " + fault;
      return nullptr;
    }
    const std::size_t n = svgElements(text);
    if (n > static_cast<std::size_t>(kMaxSvgElements)) {
      why = "is damaged: " + base + ".svg has " + std::to_string(n) + " elements (at most " +
            std::to_string(kMaxSvgElements) + ")";
      return nullptr;
    }
    // Baking re-draws the content in pixel units, which holds when the view
    // box is the size itself (as our art generator writes it).
    const bool plainBox = root.find("viewBox") == std::string::npos ||
                          root.find("viewBox=\"0 0 " + std::to_string(std::lround(w)) + " " +
                                    std::to_string(std::lround(h)) + "\"") != std::string::npos;
    if (plainBox) svgText_[path] = text;
    // The size is rounded to whole pixels and kept at 1 or more, so a thin image at a small scale
    // does not vanish.
    int pw = std::max(1, static_cast<int>(std::lround(w * scale_)));
    int ph = std::max(1, static_cast<int>(std::lround(h * scale_)));
    if (pw > kMaxSide || ph > kMaxSide) {
      // Both sides shrink by the same factor to keep the shape: 8192 x 2048 gives k = 0.5 and 4096
      // x 1024. The lower clamp keeps a very thin side from becoming 0.
      const double k = static_cast<double>(kMaxSide) / std::max(pw, ph);
      if (!capped_.count(path))
        logError("sprite image \"" + path + "\" (" + base + ".svg) would be " + std::to_string(pw) + " x " +
                 std::to_string(ph) + " pixels, over " + std::to_string(kMaxSide) +
                 " a side: drawn from a smaller one");
      capped_.insert(path);
      pw = std::clamp(static_cast<int>(pw * k), 1, kMaxSide);
      ph = std::clamp(static_cast<int>(ph * k), 1, kMaxSide);
    }
    // Comes after the side limit because it estimates the time for the size that would really be
    // drawn, and it may shrink pw and ph further.
    if (!fitTime(path, base + ".svg", text, n, pw, ph, why)) return nullptr;
    if (!withPixels_) {  // rasterised when a renderer needs it (restorePixels)
      // width and height stay the natural size even when the pixels were cut down, so the image is
      // drawn as large as before, only less sharp.
      auto img = std::make_unique<Image>(Image{path, nullptr, w, h, pw / w, nextSerial_++});
      img->madeFor = scale_;
      img->pixelW = pw;
      img->pixelH = ph;
      img->flat = plainRectangle(text, w, h, img->flatColor);
      return img;
    }
    SDL_Surface* s = rasteriseWhole(text, pw, ph, why);
    if (!s) return nullptr;
    auto img = std::make_unique<Image>(Image{path, s, w, h, static_cast<float>(s->w) / w, nextSerial_++});
    img->madeFor = scale_;
    img->pixelW = s->w;
    img->pixelH = s->h;
    return img;
  }
  const std::string png = base + ".png";
  if (!std::filesystem::exists(png, ec)) {
    why = "not found (looked for " + base + ".svg and .png)";
    return nullptr;
  }
  std::uint32_t pw = 0, ph = 0;
  // The regular file test comes first, so that a device or pipe is not opened for its header.
  if (!std::filesystem::is_regular_file(png, ec) || !pngSize(png, pw, ph)) {
    why = "is damaged: " + png + " has no PNG header";
    return nullptr;
  }
  if (pw == 0 || ph == 0 || pw > kMaxSide || ph > kMaxSide) {
    why = "is damaged: " + png + " declares " + std::to_string(pw) + " x " + std::to_string(ph) +
          " pixels (expected 1 to " + std::to_string(kMaxSide) + " a side)";
    return nullptr;
  }
  // Checked from the header's size, before anything is decoded.
  if (!withPixels_ && !fitsBudget(png, double(pw) * ph, why)) return nullptr;
  if (workers_ && !withPixels_) {  // decoded by a worker when first drawn
    auto img = std::make_unique<Image>(Image{path, nullptr, float(pw), float(ph), 1.0f, nextSerial_++});
    img->pixelW = static_cast<int>(pw);
    img->pixelH = static_cast<int>(ph);
    return img;
  }
  SDL_Surface* s = toRgba(IMG_Load(png.c_str()));
  // Covers a failed decode as well as a failed conversion, since toRgba() passes nullptr through.
  if (!s) {
    why = std::string("cannot be read: ") + IMG_GetError();
    return nullptr;
  }
  const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
  auto img = std::make_unique<Image>(Image{path, s, w, h, 1.0f, nextSerial_++});
  img->pixelW = s->w;
  img->pixelH = s->h;
  img->made = true;
  return img;
}

}  // namespace eng
