/*
 * Gives each test a scratch asset folder, an engine and a renderer, then lets it probe what was
 * drawn. A test writes pictures with image(), loads objects with scene(), steps time with frame()
 * and draws with shoot(), whose pixels px() and at() read until the next shoot(). Log lines
 * collect in log_ for logged() and loggedCount(). The image cache, log and screen size are shared
 * by the whole process, so SetUp sets them anew and TearDown unhooks the listener and empties the
 * cache.
 */
#pragma once
// A small engine with an offscreen renderer at 480 x 320 (50 pixels per world
// unit, world origin at pixel 240, 160) and a few flat test images, so pixel
// probes read plain colours.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <SDL_image.h>
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/screenshot.h"
#include "engine/scene_file/scene_file.h"

namespace test {

struct Rgba {
  int r, g, b, a;
};

inline std::string svgRect(int w, int h, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\">" + body + "</svg>";
}

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side out of each other's folder; tests
    // within one process reuse the name after TearDown deletes it.
    root_ = fs::temp_directory_path() / ("cw_render_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Resources" / "t");
    fs::create_directories(root_ / "fonts");
    fs::copy_file(std::string(CW_SOURCE_DIR) + "/assets/fonts/DejaVuSans.ttf", root_ / "fonts" / "DejaVuSans.ttf",
                  fs::copy_options::overwrite_existing);
    image("white", svgRect(100, 100, "<rect width=\"100\" height=\"100\" fill=\"#ffffff\"/>"));
    image("halves", svgRect(100, 100,
                            "<rect width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
                            "<rect x=\"50\" width=\"50\" height=\"100\" fill=\"#00ff00\"/>"));
    // Red body, a green 20 px top border and a blue 20 px bottom border.
    image("slice", svgRect(100, 100,
                           "<rect width=\"100\" height=\"100\" fill=\"#ff0000\"/>"
                           "<rect width=\"100\" height=\"20\" fill=\"#00ff00\"/>"
                           "<rect y=\"80\" width=\"100\" height=\"20\" fill=\"#0000ff\"/>"));
    eng::ImageCache::get().clear();
    eng::ImageCache::get().setRoot(root_.string());
    eng::registerBuiltinComponents();
    // Set for each test, since one may pick another size and at() counts on 480 x 320.
    eng::Screen::setSize(480, 320);
    engine_ = std::make_unique<eng::Engine>();
    render_ = std::make_unique<eng::RenderSystem>(*engine_, eng::RenderSystem::Target::Offscreen);
    eng::installAdvance(*engine_);
    ASSERT_TRUE(render_->ok()) << render_->error();
    // The listener holds this, so it must be removed before the fixture goes. Lines logged earlier
    // in SetUp are not in log_.
    logId_ = eng::Log::get().addListener([this](const std::string& l) { log_.push_back(l); });
  }
  void TearDown() override {
    eng::Log::get().removeListener(logId_);
    // The renderer was built on a reference to the engine, so it goes first.
    render_.reset();
    engine_.reset();
    if (shot_) SDL_FreeSurface(shot_);
    eng::ImageCache::get().clear();
    std::filesystem::remove_all(root_);
  }

  void image(const std::string& name, const std::string& svg) {
    std::ofstream(root_ / "Resources" / "t" / (name + ".svg")) << svg;
  }

  // Loads a scene whose objects follow a black-background camera.
  void scene(const std::string& objects) {
    // A half height of 3.2 makes 6.4 units span 320 pixels, hence 50 per unit, and aspect 1.5
    // fills 480 x 320 without bars. World (1, 1) is then pixel (290, 110).
    std::string text = R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 3.2, "aspect": 1.5, "backgroundColor": "#000000"}]})";
    if (!objects.empty()) text += ",\n" + objects;
    text += "]}";
    std::string err;
    ASSERT_TRUE(eng::loadSceneText(*engine_, text, "fixture.json", err)) << err;
  }

  void frame() { engine_->frame(1.0 / 60); }

  // Draws the frame now and keeps its pixels for probes.
  void shoot() {
    if (shot_) SDL_FreeSurface(shot_);
    shot_ = render_->capture();
    ASSERT_NE(shot_, nullptr);
  }
  // Needs an earlier shoot() and a point inside the shot. Rows are stepped by pitch, which may be
  // wider than 4 bytes times the width.
  Rgba px(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(shot_->pixels) + y * shot_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // The pixel under a world point.
  Rgba at(float wx, float wy) const { return px(static_cast<int>(240 + wx * 50), static_cast<int>(160 - wy * 50)); }
  bool logged(const std::string& part) const {
    for (auto& l : log_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Counts lines, so one holding the text twice adds 1.
  int loggedCount(const std::string& part) const {
    int n = 0;
    for (auto& l : log_)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }

  std::filesystem::path root_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::RenderSystem> render_;
  SDL_Surface* shot_ = nullptr;
  std::vector<std::string> log_;
  int logId_ = 0;
};

// Evaluates p once, and the do-while makes it a single statement that fits an if/else without
// braces. Each channel may be off by up to 6; alpha is not compared.
#define EXPECT_RGB_NEAR(p, R, G, B)     \
  do {                                  \
    const auto q_ = (p);                \
    EXPECT_NEAR(q_.r, R, 6) << "red";   \
    EXPECT_NEAR(q_.g, G, 6) << "green"; \
    EXPECT_NEAR(q_.b, B, 6) << "blue";  \
  } while (0)

}  // namespace test
