/*
 * Builds a stand-alone mixing lab in code and plays through it the way a player would. begin()
 * picks the product, builds the objects and runs the first frame. After that the helpers follow
 * the game's order: pourAll(), mixAndHeat(), chooseMolds(), then fillOne() for each mold. They
 * wait for a drag to be offered or a button to be enabled instead of counting frames. Object names
 * are the link between the scene, the controller's fields and the helpers, so renaming one means
 * changing all three.
 */
#include "tests/game/scenes/02_mixing/lab_scene.h"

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
#include "game/scenes/02_mixing/mixing_drag.h"

namespace lab_test {

using eng::GameObject;

namespace {
// Indexed by product number less one, so product 1 takes lipstickmix and product 4 nailpolishmix.
constexpr const char* kStirring[4] = {"lipstickmix", "blushonmix", "eyeshadowmix", "nailpolishmix"};
}  // namespace

void LabScene::SetUp() {
  startWorld(codeBuiltScene());
  game::Order::get().molds.clear();
}

// The order outlives the world, so its molds and product are cleared for the next test.
void LabScene::TearDown() {
  stopWorld();
  game::Order::get().molds.clear();
  game::Order::get().product = 0;
}

// The product has to be in place before the frame, which is when the controller starts and can
// read it.
void LabScene::begin(int product) {
  game::Order::get().product = product;
  build();
  frame();
}

GameObject& LabScene::sliced(const std::string& name, GameObject* parent, glm::vec2 size) {
  GameObject& o = spriteObj(name, parent);
  auto& s = game::spriteOf(o);
  s.drawMode = "sliced";
  s.size = size;
  return o;
}

// Needs labObject_, so build() creates that object before the first button. The number lets
// several buttons share one method: the four valves all name tapValve and differ only in it.
GameObject& LabScene::button(const std::string& name, const std::string& touchUp, int number) {
  GameObject& o = spriteObj(name, nullptr, {0, 0, 5});  // behind everything a test drags
  auto& b = o.addComponent<TapButton>();
  b.targetObject = labObject_;
  b.TouchUp = touchUp;
  b.ObjectNumber = number;
  return o;
}

// The clip has a single frame with an empty sprite name, enough for code that expects an
// animation. The Animator starts disabled, so a test can tell when something switches it on.
GameObject& LabScene::animated(const std::string& name, GameObject* parent) {
  GameObject& o = spriteObj(name, parent);
  auto& clip = o.addComponent<eng::AnimationClip>();
  clip.name = "run";
  clip.frames = {""};
  o.addComponent<eng::Animator>().setEnabled(false);
  return o;
}

// Takes 1 to 4 only: n also indexes kStirring, and anything that is not one of the three named
// cases is built as nail polish. The names item1 to item3 repeat in each set, so a bare name does
// not say which set it belongs to.
void LabScene::productSet(int n) {
  const std::string num = std::to_string(n);
  GameObject& set = make("items_selection" + num);
  GameObject* items[3];
  // The items stand at x = -1, 0 and 1. Their boxes are 1.2 wide at scale 0.5, so 0.6 in effect,
  // and neighbours one unit apart do not overlap.
  for (int k = 1; k <= 3; ++k) {
    GameObject& item = spriteObj("item" + std::to_string(k), &set, {k - 2.0f, -2, 0});
    item.setTag("items");
    item.transform().setLocalScale({0.5f, 0.5f, 1});
    item.addComponent<eng::BoxCollider>().size = {1.2f, 1.2f, 0.2f};
    game::spriteOf(item).sortingOrder = 5;
    items[k - 1] = &item;
  }
  auto child = [&](const std::string& name, GameObject& parent, int order) -> GameObject& {
    GameObject& c = spriteObj(name, &parent);
    game::spriteOf(c).sortingOrder = order;
    return c;
  };
  switch (n) {
    case game::kLipstick:
      child("obj1pic", *items[0], 6);  // hidden once the controller holds it
      child("item1pic", *items[0], 6);
      child("butter", *items[2], 7);
      break;
    case game::kBlushOn:
      child("lid1", *items[0], 7);
      break;
    case game::kEyeshadow:
      game::spriteOf(sliced("item2front", items[1], {0.69f, 0.5f})).sortingOrder = 6;
      child("lid2", *items[1], 7);
      break;
    default: {
      sliced("item1front", items[0], {0.34f, 0.5f});
      sliced("item2front", items[1], {0.27f, 0.5f});
      GameObject& dropper = child("item3front", *items[2], 8);
      dropper.transform().setLocalPosition({0, 1, 0});
      // The dropper has its own box because for nail polish it is dragged in place of item3
      // itself; see pour().
      dropper.addComponent<eng::BoxCollider>().size = {0.6f, 0.6f, 0.2f};
      game::spriteOf(sliced("dropperLiquid", &dropper, {0.07f, 0.3f})).sortingOrder = 9;
    }
  }

  GameObject& fx = make("items" + num + "_particles");
  for (const char* p : {"p1", "p2", "p3", "par1", "par2", "par3", "hit1", "hit2", "hit3"}) particles(p, &fx);

  GameObject& bowl = make("bowl" + num, nullptr, {-4.5f, 0.2f, 0});
  // The three liquids start with no height, so any height read later was added by play.
  sliced("cheminbowl", &bowl, {1, 0});
  sliced("greeninbowl", &bowl, {1, 0});
  sliced("oilinbowl", &bowl, {1, 0});
  game::spriteOf(spriteObj("finalmixture", &bowl)).color.a = 0;
  game::spriteOf(animated(kStirring[n - 1], &bowl)).color.a = 0;
  if (n == game::kLipstick) spriteObj("bowl", &bowl);
}

// Order matters here: the lab object before the buttons that target it, the whole scene before the
// controller, and the controller's references before the first frame.
void LabScene::build() {
  mainCamera();

  SoundManager& m = soundManager();
  m.whistle = "whistle";
  m.drippingSound = "dripping";
  m.saltSound = "salt";
  m.mixSound = "mix";
  m.sparkSound = "spark";
  m.bowlingSound = "bowling";
  m.beltSound = "belt";
  m.onConveyorSound = "on_conveyor";
  // With one entry in each list, a random pick has only one outcome and tests can name the clip.
  m.arrayOfCheerUps = {"cheer_great"};
  m.arrayRandomSounds = {"pop"};

  labObject_ = &make("s1_Lipstick");
  for (int n = 1; n <= 4; ++n) productSet(n);

  spriteObj("bg");
  button("Start", "tapStart");
  for (int n = 1; n <= 4; ++n) button("valve" + std::to_string(n), "tapValve", n);
  for (const char* h :
       {"pointer", "pointer1", "pointer_dropper", "pointer_1", "pointer_2", "pointer_3", "pointer_4", "pointer_5"})
    game::spriteOf(spriteObj(h)).color.a = 0;
  for (const char* p : {"task", "flare", "MixingPar", "PipePar", "fire", "mixPar"}) particles(p);
  particles("endtask").addComponent<eng::AudioSource>().clip = "other";

  // The repair game, offset so that its fixed places fall inside the view.
  GameObject& rig = make("minigameRig", nullptr, {5, 0, 0});
  // The two offsets nearly cancel in x: 5 - 4.96 leaves 0.04, while y starts at 7.
  GameObject& mini = make("minigame", &rig, {-4.96f, 7, 1});
  make("cracks", &mini);
  make("parts", &mini);
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    // Gives -1.5, -0.5, 0.5 and 1.5. The crack boxes are 0.5 wide and the flame's is 0.3, so a
    // flame centred on one crack stays clear of the next.
    const float x = k - 2.5f;
    GameObject& crack = spriteObj("crack" + n, &mini, {x, 1, 0});
    auto& crackBox = crack.addComponent<eng::BoxCollider>();
    crackBox.size = {0.5f, 0.5f, 0.2f};
    crackBox.isTrigger = true;
    crack.addComponent<eng::Rigidbody>();
    crack.addComponent<DropTarget>();
    spriteObj("crackLine" + n, &crack);
    game::spriteOf(spriteObj("arrw" + n, &mini, {x, 1.5f, 0})).color.a = 0;
    GameObject& part = spriteObj("part" + n, &mini, {x, -0.7f, 0});
    part.setTag("parts");
    // The parts start at zero scale, so they cannot be seen until something grows them. Their
    // outlines, named with a trailing a, start transparent.
    part.transform().setLocalScale({0, 0, 1});
    part.addComponent<eng::BoxCollider>().size = {0.8f, 0.8f, 0.2f};
    game::spriteOf(spriteObj("part" + n + "a", &mini, {x, 2.2f, 0})).color.a = 0;
  }
  GameObject& welderRig = make("welderRig", nullptr, {8, 0, 0});
  // Stands at x = 8 - 12 = -4. The flame sits 0.8 above the machine's centre, an offset
  // weldAndFit() has to take off again.
  GameObject& welder = spriteObj("weldmachine", &welderRig, {-12, -1.35f, 1});
  welder.addComponent<eng::BoxCollider>().size = {1, 1, 0.2f};
  game::spriteOf(spriteObj("flamePicture", &welder)).color.a = 0;
  make("Flame", &welder, {0, 0.8f, 0}).addComponent<eng::BoxCollider>().size = {0.3f, 0.3f, 0.2f};

  sliced("Lipstick mix", nullptr, {2.08f, 0.5f});
  spriteObj("needle1");
  spriteObj("needle2");

  // The molds: the popup rises to (5.5, 0) where the panned camera looks.
  GameObject& popup = make("Popup", nullptr, {5.5f, 7, 0});
  // From x = -2.75 for mold1 to 3.25 for mold9. Boxes of 0.7 at a spacing of 0.75 keep a press on
  // one mold from touching its neighbour.
  for (int i = 1; i <= 9; ++i) {
    GameObject& mold = spriteObj("mold" + std::to_string(i), &popup, {-3.5f + 0.75f * i, 2, 0});
    mold.setTag("molds");
    // The digit at the end is what the belt records as the mold's number, so it has to agree with
    // the object's name for chooseMolds() to give the expected list.
    game::spriteOf(mold).sprite = "s1_Lipstick/Lipstick Mixing/mold" + std::to_string(i);
    mold.addComponent<eng::BoxCollider>().size = {0.7f, 0.7f, 0.2f};
  }
  GameObject& belt = make("beltCol", nullptr, {5.5f, -1, 0});
  belt.addComponent<eng::BoxCollider>().size = {3, 1, 0.2f};
  belt.getComponent<eng::BoxCollider>()->isTrigger = true;
  belt.addComponent<eng::Rigidbody>();
  belt.addComponent<DropTarget>().setEnabled(false);
  make("moldCount");
  animated("Lines");
  animated("Lines2");
  GameObject& gears = make("gears2");
  spriteObj("gearA", &gears);
  spriteObj("gearB", &gears);
  spriteObj("rack1");
  spriteObj("rack2");
  // Both molds share one place and start at zero scale. The first hides its mix by alpha, the
  // second by a height of zero.
  GameObject& mold1 = spriteObj("actualMold1", nullptr, {3.76f, -1.9f, 0});
  mold1.transform().setLocalScale({0, 0, 0});
  game::spriteOf(spriteObj("moldMix1", &mold1)).color.a = 0;
  GameObject& mold2 = spriteObj("actualMold2", nullptr, {3.76f, -1.9f, 0});
  mold2.transform().setLocalScale({0, 0, 0});
  sliced("moldMix2", &mold2, {0.66f, 0});
  button("next", "next").transform().setLocalScale({0, 0, 1});

  lab_ = &labObject_->addComponent<MixingLab>();
  // A name that is not found leaves the field empty without any message, so these strings must
  // match the names used above.
  auto setRef = [](eng::ObjectRef& field, const std::string& name) { field = eng::findObject(name); };
  const std::string n[4] = {"1", "2", "3", "4"};
  eng::ObjectRef* sets[4] = {&lab_->items_selection1, &lab_->items_selection2, &lab_->items_selection3,
                             &lab_->items_selection4};
  eng::ObjectRef* fx[4] = {&lab_->items1_particles, &lab_->items2_particles, &lab_->items3_particles,
                           &lab_->items4_particles};
  eng::ObjectRef* bowls[4] = {&lab_->bowl1, &lab_->bowl2, &lab_->bowl3, &lab_->bowl4};
  for (int i = 0; i < 4; ++i) {
    setRef(*sets[i], "items_selection" + n[i]);
    setRef(*fx[i], "items" + n[i] + "_particles");
    setRef(*bowls[i], "bowl" + n[i]);
  }
  setRef(lab_->obj1, "obj1pic");
  setRef(lab_->item1, "item1pic");
  // Hidden only after the field has been filled, so the lookup by name happens while the object is
  // still active.
  if (lab_->obj1) lab_->obj1->setActive(false);
  setRef(lab_->rack1, "rack1");
  setRef(lab_->rack2, "rack2");
  setRef(lab_->actualMold1, "actualMold1");
  setRef(lab_->actualMold2, "actualMold2");
}

SoundManager& LabScene::sound() { return *SoundManager::instance; }

namespace {}  // namespace

// A MixingDrag on the object is the sign that it is on offer now. It is gone once the object has
// arrived.
bool LabScene::hasDrag(const std::string& name) { return obj(name).getComponent<MixingDrag>() != nullptr; }

// Pours ingredient k by dragging it to the bowl. For nail polish the third one is the dropper, so
// k = 3 drags item3front and not item3. Arrival is checked before the release, because the bowl
// takes the item while the pointer is still down.
void LabScene::pour(int k) {
  const bool dropper = k == 3 && game::Order::get().product == game::kNailPolish;
  const std::string name = dropper ? "item3front" : "item" + std::to_string(k);
  ASSERT_TRUE(runUntil([&] { return hasDrag(name); })) << name << " never offered";
  dragTo(name, kBowl);
  ASSERT_FALSE(hasDrag(name)) << name << " did not arrive";
  release();
}

// The order 1, 2, 3 is fixed, and Start becoming tappable is the sign that all three went in.
void LabScene::pourAll() {
  for (int k = 1; k <= 3; ++k) pour(k);
  ASSERT_TRUE(runUntil([&] { return tapEnabled("Start"); }, 20));
}

// The repair game: weld four cracks, then fit four parts. A finished crack is moved under cracks,
// so its child count tells how many are done.
void LabScene::weldAndFit() {
  ASSERT_TRUE(runUntil([&] { return hasDrag("weldmachine"); }, 10));
  for (int k = 1; k <= 4; ++k) {
    const glm::vec3 crack = obj("crack" + std::to_string(k)).transform().position();
    const glm::vec3 flame = obj("Flame").transform().localPosition();
    // The machine is dragged, but it is the flame that must meet the crack. Taking off the flame's
    // offset of (0, 0.8) puts the machine 0.8 below the crack.
    dragTo("weldmachine", {crack.x - flame.x, crack.y - flame.y});
    ASSERT_TRUE(runUntil([&] { return obj("cracks").childCount() == static_cast<std::size_t>(k); }, 6));
    if (k < 4) release();
  }
  release();
  // part4 stands for all four here: the loop below drags each part without waiting for it again.
  ASSERT_TRUE(runUntil([&] { return hasDrag("part4"); }, 10));
  for (int k = 1; k <= 4; ++k) {
    const std::string part = "part" + std::to_string(k);
    // Read at the time of the drag and not worked out from build(), so it holds even if the game
    // has moved the rig.
    const glm::vec3 outline = obj(part + "a").transform().position();
    dragTo(part, {outline.x, outline.y});
    release();
  }
}

// From Start to the molds. Only blush-on has the repair game in between. Valves 1 to 3 are tapped
// in order, each as soon as it is enabled, and mold9 becoming draggable ends the stage.
void LabScene::mixAndHeat() {
  tap("Start");
  if (game::Order::get().product == game::kBlushOn) weldAndFit();
  for (int v = 1; v <= 3; ++v) {
    const std::string valve = "valve" + std::to_string(v);
    ASSERT_TRUE(runUntil([&] { return tapEnabled(valve); }, 20)) << valve << " never ready";
    tap(valve);
  }
  ASSERT_TRUE(runUntil([&] { return hasDrag("mold9"); }, 10));
}

// The extra frame before the release gives physics a chance to see the mold over the belt while it
// is still held. Name each mold once, as an accepted one can no longer be dragged.
void LabScene::chooseMolds(const std::vector<int>& numbers) {
  for (int n : numbers) {
    dragTo("mold" + std::to_string(n), kBelt);
    frame();
    release();
  }
}

void LabScene::fillOne() {
  ASSERT_TRUE(runUntil([&] { return tapEnabled("valve4"); }, 10));
  // The log keeps earlier fills, so the count is taken before the tap and the wait is for a higher
  // one: on the second fill, from 1 to 2.
  const std::size_t filled = log.count("mold filled with mixture");
  tap("valve4");
  ASSERT_TRUE(runUntil([&] { return log.count("mold filled with mixture") > filled; }, 10));
}

float LabScene::alpha(const std::string& name) { return game::spriteOf(obj(name)).color.a; }
int LabScene::order(const std::string& name) { return game::spriteOf(obj(name)).sortingOrder; }
float LabScene::height(const std::string& name) { return game::drawnSize(obj(name)).y; }

// Returns an empty string when nothing is looping, so one comparison covers both whether the loop
// plays and which clip it is.
std::string LabScene::loopClip() {
  eng::AudioSource& s = *sound().loopSource;
  return s.isPlaying() ? s.clip : "";
}

}  // namespace lab_test
