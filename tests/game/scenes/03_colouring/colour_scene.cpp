/*
 * Builds the colouring scene in code and drives it for the tests. SetUp starts a world whose scene
 * loads are recorded and refused. begin puts the product and molds into the shared Order before it
 * builds the objects, because the frame it then runs is the scene start, which works from them.
 * colourMold plays one round from the offered button to the end of the pour, and the small readers
 * below it look objects up by name. Order outlives a world, so TearDown empties what a test put
 * there.
 */
#include "tests/game/scenes/03_colouring/colour_scene.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/app_services.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/register_game.h"
#include "game/scenes/02_mixing/mixing_lab.h"

namespace colour_test {

using eng::GameObject;

namespace {}

void ColourScene::SetUp() {
  eng::Config config = codeBuiltScene();
  config.interaction = false;
  startWorld(config);
  // Each entry is named after its position, so "s5" in loaded means that the controller asked for
  // entry 5.
  engine->scenes().setBuildList({"s0", "s1", "s2", "s3", "s4", "s5", "s6"});
  engine->scenes().setLoader([this](const std::string& path, std::string&) {
    loaded = path;
    return false;  // refused: the scene stays, as while the next scenes are not built
  });
  // Cleared here and not in begin, so a test can leave old colours in Order between the two and
  // see the scene start drop them.
  game::Order::get().colours.clear();
  loaded.clear();
}

void ColourScene::TearDown() {
  stopWorld();
  game::Order::get().molds.clear();
  game::Order::get().colours.clear();
  game::Order::get().product = 0;
}

void ColourScene::begin(int product, std::vector<int> molds) {
  game::Order::get().product = product;
  game::Order::get().molds = std::move(molds);
  build();
  frame();
}

// Copies controller_ as the target, so build has to make the controller before the first button.
GameObject& ColourScene::button(const std::string& name, const std::string& touchUp, int number) {
  GameObject& o = spriteObj(name, nullptr);
  auto& b = o.addComponent<TapButton>();
  b.targetObject = controller_;
  b.TouchUp = touchUp;
  b.ObjectNumber = number;
  return o;
}

// All kits repeat the slot names; only the root and the pack carry the number. The slots lie at
// local x 0.8, 1.6 and 2.4. As moldShape starts at 0.5, a later alpha of 1 or 0 must come from the
// colouring line.
GameObject& ColourScene::kit(int p) {
  GameObject& k = make("lipstickKit" + std::to_string(p), nullptr, {2, -1.97f, -10});
  for (int i = 1; i <= 3; ++i) {
    spriteObj("moldShape" + std::to_string(i), &k, {i * 0.8f, 0, 0}, 0.5f);
    spriteObj("shape" + std::to_string(i), &k, {i * 0.8f, 0, 0}, 0);
  }
  spriteObj("kitPack" + std::to_string(p), &k);
  k.setActive(false);
  return k;
}

void ColourScene::build() {
  GameObject& cam = make("Main Camera", nullptr, {-4.8f, 0, -10});
  cam.setTag("MainCamera");
  cam.addComponent<eng::Camera>();

  SoundManager& m = soundManager();
  m.otherSound = "other";
  m.robotSound = "robot";
  m.beltSound = "belt";
  // With a single entry, whichever cheer is picked gives the clip name that the tests count.
  m.arrayOfCheerUps = {"cheer_great"};

  controller_ = &make("s2_MoldColors");
  GameObject& cover = make("loadingCover");
  GameObject& bar = spriteObj("bar", &cover);
  game::spriteOf(bar).drawMode = "sliced";
  game::spriteOf(bar).size = {0, 0.28f};
  cover.setActive(false);

  conveyor();

  for (int i = 1; i <= 6; ++i) {
    button("Button" + std::to_string(i), "tapBtn", i);
    spriteObj("pointer_" + std::to_string(i), nullptr, {}, 0);
  }
  game::spriteOf(button("Btn", "tapPackBtn")).flipY = true;  // as a finished visit left it
  spriteObj("pointer", nullptr, {}, 0);
  button("next", "next").transform().setLocalScale({0, 0, 1});
  for (const char* p : {"moldPar", "task", "hit1", "hit2", "hit3"}) particles(p);
  particles("endtask").addComponent<eng::AudioSource>().clip = "other";

  GameObject& mold = spriteObj("actualMold1", nullptr, {-11.23f, -1.9f, 0});
  spriteObj("moldMix", &mold);
  spriteObj("colorMold", &mold, {0, 0.06f, 0}, 0);
  GameObject& bottle = spriteObj("actualMold2", nullptr, {-13, -1.59f, 1});
  // Must stay the first child: the bottle test reads its position through children().front().
  spriteObj("moldMix", &bottle, {0.2f, -0.6f, 0});
  GameObject& polish = spriteObj("colorMold", &bottle, {}, 0);
  game::spriteOf(polish).drawMode = "sliced";
  // The first bottle therefore shows a height of 0.1 before its pour.
  game::spriteOf(polish).size = {0.72f, 0.1f};

  // Each part hangs from the one before it, so moving the carriage or swinging an arm carries the
  // Placer and the fill it holds.
  GameObject& top = spriteObj("Top", nullptr, {0, 2.3f, 0});
  GameObject& arm = spriteObj("machine1", &top);
  GameObject& lever = spriteObj("LeverMach", &arm, {0, -0.5f, 0});
  spriteObj("Placer", &lever, {0, -0.5f, 0});
  GameObject* kits[3] = {&kit(1), &kit(2), &kit(3)};

  colours_ = &controller_->addComponent<ColouringLine>();
  colours_->Obj = &cover;
  colours_->actualMold1 = &mold;
  colours_->actualMold2 = &bottle;
  colours_->lipstickKit1 = kits[0];
  colours_->lipstickKit2 = kits[1];
  colours_->lipstickKit3 = kits[2];
}

// A failed ASSERT leaves only this helper, so callers check HasFatalFailure before they go on.
void ColourScene::colourMold(int num) {
  const std::string button = "Button" + std::to_string(num);
  ASSERT_TRUE(runUntil([&] { return tapEnabled(button); }, 20)) << button << " never offered";
  const std::size_t before = game::Order::get().colours.size();
  tap(button);
  ASSERT_EQ(game::Order::get().colours.size(), before + 1);
  ASSERT_TRUE(runUntil([&] { return !playing("moldPar"); }, 6)) << "the pour did not end";
}

eng::Color ColourScene::color(const std::string& name) { return game::spriteOf(obj(name)).color; }
glm::vec2 ColourScene::drawn(const std::string& name) { return game::drawnSize(obj(name)); }
std::string ColourScene::sprite(const std::string& name) { return game::spriteOf(obj(name)).sprite; }
glm::vec3 ColourScene::localPos(const std::string& name) { return obj(name).transform().localPosition(); }

bool ColourScene::playing(const std::string& name) {
  return obj(name).getComponent<eng::ParticleSystem>()->isPlaying();
}

}  // namespace colour_test
