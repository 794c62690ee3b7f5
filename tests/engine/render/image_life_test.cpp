// When images are rasterised and freed: only for what a frame shows, once
// per image while a texture holds it, and no longer once a scene that used
// them is left.
#include "engine/render/sprite.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using test::RenderFixture;

class ImageLife : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // Opaque red in two halves, so not a plain rectangle drawn as a fill.
    image("red", test::svgRect(100, 100,
                               "<rect width=\"100\" height=\"50\" fill=\"#ff0000\"/>"
                               "<rect y=\"50\" width=\"100\" height=\"50\" fill=\"#ff0000\"/>"));
  }
  std::uint64_t rasterised() const { return eng::ImageCache::get().rasterised() - before_; }
  std::uint64_t before_ = eng::ImageCache::get().rasterised();
  // A sprite of image NAME, scale k, sorting order `order`, at x.
  static std::string sprite(const char* name, const char* image, float k, int order, float x = 0) {
    return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "scale": [)" +
           std::to_string(k) + ", " + std::to_string(k) + R"(, 1], "components": [{"type": "Sprite", "sprite": ")" +
           image + R"(", "sortingOrder": )" + std::to_string(order) + "}]}";
  }
};

TEST_F(ImageLife, OnlyImagesAFrameShowsAreRasterised) {
  scene(sprite("card", "t/halves", 3, 5) + "," + sprite("under", "t/red", 1, 0) + "," +
        sprite("away", "t/slice", 1, 0, 30));
  frame();
  EXPECT_EQ(rasterised(), 0u) << "waking rasterises nothing";
  shoot();
  EXPECT_EQ(rasterised(), 1u) << "the card only: the red square is under it, the slice out of view";
  EXPECT_RGB_NEAR(at(-0.5f, 0), 255, 0, 0);
  EXPECT_RGB_NEAR(at(0.5f, 0), 0, 255, 0);
  eng::findObject("card")->setActive(false);
  shoot();
  EXPECT_EQ(rasterised(), 2u);
  EXPECT_RGB_NEAR(at(0, 0), 255, 0, 0);
  shoot();
  EXPECT_EQ(rasterised(), 2u) << "the textures hold them";
  EXPECT_EQ(eng::ImageCache::get().find("t/red")->surface, nullptr) << "pixels held once, by the texture";
}

TEST_F(ImageLife, APlainRectangleIsAFillNotPixels) {
  scene(sprite("shade", "t/white", 2, 0) + "," + sprite("turned", "t/white", 1, 1, 3));
  eng::findObject("shade")->getComponent<eng::SpriteRenderer>()->color = {0.5f, 1, 0, 0.5f};
  frame();
  shoot();
  EXPECT_EQ(rasterised(), 0u);
  EXPECT_RGB_NEAR(at(0, 0), 64, 128, 0);  // half of (0.5, 1, 0) over black
  EXPECT_RGB_NEAR(at(3, 0), 255, 255, 255);
  eng::findObject("turned")->transform().setLocalEulerAngles({0, 0, 30});
  shoot();
  EXPECT_EQ(rasterised(), 1u) << "a turned one needs its pixels";
  EXPECT_RGB_NEAR(at(3, 0), 255, 255, 255);
}

TEST_F(ImageLife, ALoadedSceneFreesWhatOnlyTheSceneLeftUsed) {
  const std::string dir = root_.string() + "/scenes";
  std::filesystem::create_directories(dir);
  auto write = [&](const char* file, const std::string& objects) {
    std::ofstream(dir + "/" + file) << R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 3.2, "aspect": 1.5}]},)" +
                                           objects + "]}";
  };
  write("a.json", sprite("red", "t/red", 1, 0) + "," + sprite("white", "t/white", 1, 0, 2));
  write("b.json", sprite("white", "t/white", 1, 0, 2));
  std::ofstream(dir + "/build_list.json") << R"(["a.json", "b.json"])";
  std::string error;
  ASSERT_TRUE(eng::installScenes(*engine_, dir, error)) << error;
  ASSERT_TRUE(engine_->scenes().loadNow(0));
  frame();
  shoot();
  auto& cache = eng::ImageCache::get();
  const eng::Image* white = cache.find("t/white");
  engine_->scenes().load(1);
  frame();  // loads b at its end
  frame();  // b's first frame; what nothing asked for goes after it
  EXPECT_EQ(cache.find("t/white"), white) << "still used: kept";
  EXPECT_EQ(cache.size(), 1u) << "the red square went with scene a";
  shoot();
  EXPECT_RGB_NEAR(at(2, 0), 255, 255, 255);
}

}  // namespace
