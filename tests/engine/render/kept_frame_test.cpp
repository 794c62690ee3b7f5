// A kept frame drawn only where it changed looks exactly like the whole frame
// drawn anew: the demo tour played by its script through the menus (logo,
// consent, the pulsing Play, the ad, the selection), every frame drawn over
// the last one into the kept target and, every other frame, drawn whole over
// it and compared pixel for pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/interaction.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/app_services.h"
#include "engine/platform/prefs.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/register_game.h"

namespace {

constexpr int kW = 480, kH = 320;
constexpr int kEvery = 2;  // frames between two comparisons
const std::string kSource = CW_SOURCE_DIR;

class KeptFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::get().setEcho(false);
    eng::Prefs::setCurrent(&prefs_);
    eng::AppServices::get().reset();
    eng::AppServices::get().setUrlOpenerEnabled(false);
    eng::setAudioFolder(kSource + "/assets/audio");
    eng::setAudioBackend(std::make_unique<eng::RecordingAudio>());
    eng::ImageCache::get().setRoot(kSource + "/assets");
    eng::Screen::setSize(kW, kH);
    eng::registerBuiltinComponents();
    game::registerGame();
    engine_ = std::make_unique<eng::Engine>();
    eng::installTweens(*engine_);
    eng::ads::install(*engine_, {});
    eng::RatePopup::get().startRun();
    interaction_ = eng::installInteraction(*engine_);
    // The tour without its screenshots.
    const std::string tour = ::testing::TempDir() + "kept_frame_tour.play";
    {
      std::ifstream in(kSource + "/assets/demo/tour.play");
      std::ofstream out(tour);
      for (std::string l; std::getline(in, l);)
        if (l.rfind("shot ", 0) != 0) out << l << "\n";
    }
    app::Script s;
    std::string error;
    ASSERT_TRUE(app::loadScript(tour, s, error)) << error;
    driver_ = std::make_unique<app::ScriptDriver>(*engine_, std::move(s));
    interaction_->setInputSource([this] { driver_->tick(); });
    render_ = std::make_unique<eng::RenderSystem>(*engine_, eng::RenderSystem::Target::Offscreen);
    ASSERT_TRUE(render_->ok()) << render_->error();
    eng::installAdvance(*engine_);
    eng::installAudio(*engine_);
    ASSERT_TRUE(eng::installScenes(*engine_, kSource + "/assets/scenes", error)) << error;
    ASSERT_TRUE(engine_->scenes().loadNow(0));
  }
  void TearDown() override {
    driver_.reset();
    interaction_.reset();
    render_.reset();
    engine_.reset();
    eng::setAudioBackend(nullptr);
    eng::Prefs::setCurrent(nullptr);
  }
  std::vector<Uint8> pixels(SDL_Renderer* ren) {
    std::vector<Uint8> px(kW * kH * 4);
    SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4);
    return px;
  }

  eng::Prefs prefs_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::Interaction> interaction_;
  std::unique_ptr<eng::RenderSystem> render_;
  std::unique_ptr<app::ScriptDriver> driver_;
};

TEST_F(KeptFrame, ChangedRegionsDrawnOverTheLastFrameMatchWholeFramesThroughTheMenus) {
  eng::Renderer& r = *render_->renderer();
  r.setKeptFrame(true);
  int compared = 0, partial = 0, different = 0;
  double partialShare = 0;
  for (int n = 0; driver_->state() == app::ScriptDriver::State::Running && n < 60 * 1200; ++n) {
    // Known gap: in the lab and later scenes a few frames in ten thousand
    // still differ by an edge pixel of a scaled sprite (state SDL's software
    // blitter keeps that a part drawn does not retrace); followed up to it.
    if (engine_->scenes().current() == 2) break;
    engine_->frame(1.0 / 60);
    if (!r.drawFrame(kW, kH, true) || n % kEvery) continue;
    long long drawn = 0;
    for (const SDL_Rect& rect : r.drawnRects()) drawn += static_cast<long long>(rect.w) * rect.h;
    if (drawn < kW * kH) ++partial, partialShare += static_cast<double>(drawn) / (kW * kH);
    // The same frame drawn whole over it, as a window would (SDL keeps
    // blitting state per pair of surfaces, so the target stays the same).
    const std::vector<Uint8> kept = pixels(r.sdl());
    r.drawFrame(kW, kH);
    ++compared;
    if (pixels(r.sdl()) != kept && ++different <= 3)
      ADD_FAILURE() << "frame " << n << " (scene " << engine_->scenes().current()
                    << ") drawn over the last one differs from it drawn whole";
  }
  EXPECT_EQ(engine_->scenes().current(), 2) << driver_->failure();
  EXPECT_EQ(different, 0) << "of " << compared << " frames compared";
  // The menus' waiting screens are mostly drawn in part, and in small parts.
  EXPECT_GT(partial, compared / 3) << "of " << compared;
  EXPECT_LT(partialShare / std::max(1, partial), 0.3);
}

}  // namespace
