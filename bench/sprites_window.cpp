// The engine's side of bench/peers/peers.sh: a window at the real clock
// showing one still background, or the same background under 300 sprites
// moving every frame, drawn and paced as the game's window is.
//   bench_sprites_window still|busy SECONDS [software|gpu|auto]
// SECONDS 0: exit after the first frame presented.
//   bench_sprites_window pictures DIR
// writes the background and the sprite as PNGs (their SVGs at their own
// size) for the peers.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <SDL_image.h>

#include "app/frame_pacer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/scene_file/scene_file.h"

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "busy";
  const std::string assets = std::string(CW_SOURCE_DIR) + "/assets/Resources/";
  if (mode == "pictures" && argc > 2) {
    for (auto [svg, png] : {std::pair{"backgrounds/bg1.svg", "background.png"},
                            std::pair{"8 Cosmetics Shop/AllItems/item1.svg", "sprite.png"}}) {
      SDL_Surface* s = IMG_Load((assets + svg).c_str());
      if (!s || IMG_SavePNG(s, (std::string(argv[2]) + "/" + png).c_str()) != 0) return 1;
      SDL_FreeSurface(s);
    }
    return 0;
  }
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
  const std::string choice = argc > 3 ? argv[3] : "auto";
  using Choice = eng::RenderSystem::WindowRenderer;
  const Choice c = choice == "software" ? Choice::Software : choice == "gpu" ? Choice::Gpu : Choice::Auto;
  eng::Log::get().setEcho(false);
  eng::ImageCache::get().setRoot(std::string(CW_SOURCE_DIR) + "/assets");
  eng::registerBuiltinComponents();
  eng::Engine engine;
  eng::RenderSystem render(engine, eng::RenderSystem::Target::Window, c);
  if (!render.ok()) {
    std::fprintf(stderr, "%s\n", render.error().c_str());
    return 1;
  }
  eng::installAdvance(engine);
  const int sprites = mode == "busy" ? 300 : 0;
  std::string text = R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "orthographicSize": 3.2, "aspect": 1.5, "backgroundColor": "#000000"}]},
    {"name": "bg", "components": [{"type": "Sprite", "sprite": "backgrounds/bg1", "sortingOrder": -1}]})";
  for (int i = 0; i < sprites; ++i)
    text +=
        ",\n{\"name\": \"s" + std::to_string(i) +
        R"(", "scale": [0.5, 0.5, 1], "components": [{"type": "Sprite", "sprite": "8 Cosmetics Shop/AllItems/item1"}]})";
  text += "]}";
  std::string err;
  if (!eng::loadSceneText(engine, text, "sprites.json", err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 1;
  }
  std::vector<eng::GameObject*> moving;
  for (int i = 0; i < sprites; ++i) moving.push_back(eng::findObject("s" + std::to_string(i)));
  // Each sprite circles on its own path, as LÖVE's peer moves its own.
  engine.addHook(eng::Phase::Advance, [&] {
    const double t = engine.time().realtime;
    for (int i = 0; i < sprites; ++i) {
      const double a = t * (0.5 + (i % 7) * 0.1) + i;
      moving[i]->transform().setPosition({static_cast<float>(-4.0 + (i % 20) * 0.42 + std::cos(a) * 0.5),
                                          static_cast<float>(-2.8 + (i / 20) * 0.38 + std::sin(a) * 0.5), 0.0f});
    }
  });
  app::FramePacer pacer;
  auto last = std::chrono::steady_clock::now();
  while (!engine.quitRequested()) {
    pacer.beginFrame(std::chrono::steady_clock::now());
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
      if (ev.type == SDL_QUIT) engine.requestQuit();
    const auto now = std::chrono::steady_clock::now();
    engine.frame(std::min(std::chrono::duration<double>(now - last).count(), 1.0 / 3));
    last = now;
    if (seconds <= 0 && render.presentedFrames() > 0) break;
    if (seconds > 0 && engine.time().realtime >= seconds) break;
    pacer.setRefreshRate(render.refreshRate());
    pacer.waitForNextFrame();
  }
  return 0;
}
