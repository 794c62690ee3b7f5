#pragma once
// Sprite images by resource path. "backgrounds/bg1" is looked up as
// <root>/Resources/backgrounds/bg1.svg, then .png. SVGs are rasterised at the
// scale the screen needs (image pixels per world unit x screen pixels per
// image pixel) and kept; a new scale (the window was resized) rasterises again
// once per path. A path that has no file, or whose file is damaged (a size
// that is not finite, not positive or absurd), logs one error and yields
// nullptr; the renderer then draws a magenta box.
#include <SDL.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/opaque_area.h"

namespace eng {

struct Image {
  std::string path;      // resource path as asked for
  SDL_Surface* surface;  // RGBA, or ARGB8888 when made on a worker (area known), rasterised at `scale`
  float width, height;   // natural size in image pixels (100 per world unit)
  float scale;           // surface pixels per image pixel
  std::uint64_t serial;  // unique per rasterisation, keys textures
  float angle = 0;       // baked images: degrees turned clockwise on screen
  bool baked = false;    // made by findBaked; its pixels go once a texture holds them
  std::uint64_t lastUsed = 0;
  // The cache scale an SVG was rasterised for; negative for PNGs, which do
  // not depend on it. Rounding makes `scale` differ from it.
  float madeFor = -1;
  std::uint64_t usedIn = 0;    // the use period it was last asked for in
  int pixelW = 0, pixelH = 0;  // the size of its pixels, made or still to be made
  // An SVG that is one plain rectangle over its whole canvas: drawn as a fill
  // of this colour, never rasterised unless it is turned.
  bool flat = false;
  SDL_Color flatColor{255, 255, 255, 255};
  bool made = false;       // its pixels were made once (they count against the budget)
  bool failed = false;     // could not be made: drawn as the magenta box from now on
  bool areaKnown = false;  // made on a worker: where it is opaque was found there
  OpaqueArea area{};
};

struct RasterJob;
class RasterWorkers;

// Whether an SVG's text is one rectangle of a plain colour filling its
// w x h canvas (no corners, stroke or transparency); its colour.
bool plainRectangle(const std::string& svg, float w, float h, SDL_Color& colour);

class ImageCache {
 public:
  // No image is rasterised or decoded larger than this many pixels a side
  // (64 MB): a larger SVG is drawn from a smaller rasterisation, a larger
  // PNG is refused as damaged.
  static constexpr int kMaxSide = 4096;
  // An SVG of more elements than this is refused: our largest has 127, and
  // rasterising time grows with them (each costs about a sweep of the
  // canvas; the time estimate's small probe of 10,000 took 0.17 s).
  static constexpr int kMaxSvgElements = 2000;
  // Seconds one image may take to rasterise where the frame loop runs at
  // the real clock (ours take at most a few hundredths). Sanitized builds
  // run several times slower: the limit is for hostile pictures, so a real
  // one must not trip it there.
#if defined(__SANITIZE_ADDRESS__)
  static constexpr double kMaxRasterSeconds = 8.0;
#else
  static constexpr double kMaxRasterSeconds = 1.0;
#endif
  void setRasterLimit(double seconds) { rasterLimit_ = seconds; }  // tests make it shorter
  // Pixels the images in use (rasters and textures together) may hold, in
  // pixels at scale 1; a larger view scales it by the square of its scale,
  // up to kMaxBudgetPixels. The busiest scene (colouring) holds 9.5 million
  // at 1440 x 960 (scale 1.5), under a fifth of the 54 million allowed there.
  static constexpr double kBudgetAtScale1 = 24e6;
  static constexpr double kMaxBudgetPixels = 160e6;
  // Never less than one image of the largest size and then some.
  static constexpr double kMinBudgetPixels = 20e6;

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
  // An SVG's pixels are made only when a renderer makes its texture: until
  // then (and once the texture holds them) its surface is nullptr.
  const Image* find(std::string_view path);
  bool missing(std::string_view path) const { return missing_.count(std::string(path)) != 0; }

  // The SVG rasterised at exactly this many screen pixels per image pixel and
  // turned by angle degrees (clockwise on screen), so it can be copied 1:1 --
  // the fast path of a software renderer and the sharpest result anywhere.
  // Made for sprites whose placement has settled; at most a few new ones per
  // frame (nullptr meanwhile, and for PNGs). Unused ones go after a while.
  const Image* findBaked(std::string_view path, float pixelScale, float angle);
  // A renderer made its texture of a baked image: the pixels are not needed
  // any more (surface becomes nullptr). forgetBaked() drops the image, for a
  // renderer that finds no pixels left to make its own texture.
  void dropBakedPixels(const Image& img);
  void forgetBaked(const Image& img);
  // Once per drawn frame: counts frames, frees baked images unused for 2 s
  // worth of frames and lists their serials for the renderers' textures.
  void endFrame();
  std::vector<std::uint64_t> takeEvicted() { return std::move(evicted_); }
  std::size_t bakedCount() const { return baked_.size(); }

  // For an object that may be hidden as soon as it wakes: the image is
  // rasterised when first drawn unhidden, or by loadLater() after a frame,
  // not now (a missing file is still reported at once).
  void findLater(std::string_view path);
  // Rasterises one image asked for by findLater() that still has no pixels;
  // false when none waits.
  bool loadLater();
  // Scene changes: beginUse() starts a use period; sweepUnused() then frees
  // the images not asked for since (their serials go to takeEvicted()).
  void beginUse() {
    ++use_;
    prepare_.clear();  // for the scene that was to come
  }
  void sweepUnused();
  // A texture holds the image now: its pixels go. restorePixels() makes them
  // again for a renderer that has no texture of it.
  void releasePixels(const Image& img);
  const Image* restorePixels(const Image& img);

  // SVG rasterisations so far (tests and benchmarks count them).
  std::uint64_t rasterised() const { return rasterised_; }

  // Pixels made away from the frame: on worker threads where there are
  // threads, else a slice of each frame. An image not ready yet is left out
  // of the frame that draws it. Off (the default) pixels are made when asked
  // for, the same every run, as the headless runner needs.
  void setBackground(bool on);
  bool background() const { return workers_ != nullptr; }
  // Waits for every image being made (the tests' and benchmarks' settled state).
  void finishBackground();
  // Images asked for and still being made.
  std::size_t making() const { return jobs_.size() + bakeJobs_.size(); }
  // Pictures of a scene still to come, not in the cache yet: made on the
  // workers, a few read a frame (their files are read for their size).
  void prepare(std::vector<std::string> paths);
  // Pictures the workers finished since the last call (path and serial),
  // for a renderer to make their textures before they are first drawn; the
  // image of such a pair while the cache holds it.
  std::vector<std::pair<std::string, std::uint64_t>> takeReady() { return std::move(ready_); }
  const Image* held(const std::string& path, std::uint64_t serial) const;
  // Pixels the images in use hold now (rasters, textures, being made) and
  // the most they may hold at the current scale.
  double heldPixels() const;
  double budgetPixels() const;

  // Drops every image (benchmarks measure a cold load with it).
  void clear();
  std::size_t size() const { return images_.size(); }

 private:
  std::unique_ptr<Image> load(const std::string& path, std::string& why);
  // Whether `pixels` more fit the budget; why not when they do not.
  bool fitsBudget(const std::string& path, double pixels, std::string& why) const;
  // Shrinks pw x ph until the SVG's estimated rasterising time fits the
  // time limit; false (why set) when even a small one would not.
  bool fitTime(const std::string& path, const std::string& file, const std::string& text, std::size_t elements, int& pw,
               int& ph, std::string& why);
  std::shared_ptr<RasterJob> makeJob(const Image& img, std::string& why);
  const Image* takeJob(Image& img);
  void failImage(Image& img, const std::string& why);
  void cancelJobs(std::uint64_t serial);
  void collectJobs();

  std::string root_ = "assets";
  float scale_ = 1.0f;
  std::unordered_map<std::string, std::unique_ptr<Image>> images_;
  std::unordered_map<std::string, bool> missing_;
  std::unordered_set<std::string> capped_;                // told once that it is drawn smaller
  std::unordered_map<std::string, double> timeFit_;       // path|scale: side factor that fits the time limit
  std::unordered_map<std::string, std::string> svgText_;  // for baking
  std::unordered_map<std::string, std::unique_ptr<Image>> baked_;
  std::vector<std::uint64_t> evicted_;
  std::uint64_t frame_ = 1;
  int bakesThisFrame_ = 0;
  std::uint64_t nextSerial_ = 1;
  std::vector<std::string> later_;  // asked for by findLater(), not yet rasterised
  std::uint64_t use_ = 1;
  bool withPixels_ = false;  // load() rasterises SVGs
  std::uint64_t rasterised_ = 0;
  double rasterLimit_ = kMaxRasterSeconds;
  std::unique_ptr<RasterWorkers> workers_;
  struct ImageJob {
    std::shared_ptr<RasterJob> job;
    std::string path;
  };
  std::unordered_map<std::uint64_t, ImageJob> jobs_;  // by image serial
  std::vector<std::pair<std::string, std::uint64_t>> ready_;
  std::deque<std::string> prepare_;
  void prepareSome();
  struct BakeJob {
    std::shared_ptr<RasterJob> job;
    std::string path;
    float width, height, scale, angle;
  };
  std::unordered_map<std::string, BakeJob> bakeJobs_;  // by bake key
  std::unordered_set<std::string> overBudget_;         // twins not baked: over the budget or failed
};

}  // namespace eng
