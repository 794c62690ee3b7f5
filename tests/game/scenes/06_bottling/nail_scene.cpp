/*
 * Builds a small bottling scene in code and plays it through the pointer, so tests can run the
 * controller without the scene file. SetUp starts an empty world; begin puts the molds and colours
 * into game::Order, then builds the objects with the controller last and runs one frame. From
 * there the helpers press, move, release and step time until the controller's effects appear, such
 * as a new drag component or a higher bottle number. game::Order is shared by the whole process
 * and outlives the world, so TearDown clears it.
 */
#include "tests/game/scenes/06_bottling/nail_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/app_services.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/register_game.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "game/scenes/03_colouring/colouring_line.h"
#include "game/scenes/06_bottling/bottling_drag.h"

namespace nail_test {

using eng::GameObject;

namespace {}  // namespace

void NailScene::SetUp() {
  startWorld(codeBuiltScene());
  engine->scenes().setBuildList({"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7"});
  // Keeps the requested path for the test to read. Returning false makes the load fail, which also
  // logs an error that tests must count.
  engine->scenes().setLoader([this](const std::string& path, std::string&) {
    loaded = path;
    return false;  // refused: the shop is not built yet
  });
  game::Order::get().bottle = 0;
}

// The world stops first, so no component is still running when the lists it reads are emptied.
void NailScene::TearDown() {
  stopWorld();
  game::Order::get().molds.clear();
  game::Order::get().colours.clear();
  game::Order::get().bottle = 0;
  game::Order::get().product = 0;
}

// The order is filled before build because the controller reads it when it starts. packSprites is
// either empty, which leaves the bottles' sprites unset, or holds one entry for each of the three
// bottles.
void NailScene::begin(std::vector<int> molds, std::vector<eng::Color> colours, std::vector<std::string> packSprites) {
  game::Order::get().product = game::kNailPolish;
  game::Order::get().molds = std::move(molds);
  game::Order::get().colours = std::move(colours);
  build(packSprites);
  frame();
}

void NailScene::build(const std::vector<std::string>& packSprites) {
  mainCamera();

  usualSounds();

  controller_ = &make("s5_Nailpolish");
  GameObject& cover = make("loadingCover", nullptr, {0, 0, -5});
  GameObject& bar = spriteObj("bar", &cover);
  game::spriteOf(bar).drawMode = "sliced";
  game::spriteOf(bar).size = {0, 0.28f};
  // Starts inactive, so a test that finds it active knows the controller turned it on.
  cover.setActive(false);

  GameObject& lines = spriteObj("Lines", nullptr, {0, 0, 5});
  auto& clip = lines.addComponent<eng::AnimationClip>();
  clip.name = "run";
  clip.frames = {""};
  lines.addComponent<eng::Animator>().setEnabled(false);
  GameObject& gears = make("gears");
  spriteObj("gearA", &gears);
  spriteObj("gearB", &gears);
  spriteObj("pointer_1", nullptr, {2.76f, 0, 0}, 0);
  for (const char* p : {"task", "hit1", "hit2", "hit3"}) particles(p);
  particles("endtask").addComponent<eng::AudioSource>().clip = "other";

  spriteObj("box", nullptr, {2.76f, -4, 0});
  // Boxed bottles become children of this object, so their slots are local to it: bottle 1 at
  // (0.66, 0.29) ends at (3.42, -1.47) in the world.
  make("Packs", nullptr, {2.76f, -1.76f, 0});
  spriteObj("cover", nullptr, {2.75f, 4, 0});
  GameObject& boxCol = make("boxCol", nullptr, {kBox.x, kBox.y, 0});
  auto& boxTrigger = boxCol.addComponent<eng::BoxCollider>();
  boxTrigger.size = {2.4f, 1.4f, 0.2f};
  boxTrigger.isTrigger = true;
  // Off until a bottle is capped; the drop target below is off as well and is enabled only while a
  // bottle is held.
  boxTrigger.setEnabled(false);
  boxCol.addComponent<eng::Rigidbody>();
  boxCol.addComponent<DropTarget>().setEnabled(false);

  GameObject& conveyor = make("conveyor", nullptr, {3, 0, 0});
  GameObject& capsRoot = make("capsRoot", nullptr, {-0.15f, 1.2f, 0});
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    // Local to the conveyor at x 3, so bottles 1, 2 and 3 start at world x -4, -3 and -2.
    GameObject& pack = spriteObj("pack" + n, &conveyor, {-8.0f + i, -2.2f, 0});
    pack.setTag("packs");
    if (!packSprites.empty()) game::spriteOf(pack).sprite = packSprites[i - 1];
    game::spriteOf(pack).sortingOrder = 10;
    auto& box = pack.addComponent<eng::BoxCollider>();
    box.size = {1, 1.6f, 0.2f};
    box.setEnabled(false);
    // The children keep the scene file's order: fill at index 0, front at 1, cap place at 2.
    // Changing it would break access by index.
    spriteObj("colorMold" + n, &pack, kFillHome);
    spriteObj("front" + n, &pack);
    GameObject& place = spriteObj("cap" + n + "a", &pack, {0, 0.9f, 0}, 0);
    place.addComponent<eng::BoxCollider>().size = {0.6f, 0.4f, 0.2f};

    // With the parent at (-0.15, 1.2) the cap waits at (-0.66, 5.2) in the world, high above its
    // bottle.
    GameObject& cap = spriteObj("cap" + n, &capsRoot, {-0.51f, 4, 0});
    cap.setTag("caps");
    game::spriteOf(cap).sortingOrder = 15;
    cap.addComponent<eng::BoxCollider>().size = {0.6f, 0.6f, 0.2f};
    cap.addComponent<eng::Rigidbody>();
    spriteObj("capPicture" + n, &cap);
  }

  GameObject& next = spriteObj("next", nullptr, {4, 2.5f, 0});
  next.transform().setLocalScale({0, 0, 1});
  auto& b = next.addComponent<TapButton>();
  b.targetObject = controller_;
  b.TouchUp = "next";

  // Added once all the objects it works with exist. Obj is set before begin runs the first frame.
  nail_ = &controller_->addComponent<BottlingLine>();
  nail_->Obj = &cover;
}

glm::vec2 NailScene::at(const std::string& name) {
  const glm::vec3 p = obj(name).transform().position();
  return {p.x, p.y};
}

// Leaves the pointer down, so a test can look at the held state; the caller must call release.
void NailScene::dragTo(const std::string& name, glm::vec2 to) {
  press(at(name));
  moveTo(to);
  run(0.05);  // the physics steps of the next frames see it there
}

bool NailScene::hasDrag(const std::string& name) { return obj(name).getComponent<BottlingDrag>() != nullptr; }

void NailScene::waitForCap(int k) {
  const std::string cap = "cap" + std::to_string(k);
  // A failed assertion leaves only this helper, so the calling test goes on and may report further
  // failures.
  ASSERT_TRUE(runUntil([&] { return hasDrag(cap); }, 8)) << cap << " never became draggable";
}

void NailScene::capAndBox(int k) {
  const std::string n = std::to_string(k);
  waitForCap(k);
  dragTo("cap" + n, at("cap" + n + "a"));
  release();
  ASSERT_TRUE(runUntil([&] { return hasDrag("pack" + n); }, 2)) << "bottle " << k << " never became draggable";
  run(0.1);
  dragTo("pack" + n, kBox);
  release();
  // Bottles 1 and 2 raise the number to k + 1. The third does not, so the "end" line marks it as
  // boxed.
  ASSERT_TRUE(runUntil([&] { return game::Order::get().bottle == k + 1 || lines("end") > 0; }, 2))
      << "bottle " << k << " was not boxed";
}

float NailScene::alpha(const std::string& name) { return game::spriteOf(obj(name)).color.a; }
int NailScene::order(const std::string& name) { return order(obj(name)); }
int NailScene::order(GameObject& o) { return game::spriteOf(o).sortingOrder; }
std::string NailScene::sprite(const std::string& name) { return game::spriteOf(obj(name)).spriteName(); }

}  // namespace nail_test
