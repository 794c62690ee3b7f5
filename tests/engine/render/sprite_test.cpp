#include "engine/render/sprite.h"

#include <cmath>

#include "tests/engine/render/render_fixture.h"

namespace {

using test::RenderFixture;

class SpriteDrawing : public RenderFixture {};

// Two overlapping 2 x 2 squares at the origin, red and blue; which one shows.
struct OverlapCase {
  const char* what;
  int redOrder, blueOrder;
  float redZ, blueZ;
  bool redFirstInScene;
  bool redShows;
};

TEST_F(SpriteDrawing, SortingOrderThenFartherZThenSceneOrderDecideOverlap) {
  const OverlapCase cases[] = {
      {"higher sorting order wins over nearer z and later scene order", 1, 0, 5, -5, true, true},
      {"lower sorting order loses even when nearer", 0, 1, -5, 5, false, false},
      {"same order: the nearer (smaller z) is drawn over the farther", 0, 0, -1, 1, true, true},
      {"same order and z: the later in the scene is on top", 0, 0, 0, 0, true, false},
      {"same order and z, blue first: red on top", 0, 0, 0, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto obj = [](const char* name, const char* colour, int order, float z) {
      return std::string(R"({"name": ")") + name + R"(", "position": [0, 0, )" + std::to_string(z) +
             R"(], "scale": [2, 2, 1], "components": [{"type": "Sprite", "sprite": "t/white", "color": ")" + colour +
             R"(", "sortingOrder": )" + std::to_string(order) + "}]}";
    };
    const std::string red = obj("red", "#ff0000", c.redOrder, c.redZ);
    const std::string blue = obj("blue", "#0000ff", c.blueOrder, c.blueZ);
    scene(c.redFirstInScene ? red + "," + blue : blue + "," + red);
    shoot();
    if (c.redShows)
      EXPECT_RGB_NEAR(at(0, 0), 255, 0, 0);
    else
      EXPECT_RGB_NEAR(at(0, 0), 0, 0, 255);
  }
}

TEST_F(SpriteDrawing, TintMultipliesAndAlphaBlendsOverWhatIsBelow) {
  scene(
      R"({"name": "under", "scale": [3, 3, 1], "components": [{"type": "Sprite", "sprite": "t/white", "color": "#0000ff"}]},
           {"name": "over", "scale": [2, 2, 1], "components": [{"type": "Sprite", "sprite": "t/white", "color": [1, 0.5, 0, 0.5], "sortingOrder": 1}]})");
  shoot();
  // (1, 0.5, 0) at half alpha over blue.
  EXPECT_RGB_NEAR(at(0, 0), 128, 64, 128);
  EXPECT_RGB_NEAR(at(1.25f, 0), 0, 0, 255);  // outside the top square: blue only
  EXPECT_RGB_NEAR(at(2, 0), 0, 0, 0);        // outside both: the background
}

TEST_F(SpriteDrawing, SlicedSpriteWithBottomPivotRisesKeepingItsBorders) {
  scene(R"({"name": "level", "position": [0, -2, 0], "components": [{"type": "Sprite", "sprite": "t/slice",
            "drawMode": "sliced", "size": [2, 1], "pivot": [0.5, 0], "border": [0, 20, 0, 20]}]})");
  auto* s = eng::findObject("level")->getComponent<eng::SpriteRenderer>();
  for (float height : {1.0f, 3.0f}) {
    SCOPED_TRACE(height);
    s->size = {2, height};
    shoot();
    const float top = -2 + height;
    EXPECT_RGB_NEAR(at(0, -1.95f), 0, 0, 255);       // bottom border, at the pivot line
    EXPECT_RGB_NEAR(at(0, top - 0.05f), 0, 255, 0);  // top border follows the drawn height
    EXPECT_RGB_NEAR(at(0, top - 0.5f), 255, 0, 0);   // the stretched middle
    EXPECT_RGB_NEAR(at(0, top + 0.1f), 0, 0, 0);     // nothing above
    EXPECT_RGB_NEAR(at(1.1f, -1.5f), 0, 0, 0);       // width is the drawn width
  }
  EXPECT_EQ(s->drawnSize(), glm::vec2(2, 3));
}

// Slice edges that fall between pixels once left a one-pixel gap.
TEST_F(SpriteDrawing, SlicedPiecesMeetWithoutGapsAtFractionalPlacements) {
  scene(R"({"name": "pill", "components": [{"type": "Sprite", "sprite": "t/white",
            "drawMode": "sliced", "size": [2, 1], "border": [23, 23, 23, 23]}]})");
  auto& t = eng::findObject("pill")->transform();
  auto* sprite = eng::findObject("pill")->getComponent<eng::SpriteRenderer>();
  // Wide and narrow (a loading bar's fill, whose border pieces are nearly
  // their own size), at placements that fall between pixels.
  for (float border : {21.0f, 23.0f, 25.0f, 27.0f})
    for (float width : {2.0f, 0.61f, 0.53f}) {
      for (int step = 0; step < 20; ++step) {
        const float off = step * 0.0023f;  // about a ninth of a pixel each
        SCOPED_TRACE(testing::Message() << "border " << border << ", width " << width << ", offset " << off);
        sprite->border = {border, border, border, border};
        sprite->size = {width, 1};
        t.setLocalPosition({off, off, 0});
        shoot();
        const int row = static_cast<int>(160 - off * 50);
        const int left = static_cast<int>(std::ceil(240 + (off - width / 2) * 50));
        const int right = static_cast<int>(240 + (off + width / 2) * 50);
        for (int x = left + 1; x < right - 1; ++x) ASSERT_GT(px(x, row).r, 200) << "gap at column " << x;
        const int col = static_cast<int>(240 + off * 50), top = static_cast<int>(160 - (off + 0.5f) * 50);
        for (int y = top + 2; y < top + 48; ++y) ASSERT_GT(px(col, y).r, 200) << "gap at row " << y;
      }
    }
}

TEST_F(SpriteDrawing, TiledSpriteRepeatsTheImage) {
  scene(
      R"({"name": "row", "components": [{"type": "Sprite", "sprite": "t/halves", "drawMode": "tiled", "size": [3, 1], "pivot": [0, 0.5]}]})");
  shoot();
  // Tiles of 1 unit from x = 0: red then green in each.
  for (float x : {0.25f, 1.25f, 2.25f}) EXPECT_RGB_NEAR(at(x, 0), 255, 0, 0);
  for (float x : {0.75f, 1.75f, 2.75f}) EXPECT_RGB_NEAR(at(x, 0), 0, 255, 0);
}

TEST_F(SpriteDrawing, FlipMirrorsAboutThePivot) {
  struct Case {
    bool flipX;
    int leftR, leftG;
  };
  for (Case c : {Case{false, 255, 0}, Case{true, 0, 255}}) {
    SCOPED_TRACE(c.flipX);
    scene(
        std::string(
            R"({"name": "h", "scale": [2, 2, 1], "components": [{"type": "Sprite", "sprite": "t/halves", "flipX": )") +
        (c.flipX ? "true" : "false") + "}]}");
    shoot();
    EXPECT_RGB_NEAR(at(-0.5f, 0), c.leftR, c.leftG, 0);
    EXPECT_RGB_NEAR(at(0.5f, 0), c.leftG, c.leftR, 0);
  }
}

TEST_F(SpriteDrawing, RotationAboutXForeshortensAndAboutZTurns) {
  // A 2 x 2 square turned 60 degrees about x is drawn 1 unit tall, 2 wide.
  scene(
      R"({"name": "valve", "rotation": [60, 0, 0], "scale": [2, 2, 1], "components": [{"type": "Sprite", "sprite": "t/white"}]})");
  shoot();
  EXPECT_RGB_NEAR(at(0, 0.4f), 255, 255, 255);
  EXPECT_RGB_NEAR(at(0, 0.6f), 0, 0, 0);
  EXPECT_RGB_NEAR(at(0.9f, 0), 255, 255, 255);

  // Turned 45 degrees about z: the corner direction reaches farther than 1.
  scene(
      R"({"name": "turned", "rotation": [0, 0, 45], "scale": [2, 2, 1], "components": [{"type": "Sprite", "sprite": "t/white"}]})");
  shoot();
  EXPECT_RGB_NEAR(at(0, 1.3f), 255, 255, 255);
  EXPECT_RGB_NEAR(at(0.9f, 0.9f), 0, 0, 0);
}

TEST_F(SpriteDrawing, WideWindowGetsLetterboxBars) {
  eng::Screen::setSize(640, 360);  // 16:9: a 540 x 360 view with 50 px bars
  scene(
      R"({"name": "bg", "scale": [20, 20, 1], "components": [{"type": "Sprite", "sprite": "t/white", "color": "#00ff00"}]})");
  shoot();
  ASSERT_EQ(shot_->w, 640);
  EXPECT_RGB_NEAR(px(25, 180), 0, 0, 0);
  EXPECT_RGB_NEAR(px(615, 180), 0, 0, 0);
  EXPECT_RGB_NEAR(px(55, 180), 0, 255, 0);
  EXPECT_RGB_NEAR(px(585, 5), 0, 255, 0);
  // The camera maps through the same view.
  auto* cam = eng::Camera::main();
  EXPECT_NEAR(cam->worldToScreenPoint({-4.8f, 0, 0}).x, 50, 0.01);
}

TEST_F(SpriteDrawing, MissingImageLogsOnceAndDrawsAMagentaBox) {
  scene(R"({"name": "lost", "components": [{"type": "Sprite", "sprite": "nowhere/ghost"}]})");
  frame();
  shoot();
  shoot();
  EXPECT_EQ(loggedCount("nowhere/ghost"), 1);
  EXPECT_TRUE(logged("error: "));
  EXPECT_RGB_NEAR(at(0, 0), 255, 0, 255);
  EXPECT_RGB_NEAR(at(0.6f, 0), 0, 0, 0);  // a 1 x 1 box
}

TEST_F(SpriteDrawing, ChangeSpriteShowsTheNamedFrameOfTheCollection) {
  scene(R"({"name": "m", "scale": [2, 2, 1], "components": [{"type": "Sprite", "sprite": "t/white",
            "collection": ["t/white", "t/halves"]}]})");
  auto* s = eng::findObject("m")->getComponent<eng::SpriteRenderer>();
  EXPECT_FALSE(s->changeSprite("nothing"));
  EXPECT_EQ(s->spriteName(), "white");
  EXPECT_TRUE(s->changeSprite("halves"));
  shoot();
  EXPECT_RGB_NEAR(at(-0.5f, 0), 255, 0, 0);
}

TEST_F(SpriteDrawing, ScreenshotFileHoldsTheDrawnFrame) {
  scene(
      R"({"name": "sq", "scale": [2, 2, 1], "components": [{"type": "Sprite", "sprite": "t/white", "color": "#ff8fb8"}]})");
  const std::string path = (root_ / "shot.png").string();
  ASSERT_TRUE(eng::writeScreenshot(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(rgba->w, 480);
  const auto* p = static_cast<const Uint8*>(rgba->pixels) + 160 * rgba->pitch + 240 * 4;
  EXPECT_NEAR(p[0], 0xff, 3);
  EXPECT_NEAR(p[1], 0x8f, 3);
  EXPECT_NEAR(p[2], 0xb8, 3);
  SDL_FreeSurface(rgba);
}

}  // namespace

namespace {
// A scale that does not divide the image's size evenly must still hit the
// cache: the rounded surface size once made every lookup rasterise again.
TEST_F(SpriteDrawing, CachedImageIsReusedAtScalesThatRoundItsSize) {
  image("odd", test::svgRect(150, 70, "<rect width=\"150\" height=\"70\" fill=\"#ffffff\"/>"));
  for (float s : {1.0f, 1.25f, 1.3333f, 2.0f}) {
    eng::ImageCache::get().setScale(s);
    const eng::Image* a = eng::ImageCache::get().find("t/odd");
    ASSERT_NE(a, nullptr);
    const auto serial = a->serial;
    EXPECT_EQ(eng::ImageCache::get().find("t/odd")->serial, serial) << "scale " << s;
  }
}
}  // namespace

namespace {
// A settled, scaled sprite is drawn from an image baked at its screen size;
// once a texture holds it the baked pixels go. A new renderer then finds no
// pixels for its own texture and must still draw the sprite.
TEST_F(SpriteDrawing, BakedPixelsGoOnceDrawnAndANewRendererStillDrawsTheSprite) {
  scene(R"({"name": "sq", "scale": [1.6, 1.6, 1], "components": [{"type": "Sprite", "sprite": "t/halves"}]})");
  for (int i = 0; i < 10; ++i) {
    frame();
    shoot();
  }
  ASSERT_EQ(eng::ImageCache::get().bakedCount(), 1u);
  EXPECT_RGB_NEAR(at(-0.5f, 0), 255, 0, 0);
  EXPECT_RGB_NEAR(at(0.5f, 0), 0, 255, 0);
  render_.reset();
  render_ = std::make_unique<eng::RenderSystem>(*engine_, eng::RenderSystem::Target::Offscreen);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    frame();
    shoot();
    EXPECT_RGB_NEAR(at(-0.5f, 0), 255, 0, 0);
    EXPECT_RGB_NEAR(at(0.5f, 0), 0, 255, 0);
  }
}
TEST_F(SpriteDrawing, AnImageAtItsOwnSizeKeepsItsWidthAtEveryPlacement) {
  // A 50 px square with its left edge just around half pixels, where the
  // right edge (in a coarser float) may round the other way.
  scene(R"({"name": "box", "components": [{"type": "Sprite", "sprite": "t/white"}]})");
  auto& box = *eng::findObject("box");
  for (int k = 0; k < 40; ++k) {
    float x = 0.31f + static_cast<float>(k) * 0.02f;  // the left edge at 230.5 to 269.5
    for (int i = 0; i < 60; ++i) x = std::nextafter(x, 0.0f);
    for (int i = 0; i < 120; ++i, x = std::nextafter(x, 1.0f)) {
      box.transform().setLocalPosition({x, 0, 0});
      shoot();
      int white = 0;
      for (int c = 0; c < 480; ++c) white += px(c, 160).r > 128;
      ASSERT_EQ(white, 50) << "at x " << x;
    }
  }
}

}  // namespace
