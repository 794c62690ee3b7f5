// The menus as the window runs them: whenever a frame is left undrawn because
// nothing changed, drawing it anyway gives exactly the pixels on screen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene_file/scene_file.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/game_rules.h"
#include "tests/game/menus/menu_scene.h"

namespace {

constexpr int kW = 600, kH = 400;

class IdleMenus : public menus_test::MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    eng::Screen::setSize(kW, kH);
    render_ = std::make_unique<eng::RenderSystem>(*engine, eng::RenderSystem::Target::Offscreen);
    ASSERT_TRUE(render_->ok()) << render_->error();
    std::string error;
    ASSERT_TRUE(eng::installScenes(*engine, std::string(CW_SOURCE_DIR) + "/assets/scenes", error)) << error;
  }
  void TearDown() override {
    render_.reset();
    MenuScene::TearDown();
  }
  std::vector<Uint8> pixels() {
    std::vector<Uint8> px(kW * kH * 4);
    SDL_RenderReadPixels(render_->renderer()->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), kW * 4);
    return px;
  }
  // Runs the scene as a window would present it and checks every skipped frame.
  void watch(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      frame();
      eng::Renderer& r = *render_->renderer();
      if (r.drawFrame(kW, kH, true)) {
        shown_ = pixels();
        ++drawn_;
        continue;
      }
      ++skipped_;
      r.drawFrame(kW, kH);
      ASSERT_TRUE(pixels() == shown_) << "frame " << i << " was skipped but looks different";
    }
  }
  std::unique_ptr<eng::RenderSystem> render_;
  std::vector<Uint8> shown_;
  int drawn_ = 0, skipped_ = 0;
};

TEST_F(IdleMenus, SkippedFramesLookLikeTheLastShownOne) {
  ASSERT_TRUE(engine->scenes().loadNow(game::kSceneMainMenu));
  watch(9);  // the logo, the menu sliding in, the consent question waiting
  ASSERT_TRUE(engine->scenes().loadNow(game::kSceneSelection));
  watch(6);  // the loading cover, particles, then a still screen
  EXPECT_GT(drawn_, 60) << "the animations were drawn";
  EXPECT_GT(skipped_, 60) << "the still screens were not drawn again";
}

}  // namespace
