#pragma once
// Sprite images by resource path. "backgrounds/bg1" is looked up as
// <root>/Resources/backgrounds/bg1.svg, then .png. SVGs are rasterised at the
// scale the screen needs (image pixels per world unit x screen pixels per
// image pixel) and kept; a new scale (the window was resized) rasterises again
// once per path. A path that has no file logs one error and yields nullptr;
// the renderer then draws a magenta box.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

struct Image {
  std::string path;       // resource path as asked for
  SDL_Surface* surface;   // RGBA, rasterised at `scale`
  float width, height;    // natural size in image pixels (100 per world unit)
  float scale;            // surface pixels per image pixel
  std::uint64_t serial;   // unique per rasterisation, keys textures
};

class ImageCache {
 public:
  static ImageCache& get();
  ~ImageCache();

  // The folder holding Resources/ and fonts/ (the game's assets folder).
  void setRoot(std::string root) { root_ = std::move(root); }
  const std::string& root() const { return root_; }

  // The scale at which images are rasterised; the renderer sets it from the
  // view. Quantised so a window being dragged larger does not rasterise every frame.
  void setScale(float screenPixelsPerImagePixel);
  float scale() const { return scale_; }

  // The image for this resource path at the current scale; nullptr if missing.
  const Image* find(std::string_view path);
  bool missing(std::string_view path) const { return missing_.count(std::string(path)) != 0; }

  // Drops every image (benchmarks measure a cold load with it).
  void clear();
  std::size_t size() const { return images_.size(); }

 private:
  std::unique_ptr<Image> load(const std::string& path, std::string& why);

  std::string root_ = "assets";
  float scale_ = 1.0f;
  std::unordered_map<std::string, std::unique_ptr<Image>> images_;
  std::unordered_map<std::string, bool> missing_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace eng
