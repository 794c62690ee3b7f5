// What a child sees at the end of the bottling scene of file 6: the box,
// closed, reads as one box, and the three bottles show through it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "tests/support/components.h"
#include "tests/support/scene_test.h"
#include "tests/support/world_rect.h"

namespace {

using eng::GameObject;
using testing_support::component;
using testing_support::spriteRect;

// Where the code moves the box and its lid, and the boxed bottles' places
// and sorting orders (bottle, fill, glint), by bottle number.
constexpr glm::vec3 kBoxPlace = {2.76f, -1.76f, 0};
constexpr glm::vec3 kCoverPlace = {2.75f, -1.14f, 0};
constexpr glm::vec3 kCapOn = {0, 0.56f, 0};
struct Boxed {
  glm::vec3 at;
  int orders[3];
};
constexpr Boxed kBoxed[3] = {
    {{0.66f, 0.29f, 0}, {6, 5, 9}}, {{0, 0.29f, 0}, {8, 7, 9}}, {{-0.66f, 0.29f, 0}, {9, 8, 10}}};
// Polish colours far from the box's pinks.
const eng::Color kPolish[3] = {{0.1f, 0.3f, 0.9f, 1}, {0.1f, 0.8f, 0.3f, 1}, {0.9f, 0.7f, 0.1f, 1}};

class BottlingEnd : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    eng::Config c = sceneFiles();
    c.render = eng::RenderSystem::Target::Offscreen;
    usePrefsFolder("cw_bottling_end");
    startWorld(c);
    ASSERT_TRUE(render && render->ok());
    loadFile("6_nail_polish.json");
    frame();
    obj("loadingCover").setActive(false);
    obj("box").transform().setLocalPosition(kBoxPlace);
    // The three capped bottles as the boxing case leaves them.
    for (int n = 1; n <= 3; ++n) {
      const std::string N = std::to_string(n);
      GameObject& bottle = obj("pack" + N);
      bottle.setParent(&obj("Packs"));
      bottle.transform().setLocalPosition(kBoxed[n - 1].at);
      bottle.transform().setLocalScale({1, 1, 1});
      const int* orders = kBoxed[n - 1].orders;
      component<eng::SpriteRenderer>(bottle).sortingOrder = orders[0];
      for (int k = 0; k < 2; ++k) component<eng::SpriteRenderer>(bottle.child(k)).sortingOrder = orders[k + 1];
      component<eng::SpriteRenderer>(obj("colorMold" + N)).color = kPolish[n - 1];
      GameObject& cap = obj("cap" + N + "a");
      cap.transform().setLocalPosition(kCapOn);
      cap.transform().setLocalScale({1, 1, 1});
      component<eng::SpriteRenderer>(cap).color = {1, 1, 1, 1};
      component<eng::SpriteRenderer>(cap).sortingOrder = 20;
    }
    obj("cover").transform().setLocalPosition(kCoverPlace);
    obj("next").transform().setLocalScale({1, 1, 1});
  }
  void TearDown() override {
    stopWorld();
    dropPrefsFolder();
  }
  // The drawn colour at the middle of each bottle's polish.
  std::vector<SDL_Color> polishSeen() {
    SDL_Surface* shot = render->capture();
    EXPECT_NE(shot, nullptr);
    std::vector<SDL_Color> out;
    if (!shot) return out;
    for (int n = 1; n <= 3; ++n) {
      const glm::vec2 mid = spriteRect(component<eng::SpriteRenderer>(obj("colorMold" + std::to_string(n)))).centre();
      const glm::vec3 px = eng::Camera::main()->worldToScreenPoint({mid.x, mid.y, 0});
      const auto* p =
          static_cast<const Uint8*>(shot->pixels) + static_cast<int>(px.y) * shot->pitch + static_cast<int>(px.x) * 4;
      out.push_back({p[0], p[1], p[2], p[3]});
    }
    SDL_FreeSurface(shot);
    return out;
  }
};

// The closed front covers all of the open box, so no second box shows
// under it or beside it.
TEST_F(BottlingEnd, TheClosedBoxIsOneBox) {
  const auto lid = spriteRect(component<eng::SpriteRenderer>(obj("cover")));
  for (const char* part : {"boxBack", "boxFront"}) {
    const auto r = spriteRect(component<eng::SpriteRenderer>(obj(part)));
    EXPECT_TRUE(r.inside(lid)) << part << " " << r << " peeks out of the lid " << lid;
  }
}

// Each bottle's polish is drawn in the same colour with the lid closed as
// without it: the lid's window shows what the child made.
TEST_F(BottlingEnd, TheBottlesShowThroughTheClosedBox) {
  GameObject& lid = obj("cover");
  lid.setActive(false);
  const auto open = polishSeen();
  lid.setActive(true);
  const auto closed = polishSeen();
  ASSERT_EQ(open.size(), 3u);
  ASSERT_EQ(closed.size(), 3u);
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_NEAR(open[n].r, kPolish[n].r * 255, 60) << "the bottle is not where it was boxed";
    EXPECT_NEAR(closed[n].r, open[n].r, 40);
    EXPECT_NEAR(closed[n].g, open[n].g, 40);
    EXPECT_NEAR(closed[n].b, open[n].b, 40);
  }
}

}  // namespace
