// Textures of pictures the workers finished, made before anything draws
// them, a few milliseconds' worth a frame: a loading cover lifting, a card
// appearing or a scene's first frames then only copy textures made in the
// frames before.
#include <chrono>

#include "engine/render/image_cache.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {
// A frame of the still scenes costs 1-3 ms; this keeps it well under 16.7.
constexpr double kAheadSeconds = 0.003;
}  // namespace

void Renderer::makeTexturesAhead() {
  ImageCache& cache = ImageCache::get();
  for (auto& r : cache.takeReady()) ahead_.push_back(std::move(r));
  const auto t0 = std::chrono::steady_clock::now();
  while (!ahead_.empty() &&
         std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() < kAheadSeconds) {
    const auto [path, serial] = std::move(ahead_.front());
    ahead_.pop_front();
    const Image* img = cache.held(path, serial);
    if (!img || !img->surface || img->flat || textures_.count(serial)) continue;  // drawn meanwhile, or gone
    if (makeTexture(*img)) undrawn_.emplace(serial, path);
  }
}

}  // namespace eng
