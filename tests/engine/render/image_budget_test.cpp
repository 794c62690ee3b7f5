// Pictures made away from the frame, and hostile ones: too many pixels
// together, too many elements, too slow to rasterise. Each ends with one
// error line naming its file and the magenta box, in bounded memory.
#include <SDL_image.h>
#include <sys/resource.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/render/frame_work.h"
#include "engine/render/sprite.h"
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
       1.0f, "elements (at most 2000)", true},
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

// Headless (no workers) a picture is made inside the frame that draws it:
// one whose estimated time is over the limit is made smaller first, not
// found too slow after the fact.
TEST_F(ImageBudget, ASlowPictureIsMadeSmallerBeforeItHoldsTheFrame) {
  eng::ImageCache::get().setRasterLimit(0.2);
  image("slow", circles(400, 2000, 2000));
  scene(R"({"name": "slow", "scale": 0.002, "components": [{"type": "Sprite", "sprite": "t/slow"}]})");
  settle();
  const eng::Image* img = eng::ImageCache::get().find("t/slow");
  ASSERT_NE(img, nullptr) << (log_.empty() ? "" : log_.back());
  const int full = static_cast<int>(std::lround(2000 * eng::ImageCache::get().scale()));
  EXPECT_LT(img->pixelW, full);
  EXPECT_GE(img->pixelW, full / 8);
  int lines = 0;
  for (auto& l : log_)
    lines += l.find("t/slow") != std::string::npos && l.find("drawn from a smaller one") != std::string::npos;
  EXPECT_EQ(lines, 1);
  const test::Rgba p = at(0, 0);
  EXPECT_GT(p.r + p.g + p.b, 0) << "drawn, smaller";
}

}  // namespace

// Workers leave a picture's pixels in the texture's format with its opaque
// parts found; the frame must show exactly what pictures made in it show:
// colours in their channels, a see-through panel's opaque inside hiding only
// what it covers, a turned sprite's twin.
TEST_F(ImageBudget, PicturesMadeOnWorkersLookLikeThoseMadeInTheFrame) {
  image("bg", test::svgRect(960, 640,
                            "<rect width=\"960\" height=\"640\" fill=\"#2040c0\"/>"
                            "<rect x=\"100\" y=\"80\" width=\"300\" height=\"200\" fill=\"#e0a010\"/>"));
  image("panel", test::svgRect(600, 400, "<rect width=\"600\" height=\"400\" rx=\"80\" fill=\"#30c060\"/>"));
  image("dot", test::svgRect(100, 100, "<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"#c02080\" fill-opacity=\"0.6\"/>"));
  const std::string objects = R"(
    {"name": "bg", "components": [{"type": "Sprite", "sprite": "t/bg"}]},
    {"name": "panel", "position": [0.5, 0, -1], "components": [{"type": "Sprite", "sprite": "t/panel"}]},
    {"name": "dot", "position": [-2, 1, -2], "rotation": [0, 0, 30], "scale": 1.3,
     "components": [{"type": "Sprite", "sprite": "t/dot"}]})";
  auto look = [&](bool workers) {
    eng::ImageCache::get().clear();
    eng::ImageCache::get().setBackground(workers);
    scene(objects);
    for (int i = 0; i < 10; ++i) {
      frame();
      eng::ImageCache::get().finishBackground();
    }
    shoot();
    std::vector<Uint8> pixels(shot_->h * shot_->pitch);
    std::memcpy(pixels.data(), shot_->pixels, pixels.size());
    return pixels;
  };
  const std::vector<Uint8> inFrame = look(false), onWorkers = look(true);
  ASSERT_EQ(inFrame.size(), onWorkers.size());
  int differ = 0;
  for (std::size_t i = 0; i < inFrame.size(); ++i) differ += inFrame[i] != onWorkers[i];
  EXPECT_EQ(differ, 0) << "bytes that differ";
  EXPECT_RGB_NEAR(at(-4, -2.5), 0x20, 0x40, 0xc0);  // the background, not swapped
}

// A picture finished on a worker while it is hidden (a card woken see-through,
// a picture under a loading cover) gets its texture in the frames before it
// shows, and keeps it however long it stays hidden: the frame it shows in
// only copies it.
TEST_F(ImageBudget, APictureFinishedWhileHiddenHasItsTextureWhenItShows) {
  eng::ImageCache::get().setBackground(true);
  image("card", test::svgRect(400, 300, "<rect width=\"400\" height=\"300\" rx=\"40\" fill=\"#c04020\"/>"));
  image("tag", test::svgRect(100, 100, "<rect width=\"100\" height=\"100\" rx=\"20\" fill=\"#20a040\"/>"));
  scene(R"({"name": "card", "components": [{"type": "Sprite", "sprite": "t/card"}]},
           {"name": "tag", "position": [3, 2, 0], "components": [{"type": "Sprite", "sprite": "t/tag"}]},
           {"name": "cover", "scale": 12, "components": [{"type": "Sprite", "sprite": "t/white", "sortingOrder": 5}]})");
  auto* tag = eng::findObject("tag")->getComponent<eng::SpriteRenderer>();
  tag->color.a = 0;
  for (int i = 0; i < 200; ++i) shoot();  // drawn frames, past the 2 s an unused texture is kept
  const eng::FrameWork before = eng::FrameWork::get();
  eng::findObject("cover")->setActive(false);
  tag->color.a = 1;
  shoot();
  EXPECT_EQ(eng::FrameWork::get().textures, before.textures) << "no texture made in the frame they show in";
  EXPECT_EQ(eng::FrameWork::get().leftOut, before.leftOut) << "none left out";
  EXPECT_RGB_NEAR(at(0, 0), 0xc0, 0x40, 0x20);
  EXPECT_RGB_NEAR(at(3, 2), 0x20, 0xa0, 0x40);
}

// A scene's pictures made ahead of its load: its first frame shows them all
// and makes no texture. Only its active sprites' pictures are made (a hidden
// branch waits until it shows).
TEST_F(ImageBudget, ASceneMadeAheadShowsWholeInItsFirstFrame) {
  eng::ImageCache::get().setBackground(true);
  image("bg", test::svgRect(960, 640, "<rect width=\"960\" height=\"640\" rx=\"30\" fill=\"#2040c0\"/>"));
  image("card", test::svgRect(200, 200, "<rect width=\"200\" height=\"200\" rx=\"40\" fill=\"#c04020\"/>"));
  image("later", test::svgRect(200, 200, "<rect width=\"200\" height=\"200\" rx=\"40\" fill=\"#20c040\"/>"));
  const auto dir = root_ / "scenes";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "build_list.json") << R"(["first.json", "next.json"])";
  std::ofstream(dir / "first.json") << R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
    "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 3.2, "aspect": 1.5}]}]})";
  std::ofstream(dir / "next.json") << R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
    "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 3.2, "aspect": 1.5}]},
    {"name": "bg", "components": [{"type": "Sprite", "sprite": "t/bg"}]},
    {"name": "card", "position": [1, 1, -1], "components": [{"type": "Sprite", "sprite": "t/card"}]},
    {"name": "hidden", "active": false, "children": [
      {"name": "later", "components": [{"type": "Sprite", "sprite": "t/later"}]}]}]})";
  std::string err;
  ASSERT_TRUE(eng::installScenes(*engine_, dir.string(), err)) << err;
  ASSERT_TRUE(engine_->scenes().loadNow(0));
  engine_->scenes().prepare(1);
  for (int i = 0; i < 5; ++i) {
    shoot();
    eng::ImageCache::get().finishBackground();
  }
  EXPECT_EQ(eng::ImageCache::get().size(), 2u) << "the active sprites' pictures, not the hidden branch's";
  const eng::FrameWork before = eng::FrameWork::get();
  ASSERT_TRUE(engine_->scenes().loadNow(1));
  shoot();
  EXPECT_EQ(eng::FrameWork::get().textures, before.textures) << "no texture made in its first frame";
  EXPECT_EQ(eng::FrameWork::get().leftOut, before.leftOut) << "nothing left out";
  EXPECT_RGB_NEAR(at(-3, -2), 0x20, 0x40, 0xc0);
  EXPECT_RGB_NEAR(at(1, 1), 0xc0, 0x40, 0x20);
}
