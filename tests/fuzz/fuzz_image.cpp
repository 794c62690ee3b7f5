// A sprite image file through the image cache as the game loads it: the
// first byte picks SVG or PNG, the rest is the file. Every check the cache
// makes before decoding or rasterising runs, then the decoder itself.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/render/image_cache.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path root = [] {
    eng::Log::get().setEcho(false);
    const fs::path r = fs::temp_directory_path() / ("cw_fuzz_image_" + std::to_string(::getpid()));
    fs::create_directories(r / "Resources");
    return r;
  }();
  if (size == 0) return 0;
  const bool svg = data[0] & 1;
  const fs::path file = root / "Resources" / (svg ? "f.svg" : "f.png");
  fs::remove(root / "Resources" / (svg ? "f.png" : "f.svg"));
  if (FILE* f = std::fopen(file.c_str(), "wb")) {
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
  }
  auto& cache = eng::ImageCache::get();
  cache.clear();
  cache.setRoot(root.string());
  // Small rasterisations: the fuzzer looks for faults, not for slow art.
  cache.setScale(0.125f);
  if (const eng::Image* img = cache.find("f"); img && !img->surface) cache.restorePixels(*img);
  cache.clear();
  return 0;
}
