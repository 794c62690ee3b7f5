// Values no scene file may hold but code can still set, and damaged image
// files: drawn within bounded memory and time, with one error line.
#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/render/animation.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using test::RenderFixture;

// The process's peak resident memory in MB.
long peakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;
}

class RuntimeLimits : public RenderFixture {};

TEST_F(RuntimeLimits, HugeFpsKeepsTheFrameIndexInsideTheClip) {
  scene(R"({"name": "anim", "components": [{"type": "Sprite", "sprite": "t/white"},
      {"type": "AnimationClip", "name": "spin", "frames": ["t/white", "t/halves", "t/slice"]},
      {"type": "AnimatedSprite", "playAutomatically": true}]})");
  auto* clip = eng::findObject("anim")->getComponent<eng::AnimationClip>();
  auto* player = eng::findObject("anim")->getComponent<eng::AnimatedSprite>();
  for (float fps : {1e30f, 3.4e38f, 7e9f}) {
    clip->fps = fps;
    player->play("spin");
    for (int i = 0; i < 20; ++i) {
      frame();
      ASSERT_GE(player->currentFrame(), 0) << fps;
      ASSERT_LT(player->currentFrame(), 3) << fps;
    }
  }
  clip->loop = false;
  player->play("spin");
  frame();
  EXPECT_EQ(player->currentFrame(), 2) << "a one-shot clip ends on its last frame";
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(RuntimeLimits, ParticleCountsAndRatesSetByCodeAreCapped) {
  scene(R"({"name": "fx", "components": [{"type": "ParticleSystem", "lifetime": 100}]})");
  auto* ps = eng::findObject("fx")->getComponent<eng::ParticleSystem>();
  ps->burst = 2000000000;
  ps->maxParticles = 2000000000;
  ps->play();
  EXPECT_EQ(ps->particleCount(), static_cast<std::size_t>(eng::ParticleSystem::kMaxParticles));
  ps->burst = 0;
  ps->rate = 3e38f;
  ps->play();
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_LE(ps->particleCount(), static_cast<std::size_t>(eng::ParticleSystem::kMaxParticles));
  EXPECT_GT(ps->particleCount(), 100u) << "it still emits at the capped rate";
}

// A tiny view, a huge scale, a tiny tile: each would once rasterise or
// draw without end. Drawn now within a few hundred MB.
TEST_F(RuntimeLimits, ExtremeViewsScalesAndTilesDrawInBoundedMemory) {
  scene(R"({"name": "tiles", "components": [{"type": "Sprite", "sprite": "t/white", "drawMode": "tiled",
                                             "size": [5, 5]}]},
           {"name": "big", "rotation": [0, 0, 30], "components": [{"type": "Sprite", "sprite": "t/halves",
                                                                  "sortingOrder": 1}]})");
  auto* cam = eng::findObject("Main Camera")->getComponent<eng::Camera>();
  auto* tiles = eng::findObject("tiles")->getComponent<eng::SpriteRenderer>();
  eng::findObject("big")->transform().setLocalScale(glm::vec3(200));
  tiles->size = {1e30f, 1e30f};
  for (int i = 0; i < 8; ++i) {  // held still, so a baked copy is tried too
    frame();
    shoot();
  }
  // The huge turned sprite is cut to the view and drawn over the tiles (at
  // this magnification only to a whole texel, so either half may show).
  for (float x : {-4.0f, 0.0f, 4.0f}) {
    const test::Rgba p = at(x, 0);
    EXPECT_NEAR(p.r + p.g, 255, 12) << x;
    EXPECT_LT(p.b, 6) << x;
  }
  eng::findObject("big")->transform().setLocalScale(glm::vec3(1e30f));
  for (int i = 0; i < 8; ++i) {  // drawn while held still: baked at that scale, once
    frame();
    shoot();
  }
  cam->orthographicSize = 1e-6f;
  for (int i = 0; i < 3; ++i) frame();
  shoot();
  EXPECT_LE(eng::ImageCache::get().scale(), 8.0f);
  const eng::Image* img = eng::ImageCache::get().find("t/white");
  ASSERT_NE(img, nullptr);
  // Its pixels are made when drawn and go to the texture: the size they have.
  EXPECT_LE(img->pixelW, eng::ImageCache::kMaxSide);
  EXPECT_LT(peakMb(), 1500);
}

struct DamagedImage {
  const char* name;
  std::string bytes;  // the file's content; a PNG when name ends in .png
  const char* fault;  // what the error line says after the file's path
};

std::string pngHeader(std::uint32_t w, std::uint32_t h) {
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
  return s + std::string("\x08\x06\0\0\0", 5) + std::string(64, '\0');  // the rest is garbage
}

std::string svgDeclaring(const std::string& attributes) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + "><rect width=\"10\" height=\"10\"/></svg>";
}

class DamagedImages : public RenderFixture, public ::testing::WithParamInterface<DamagedImage> {};

TEST_P(DamagedImages, DrawAMagentaBoxWithOneErrorLine) {
  const DamagedImage& d = GetParam();
  const std::string file = (root_ / "Resources" / "t" / d.name).string();
  std::ofstream(file, std::ios::binary) << d.bytes;
  const std::string path = std::string("t/") + std::string(d.name).substr(0, std::string(d.name).rfind('.'));
  scene(R"({"name": "button", "components": [{"type": "Sprite", "sprite": ")" + path + R"("}]})");
  for (int i = 0; i < 3; ++i) frame();
  shoot();
  EXPECT_RGB_NEAR(at(0, 0), 255, 0, 255);
  EXPECT_EQ(loggedCount("sprite image \"" + path + "\""), 1);
  EXPECT_TRUE(logged("sprite image \"" + path + "\" is damaged: " + file + " " + d.fault))
      << (log_.empty() ? "" : log_[0]);
  auto* sprite = eng::findObject("button")->getComponent<eng::SpriteRenderer>();
  EXPECT_EQ(sprite->naturalSize(), glm::vec2(1.0f)) << "layout gets a finite size";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedImages,
    ::testing::Values(DamagedImage{"inf.svg", svgDeclaring(R"(width="inf" height="100")"),
                                   "declares width \"inf\" (expected above 0 and at most 100000)"},
                      DamagedImage{"nan.svg", svgDeclaring(R"(width="100" height="nan")"),
                                   "declares height \"nan\" (expected above 0 and at most 100000)"},
                      DamagedImage{"zero.svg", svgDeclaring(R"(width="0" height="100")"),
                                   "declares width \"0\" (expected above 0 and at most 100000)"},
                      DamagedImage{"negative.svg", svgDeclaring(R"(width="100" height="-5")"),
                                   "declares height \"-5\" (expected above 0 and at most 100000)"},
                      DamagedImage{"absurd.svg", svgDeclaring(R"(width="1e9" height="1e9")"),
                                   "declares width \"1e9\" (expected above 0 and at most 100000)"},
                      DamagedImage{"flatbox.svg", svgDeclaring(R"(width="100" height="100" viewBox="0 0 0 100")"),
                                   "declares viewBox \"0 0 0 100\" (expected a size above 0)"},
                      DamagedImage{"infbox.svg", svgDeclaring(R"(width="100" height="100" viewBox="0 0 inf 100")"),
                                   "declares viewBox \"0 0 inf 100\" (expected four numbers)"},
                      DamagedImage{"huge.png", pngHeader(20000, 20000),
                                   "declares 20000 x 20000 pixels (expected 1 to 4096 a side)"},
                      DamagedImage{"empty.png", pngHeader(0, 16), "declares 0 x 16 pixels (expected 1 to 4096 a side)"},
                      DamagedImage{"text.png", "not a picture", "has no PNG header"}));

// A pipe would block the read for ever, a device never end it.
TEST_F(RuntimeLimits, ImageFilesThatAreNotRegularFilesAreNotRead) {
  const std::string pipe = (root_ / "Resources" / "t" / "pipe.svg").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(eng::ImageCache::get().find("t/pipe"), nullptr);
  EXPECT_TRUE(logged("sprite image \"t/pipe\" is damaged: " + (root_ / "Resources" / "t").string() +
                     "/pipe.svg is not a regular file of at most 8 MB"));
}

TEST_F(RuntimeLimits, AnSvgTooLargeToRasteriseIsDrawnFromASmallerOneWithOneErrorLine) {
  // Two halves, so it is rasterised (one plain rectangle would be a fill).
  image("huge", test::svgRect(30000, 30000,
                              "<rect width=\"30000\" height=\"15000\" fill=\"#00ff00\"/>"
                              "<rect y=\"15000\" width=\"30000\" height=\"15000\" fill=\"#00ff00\"/>"));
  scene(R"({"name": "huge", "scale": 0.01, "components": [{"type": "Sprite", "sprite": "t/huge"}]})");
  for (int i = 0; i < 10; ++i) frame();
  const eng::Image* img = eng::ImageCache::get().find("t/huge");
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->width, 30000.0f) << "it keeps its size in the world";
  const std::uint64_t made = eng::ImageCache::get().rasterised();
  shoot();
  EXPECT_EQ(eng::ImageCache::get().rasterised(), made + 1);
  EXPECT_LE(std::max(img->pixelW, img->pixelH), eng::ImageCache::kMaxSide);
  EXPECT_RGB_NEAR(at(0, 0), 0, 255, 0);
  EXPECT_RGB_NEAR(at(1.4f, 1.4f), 0, 255, 0);  // 3 world units wide at scale 0.01
  EXPECT_RGB_NEAR(at(1.6f, 0), 0, 0, 0);
  // Rasterised again at another view scale: still one line.
  eng::findObject("Main Camera")->getComponent<eng::Camera>()->orthographicSize = 1.6f;
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(loggedCount("sprite image \"t/huge\""), 1);
  EXPECT_TRUE(logged("sprite image \"t/huge\" (" + (root_ / "Resources/t/huge.svg").string() +
                     ") would be 15000 x 15000 pixels, over 4096 a side: drawn from a smaller one"));
  EXPECT_LT(peakMb(), 1500);
}

}  // namespace
