#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace {

// A real window on SDL's dummy video driver (set for every test program):
// like a bare X server, nothing outside SDL resizes the window back.
TEST(Fullscreen, LeavingGivesBackTheWindowedSizeEitherWay) {
  for (const bool viaWindowManager : {true, false}) {
    eng::Engine engine;
    eng::RenderSystem render(engine, eng::RenderSystem::Target::Window);
    ASSERT_TRUE(render.ok()) << render.error();
    SDL_Window* w = render.window();
    int w0 = 0, h0 = 0;
    SDL_GetWindowSize(w, &w0, &h0);
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);

    render.toggleFullscreen(viaWindowManager);
    render.syncScreenSize();
    EXPECT_EQ(eng::Screen::width, display.w) << viaWindowManager;
    EXPECT_EQ(eng::Screen::height, display.h) << viaWindowManager;

    render.toggleFullscreen(viaWindowManager);
    render.syncScreenSize();
    EXPECT_EQ(eng::Screen::width, w0) << viaWindowManager;
    EXPECT_EQ(eng::Screen::height, h0) << viaWindowManager;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(w), &ow, &oh);
    EXPECT_EQ(ow, w0) << "the picture is drawn for the window it goes to";
    EXPECT_EQ(oh, h0);
  }
}

}  // namespace
