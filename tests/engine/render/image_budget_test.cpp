// Pictures made away from the frame, and hostile ones: too many pixels
// together, too many elements, too slow to rasterise. Each ends with one
// error line naming its file and the magenta box, in bounded memory.
#include <SDL_image.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "tests/engine/render/render_fixture.h"

namespace {

using test::RenderFixture;

long peakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;
}

// n circles of random size over a w x h canvas: slow to rasterise.
std::string circles(int n, int w, int h) {
  std::mt19937 rng(7);
  std::ostringstream s;
  for (int i = 0; i < n; ++i)
    s << "<circle cx=\"" << rng() % w << "\" cy=\"" << rng() % h << "\" r=\"" << 50 + rng() % 400 << "\" fill=\"#"
      << std::hex << (rng() & 0xffffff) << std::dec << "\" opacity=\"0.5\"/>";
  return test::svgRect(w, h, s.str());
}

class ImageBudget : public RenderFixture {
 protected:
  void TearDown() override {
    eng::ImageCache::get().setBackground(false);
    eng::ImageCache::get().setRasterLimit(eng::ImageCache::kMaxRasterSeconds);
    RenderFixture::TearDown();
  }
  void png(const std::string& name, int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    IMG_SavePNG(s, (root_ / "Resources" / "t" / (name + ".png")).c_str());
    SDL_FreeSurface(s);
  }
  // Sprites t/NAME0..NAME(n-1), side by side over the view.
  void sprites(const std::string& name, int n, float scale) {
    std::string objects;
    for (int i = 0; i < n; ++i)
      objects += std::string(i ? "," : "") + R"({"name": "s)" + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(-4 + i * 1.5) + R"(, 0, 0], "scale": )" + std::to_string(scale) +
                 R"(, "components": [{"type": "Sprite", "sprite": "t/)" + name + std::to_string(i) + "\"}]}";
    scene(objects);
  }
  void settle() {
    for (int i = 0; i < 3; ++i) frame();
    eng::ImageCache::get().finishBackground();
    shoot();
  }
};

TEST_F(ImageBudget, HostilePicturesEndInOneLineEachAndTheMagentaBox) {
  struct Case {
    const char* what;
    std::function<void(int)> write;  // writes t/hN
    int count;
    float scale;       // about a world unit on screen each
    const char* line;  // in the error line of each refused one
    bool background;
  };
  const std::string wide =
      "<rect width=\"100000\" height=\"50000\" fill=\"#0000ff\"/>"
      "<rect y=\"50000\" width=\"100000\" height=\"50000\" fill=\"#0000ff\"/>";
  std::string many;
  for (int i = 0; i <= eng::ImageCache::kMaxSvgElements; ++i) many += "<rect width=\"1\" height=\"1\"/>";
  const Case cases[] = {
      {"4096 x 4096 PNGs", [this](int i) { png("h" + std::to_string(i), 4096); }, 3, 0.025f, "over the budget", false},
      {"4096 x 4096 PNGs on workers", [this](int i) { png("h" + std::to_string(i), 4096); }, 3, 0.025f,
       "over the budget", true},
      {"SVGs declaring 100000 x 100000",
       [&](int i) { image("h" + std::to_string(i), test::svgRect(100000, 100000, wide)); }, 3, 0.001f,
       "over the budget", true},
      {"an SVG of too many elements", [&](int i) { image("h" + std::to_string(i), test::svgRect(100, 100, many)); }, 1,
       1.0f, "elements (at most 10000)", true},
      {"an SVG too slow to rasterise", [this](int i) { image("h" + std::to_string(i), circles(400, 2000, 2000)); }, 1,
       0.05f, "takes longer than", true},
  };
  for (const Case& c : cases) {
    eng::ImageCache::get().clear();
    eng::ImageCache::get().setBackground(c.background);
    eng::ImageCache::get().setRasterLimit(c.line == std::string("takes longer than") ? 0.01 : 1.0);
    log_.clear();
    for (int i = 0; i < c.count; ++i) c.write(i);
    sprites("h", c.count, c.scale);
    settle();
    settle();  // drawn again: no new lines
    int refused = 0, drawn = 0;
    for (int i = 0; i < c.count; ++i) {
      const std::string name = "h" + std::to_string(i);
      const std::string file = (root_ / "Resources" / "t" / name).string();
      const bool no = eng::ImageCache::get().find("t/" + name) == nullptr;  // drawn as the magenta box
      int lines = 0;
      for (auto& l : log_) lines += l.find(file) != std::string::npos && l.find(c.line) != std::string::npos;
      EXPECT_EQ(lines, no ? 1 : 0) << c.what << " " << i << (log_.empty() ? "" : ": " + log_.back());
      refused += no;
      drawn += !no && at(-4 + i * 1.5f, 0).b > 200;
    }
    EXPECT_GE(refused, 1) << c.what;
    if (c.count > 1) {
      EXPECT_GE(drawn, 1) << c.what << ": what fits is drawn";
    }
    EXPECT_LE(eng::ImageCache::get().heldPixels(), eng::ImageCache::get().budgetPixels()) << c.what;
    for (int i = 0; i < c.count; ++i) {
      std::filesystem::remove(root_ / "Resources" / "t" / ("h" + std::to_string(i) + ".png"));
      std::filesystem::remove(root_ / "Resources" / "t" / ("h" + std::to_string(i) + ".svg"));
    }
  }
  EXPECT_LT(peakMb(), 1200);
}

TEST_F(ImageBudget, OnWorkersTheFrameGoesOnWhileAPictureIsMade) {
  eng::ImageCache::get().setBackground(true);
  eng::ImageCache::get().setRasterLimit(30);  // a busy machine is no fault here
  image("slow", circles(1000, 2000, 2000));   // tenths of a second at this scale
  scene(R"({"name": "slow", "scale": 0.002, "components": [{"type": "Sprite", "sprite": "t/slow"}]})");
  frame();
  frame();
  EXPECT_EQ(eng::ImageCache::get().making(), 1u) << "the frame did not wait for it";
  eng::ImageCache::get().finishBackground();
  EXPECT_EQ(eng::ImageCache::get().making(), 0u);
  shoot();
  EXPECT_FALSE(logged("t/slow")) << "within the time limit";
  const test::Rgba p = at(0, 0);
  EXPECT_GT(p.r + p.g + p.b, 0) << "drawn once made";
}

}  // namespace
