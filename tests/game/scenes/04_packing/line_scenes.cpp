/*
 * Builds small fridge and packing scenes in code and plays them through the pointer. SetUp
 * installs a loader that builds the matching scene when the game asks for one, so a test can begin
 * at either scene and let the game move on by itself. Both builders go through common() first,
 * which makes the controller object that buttons send their messages to. The play helpers wait for
 * a visible sign of readiness, a drag component or an enabled button, before each gesture. The
 * order is shared by the whole process, so it is reset around each test.
 */
#include "tests/game/scenes/04_packing/line_scenes.h"

#include <unistd.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/app_services.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/register_game.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "game/scenes/04_packing/packing_drag.h"
#include "game/scenes/04_packing/packing_line.h"
#include "game/scenes/05_fridge/fridge_drag.h"
#include "game/scenes/05_fridge/fridge_shelf.h"

namespace line_test {

using eng::GameObject;

namespace {
// The order outlives the engine, so a product, count or mold list left by one test would show up
// in the next.
void resetShared() {
  auto& gm = game::Order::get();
  gm.product = gm.kitInBox = gm.fridgeSlot = gm.productsPacked = 0;
  game::Order::get().molds.clear();
}
}  // namespace

void LineScenes::SetUp() {
  usePrefsFolder("cw_line");
  startWorld(codeBuiltScene());
  eng::RatePopup::get().startRun();  // forgets a dialog of an earlier engine
  installLoader();
  resetShared();
}

// The world stops first, so that no running object is left when the order and the prefs folder go.
void LineScenes::TearDown() {
  stopWorld();
  resetShared();
  dropPrefsFolder();
}

// Other scene indices match neither line and build nothing.
void LineScenes::installLoader() {
  recordLoads([this](int index) {
    if (index == game::kSceneFridge) buildFridge();
    if (index == game::kScenePacking) buildPacking();
  });
}

// The order is filled in before the scene is built and its first frame runs, so the controller
// finds the product and molds already there.
void LineScenes::beginFridge(int product, std::vector<int> molds) {
  game::Order::get().product = product;
  game::Order::get().molds = std::move(molds);
  buildFridge();
  frame();
}

void LineScenes::beginPacking(int product) {
  game::Order::get().product = product;
  buildPacking();
  frame();
}

// Starts fully transparent, so a test can tell from the alpha whether the hint has been shown.
GameObject& LineScenes::hint(const std::string& name) {
  GameObject& o = spriteObj(name);
  game::spriteOf(o).color.a = 0;
  return o;
}

// Needs controller_ to be set already, since the button keeps it as the receiver of its message.
GameObject& LineScenes::button(const std::string& name, const std::string& touchUp, glm::vec3 at) {
  GameObject& o = spriteObj(name, nullptr, at);  // behind everything a test drags
  auto& b = o.addComponent<TapButton>();
  b.targetObject = controller_;
  b.TouchUp = touchUp;
  return o;
}

// A trigger box with a body and a DropTarget. ENABLED sets only the collider's starting state: the
// fridge's slots begin off, the packing box begins on.
GameObject& LineScenes::target(const std::string& name, glm::vec3 at, glm::vec3 size, bool enabled) {
  GameObject& o = make(name, nullptr, at);
  auto& box = o.addComponent<eng::BoxCollider>();
  box.size = size;
  box.isTrigger = true;
  box.setEnabled(enabled);
  o.addComponent<eng::Rigidbody>();
  o.addComponent<DropTarget>();
  return o;
}

void LineScenes::common(const std::string& controller) {
  mainCamera(1.0f);  // the controller sets 1.5

  SoundManager& m = usualSounds();
  m.beltSound = "belt";
  m.arrayRandomSounds = {"pop"};

  // Before the first button() call, which copies this pointer into its target.
  controller_ = &make(controller);
  conveyor();
  for (const char* p : {"task", "endtask"}) particles(p);
  eng::find("endtask")->addComponent<eng::AudioSource>().clip = "other";
  // Starts with no width or height, so it has no area until something scales it up.
  button("next", "next").transform().setLocalScale({0, 0, 1});
}

void LineScenes::buildFridge() {
  common("s4_Fridge");
  button("lid", "tapLid");
  for (const char* h : {"pointer1", "pointer2", "pointer_1", "pointer_2", "pointer_3"}) hint(h);
  for (const char* p : {"snow"}) particles(p);
  game::spriteOf(spriteObj("Ice")).color.a = 0;
  make("fridge", nullptr, {0, 2, 0});

  // Starts far left of the place where it is offered.
  GameObject& mold = spriteObj("actualMold", nullptr, {-11, -1.9f, 0});
  mold.setTag("actualmold");
  // The mold's parts stack upwards: the mold at 11, its mix and colour at 12, the shine at 13 on
  // top.
  game::spriteOf(mold).sortingOrder = 11;
  mold.addComponent<eng::BoxCollider>().size = {0.8f, 0.8f, 0.2f};
  GameObject& fill = spriteObj("moldMix", &mold);
  game::spriteOf(fill).sortingOrder = 12;
  game::spriteOf(spriteObj("moldColour", &fill)).sortingOrder = 12;
  game::spriteOf(spriteObj("moldShine", &mold)).sortingOrder = 13;
  GameObject& other = spriteObj("actualMoldB");

  GameObject& molds = make("molds");
  for (int k = 1; k <= 3; ++k) {
    const std::string n = std::to_string(k);
    const glm::vec2 at = slot(k);
    // Nested from the inside out: "mold1" holds "moldMix1", which holds "moldColour1". The drop
    // target below gets the same place, for k = 1 at (-2, 1).
    spriteObj("moldColour" + n, &spriteObj("moldMix" + n, &spriteObj("mold" + n, &molds, {at.x, at.y, 0})));
    target("col" + n, {at.x, at.y, 0}, {1, 1, 0.2f}, false);
  }
  GameObject& molds2 = make("molds2");

  auto& c = controller_->addComponent<FridgeShelf>();
  c.actualMold1 = &mold;
  c.actualMold2 = &other;
  c.molds1 = &molds;
  c.molds2 = &molds2;
}

void LineScenes::buildPacking() {
  common("s3_Packing");
  for (const char* h : {"pointer_1", "pointer_2"}) hint(h);
  for (const char* p : {"hit1", "hit2", "hit3"}) particles(p);
  spriteObj("boxfront");
  make("kits");
  for (int k = 1; k <= 3; ++k) {
    const std::string n = std::to_string(k);
    GameObject& inBox = spriteObj("boxPack" + n);
    game::spriteOf(inBox).color.a = 0;
    game::spriteOf(spriteObj("boxShape" + n, &inBox)).color.a = 0;
    make("child" + n);
    GameObject& pack = spriteObj("pack" + n, nullptr, {-8, -1.37f, 0});
    // Later packs draw over earlier ones: pack1 at 21, pack3 at 23, each with its shape at the
    // same order.
    game::spriteOf(pack).sortingOrder = 20 + k;
    game::spriteOf(spriteObj("packShape" + n, &pack)).sortingOrder = 20 + k;
    pack.addComponent<eng::BoxCollider>().size = {0.8f, 0.8f, 0.2f};
  }
  target("boxCol", {kBox.x, kBox.y, 0}, {2, 2, 0.2f}, true);
  auto& c = controller_->addComponent<PackingLine>();
  // Pointers to the controller's four fields, so that one loop can fill them: p = 3 makes "box3"
  // and stores it through boxes[2] in c.box3. All four boxes start at the same spot.
  eng::ObjectRef* boxes[4] = {&c.box1, &c.box2, &c.box3, &c.box4};
  for (int p = 1; p <= 4; ++p) *boxes[p - 1] = &button("box" + std::to_string(p), "tapBox", {8, -0.65f, 5});
}

FridgeShelf& LineScenes::fridge() { return eng::require<FridgeShelf>("s4_Fridge"); }
PackingLine& LineScenes::packing() { return eng::require<PackingLine>("s3_Packing"); }
SoundManager& LineScenes::sound() { return *SoundManager::instance; }

// Leaves the pointer down; the caller releases it to make the drop.
void LineScenes::dragTo(const std::string& name, glm::vec2 to) {
  const glm::vec3 at = obj(name).transform().position();
  press({at.x, at.y});
  moveTo(to);
  frame();
}

// The FridgeDrag component on the mold is the sign that it is being offered. Pressing earlier
// would grab nothing.
void LineScenes::dropMoldInto(int m) {
  ASSERT_TRUE(runUntil([&] { return has<FridgeDrag>("actualMold"); })) << "mold " << m << " never offered";
  dragTo("actualMold", slot(m));
  release();
}

void LineScenes::freezeAll() {
  tap("lid");
  for (int m = 1; m <= 3; ++m) {
    dropMoldInto(m);
    ASSERT_FALSE(HasFatalFailure());
  }
  // The same button opens and closes the lid, so the second tap has to wait until it is enabled
  // again after the third mold.
  ASSERT_TRUE(runUntil([&] { return tapEnabled("lid"); }, 5)) << "the lid never opened for closing";
  tap("lid");
  // The arrow on "next" marks the end of the freezing; callers may tap "next" once this returns
  // without a fatal failure.
  ASSERT_TRUE(runUntil([&] { return has<LeftArrowEffect>("next"); }, 10)) << "never frozen";
}

// Works like dropMoldInto, except that each pack is an object of its own, so the wait is for the
// drag on that very pack.
void LineScenes::dropPack(int k) {
  const std::string pack = "pack" + std::to_string(k);
  ASSERT_TRUE(runUntil([&] { return has<PackingDrag>(pack); })) << pack << " never offered";
  dragTo(pack, kBox);
  release();
}

void LineScenes::packAll() {
  for (int k = 1; k <= 3; ++k) {
    dropPack(k);
    ASSERT_FALSE(HasFatalFailure());
  }
  // Only the current product's box is tapped: product 2 gives "box2". The order must therefore
  // hold a product from 1 to 4.
  const std::string box = "box" + std::to_string(game::Order::get().product);
  ASSERT_TRUE(runUntil([&] { return tapEnabled(box); }, 5)) << box << " never tappable";
  tap(box);
  ASSERT_TRUE(runUntil([&] { return has<LeftArrowEffect>("next"); }, 5));
}

float LineScenes::alpha(const std::string& name) { return game::spriteOf(obj(name)).color.a; }
int LineScenes::order(const std::string& name) { return game::spriteOf(obj(name)).sortingOrder; }
std::string LineScenes::sprite(const std::string& name) { return game::spriteOf(obj(name)).sprite; }

}  // namespace line_test
