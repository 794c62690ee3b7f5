/*
 * Runs the conveyor belt and the cracks of the welding game in a bare engine, with a few named
 * objects in place of the whole lab. The fixture supplies a camera, physics and recorded sound
 * cues. Each test places colliders, then advances whole frames or single physics steps, and reads
 * back sprites, parents and components. The crack tests count steps, because entering, staying in
 * and leaving the flame have different effects. Product, molds and sound cues are shared beyond
 * one test, so setup sets them and teardown puts them back.
 */
#include "game/scenes/02_mixing/belt_and_cracks.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/input/interaction.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/drag.h"
#include "game/frame/drop_target.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/register_frame.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "tests/support/log_capture.h"

namespace {

using eng::GameObject;
using eng::Input;

// Stand-ins with the type names the belt removes.
class StandInDrag : public eng::Behaviour<StandInDrag, game::SceneDrag> {
 public:
  static constexpr std::string_view kTypeName = "s1_drag";
  // The hint pointer_5 gives the test something to read: its alpha tells whether a put-back ran
  // after the belt had taken the mold.
  void pickUpSteps() override { usualPickUp("pointer_5"); }
  void putBackSteps() override { usualPutBack("pointer_5"); }
};
struct ScaleBtnEffect : eng::Behaviour<ScaleBtnEffect> {
  static constexpr std::string_view kTypeName = "ScaleBtnEffect";
};

class Targets : public ::testing::Test {
 protected:
  // The screen size and the camera position belong together with px() below: change one and the
  // pointer no longer lands where a test means it to. The sound cue captures this fixture and
  // appends to its effects list, so it must not outlive the fixture.
  void SetUp() override {
    eng::Screen::setSize(1200, 800);
    auto& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<eng::Camera>();
    game::mixing::registerDropTargets();
    game::setSoundCues({.playEffect = [this](std::string_view c) { effects.emplace_back(c); }, .playCheerUp = {}});
    game::Order::get().molds.clear();
    game::Order::get().product = game::kLipstick;
  }
  // Clearing the cues drops the lambda that points at this fixture before the fixture goes. The
  // order is a single shared object, so a product or mold left in it would reach the next test.
  void TearDown() override {
    game::setSoundCues({});
    game::Order::get().molds.clear();
    auto& gm = game::Order::get();
    gm.product = gm.fridgeSlot = gm.kitInBox = 0;
    Input::get().reset();
  }

  GameObject& sprite(const std::string& name, glm::vec3 at = {}, GameObject* parent = nullptr) {
    auto& o = engine.createObject(name, parent);
    o.transform().setPosition(at);
    o.addComponent<eng::SpriteRenderer>();
    return o;
  }
  // A drop target as the tests need it: trigger box, body and DropTarget on one object. The body
  // sits on this side, so whatever is brought to it needs a collider only. The name matters, since
  // beltCol and the cracks behave differently.
  GameObject& target(const std::string& name, glm::vec3 at = {}) {
    auto& o = sprite(name, at);
    o.addComponent<eng::BoxCollider>().isTrigger = true;
    o.addComponent<eng::Rigidbody>();
    o.addComponent<DropTarget>();
    return o;
  }
  eng::ParticleSystem& particles(const std::string& name) {
    return engine.createObject(name).addComponent<eng::ParticleSystem>();
  }
  // World to screen: the origin is the middle of the 1200 x 800 screen, one unit is 125 pixels,
  // and y is flipped. For example (3.4, -2) becomes (1025, 650).
  static glm::vec2 px(float x, float y) { return {600 + x * 125, 400 - y * 125}; }
  void frame() { engine.frame(1.0 / 60.0); }
  // Physics alone, without the rest of a frame. Tests that count contact steps use this, so that
  // one call is exactly one step.
  void step() { interaction->physics().step(); }

  eng::Engine engine;
  // Declared after the engine it is installed in, so it is built later and destroyed earlier. Keep
  // this order.
  std::unique_ptr<eng::Interaction> interaction = eng::installInteraction(engine);
  std::vector<std::string> effects;
};

// Follows one mold through a real drag: picked up, carried over the belt, accepted while still
// held, then carried along by the belt. The digit comes from the end of the sprite path, hence 7.
TEST_F(Targets, AMoldDraggedOntoTheBeltIsAcceptedByItsSpriteDigit) {
  testing_support::LogCapture log;
  // The box covers x from 2 to 4 and y from -2.5 to -1.5, so the mold centre at (3.2, -2) is well
  // inside.
  target("beltCol", {3, -2, 0}).getComponent<eng::BoxCollider>()->size = {2, 1, 0.2f};
  GameObject& count = engine.createObject("moldCount");
  count.transform().setPosition({1, 0.5f, 0});
  sprite("pointer_5").getComponent<eng::SpriteRenderer>()->color = eng::Color{1, 1, 1, 0};
  auto& task = particles("task");
  GameObject& mold = sprite("mold_b", {0, 0, 0});  // the object's name holds no digit
  mold.setTag("molds");
  game::spriteOf(mold).sprite = "s1_Lipstick/Lipstick Mixing/mold7";
  mold.addComponent<eng::BoxCollider>();
  mold.addComponent<StandInDrag>();
  mold.addComponent<ScaleBtnEffect>();
  // An endless pulse, running when the mold is dropped. The scale comparison at the end would
  // catch it if the belt left it going.
  eng::hashed::scaleTo(mold, {1.1f, 1.1f, 1}, {.time = 0.5f, .loop = eng::hashed::LoopType::PingPong});
  frame();

  // The press is 0.2 to the right of the mold's centre, and the drag keeps that offset. That is
  // why moving the pointer to 3.4 brings the centre to 3.2.
  Input::get().pointerButton(true, px(0.2f, 0));
  frame();
  Input::get().pointerMoved(px(3.4f, -2));  // mold centre lands at (3.2, -2)
  frame();
  frame();  // the physics step of this frame sees the overlap
  // Checked before the button is released: contact with the belt is enough to accept a mold.
  ASSERT_EQ(game::Order::get().molds, std::vector<int>{7});
  Input::get().pointerButton(false, px(3.4f, -2));
  frame();

  EXPECT_EQ(mold.parent(), &count);
  EXPECT_NEAR(mold.transform().localPosition().x, 2.2f, 1e-4f);  // its own x relative to moldCount
  // Keeping its place would have given -2 - 0.5 = -2.5 under moldCount. The belt sets its own
  // height instead, while x is kept.
  EXPECT_NEAR(mold.transform().localPosition().y, -1.36f, 1e-4f);
  EXPECT_EQ(game::spriteOf(mold).sortingOrder, 27);
  EXPECT_EQ(mold.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(mold.getComponent<StandInDrag>(), nullptr);  // so the release put nothing back
  EXPECT_EQ(mold.getComponent<ScaleBtnEffect>(), nullptr);
  EXPECT_EQ(game::spriteOf(*eng::find("pointer_5")).color.a, 0.0f);
  EXPECT_TRUE(task.isPlaying());
  EXPECT_EQ(effects, (std::vector<std::string>{"whistle", "onConveyorSound"}));
  EXPECT_EQ(log.count("crack1*******"), 1u);

  // Taken after the drop, wherever the pulse happened to be, so the later comparison needs no
  // fixed value.
  const glm::vec3 scaleNow = mold.transform().localScale();
  // One frame has already run since the drop, so this makes 77 frames or 1.28 s. Less the 0.3 s
  // delay that is 0.98 s of the 2 s ride, close enough to half for the 0.05 tolerance.
  for (int i = 0; i < 76; ++i) frame();  // about 1.3 s since the drop: halfway along, at an even pace
  EXPECT_NEAR(mold.transform().localPosition().x, 2.2f + 0.5f * (5.11f - 2.2f), 0.05f);
  for (int i = 0; i < 74; ++i) frame();  // past the 0.3 s delay and 2 s along the belt
  EXPECT_NEAR(mold.transform().localPosition().x, 5.11f, 1e-4f);
  EXPECT_NEAR(mold.transform().localPosition().y, -1.36f, 1e-4f);
  EXPECT_EQ(mold.transform().localScale(), scaleNow);  // the pulse was stopped
  EXPECT_FALSE(log.contains("error"));
}

// Each case lays an object on the belt and takes one physics step. Nail polish molds ride at -1.1,
// the other molds here at -1.36, and an object without the molds tag stays at its 0.4.
TEST_F(Targets, BeltHeightByProductAndWhatItIgnores) {
  struct Case {
    int product;
    std::string tag, sprite;
    std::vector<int> numbers;
    float y;
    bool error;
  };
  const Case cases[] = {
      {game::kNailPolish, "molds", "s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold3", {3}, -1.1f, false},
      {game::kEyeshadow, "molds", "mold9", {9}, -1.36f, false},
      {game::kLipstick, "items", "mold2", {}, 0.4f, false},   // not a mold: untouched
      {game::kLipstick, "molds", "moldX", {}, -1.36f, true},  // accepted, but no number to record
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    game::Order::get().product = c.product;
    game::Order::get().molds.clear();
    GameObject& belt = target("beltCol");
    GameObject& mold = sprite("m", {0.3f, 0.4f, 0});
    mold.setTag(c.tag);
    game::spriteOf(mold).sprite = c.sprite;
    mold.addComponent<eng::BoxCollider>().isTrigger = true;
    // No frame runs before the checks, so x is still the 0.3 the object was placed at.
    step();
    EXPECT_EQ(game::Order::get().molds, c.numbers) << c.sprite;
    EXPECT_NEAR(mold.transform().localPosition().y, c.y, 1e-4f) << c.sprite;
    EXPECT_NEAR(mold.transform().localPosition().x, 0.3f, 1e-4f) << c.sprite;
    EXPECT_EQ(log.contains("error: belt"), c.error) << log.all();
    // No hint or task is fine; without "moldCount" the lab could never count
    // the molds, so that one is said, naming it.
    const bool isMold = c.tag == "molds";
    EXPECT_EQ(log.count("error: missing object \"moldCount\""), isMold ? 1u : 0u) << log.all();
    // The two errors add up: mold9 gives one for moldCount, moldX gives that one and the belt's
    // own, and the untagged item gives none.
    EXPECT_EQ(log.count("error"), (c.error ? 1u : 0u) + (isMold ? 1u : 0u)) << log.all();
    // The line is logged for the ignored item too, so it marks a contact and not an accepted mold.
    EXPECT_EQ(log.count("crack1*******"), 1u);
    // Both objects must be gone before the next case makes its own beltCol, and the frame
    // completes their removal.
    engine.destroy(belt);
    engine.destroy(mold);
    frame();
  }
}

// A crack of the welding game, its flame and the sparks.
class Welding : public Targets {
 protected:
  // The flame starts at (5, 5), out of reach of the crack at (1, 1), so each test decides when
  // contact begins. The crack gets an odd tint to make the whitening visible, and its child patch
  // shows what happens to children on finishing.
  void SetUp() override {
    Targets::SetUp();
    crack = &target("crack1", {1, 1, 0});
    game::spriteOf(*crack).color = eng::Color{0.5f, 0.2f, 0.3f, 1};
    sprite("patch", {1, 1, 0}, crack);
    cracks = &engine.createObject("cracks");
    flare = &particles("flare");
    flame = &engine.createObject("Flame");
    flame->transform().setPosition({5, 5, 0});
    flame->addComponent<eng::BoxCollider>().isTrigger = true;
  }
  GameObject* crack = nullptr;
  GameObject* cracks = nullptr;
  GameObject* flame = nullptr;
  eng::ParticleSystem* flare = nullptr;
};

// Each fading step takes 0.007 off the alpha. After 142 steps 0.006 is left, and after 143 it is
// just below zero, at -0.001. The crack finishes only on the step that finds it used up, which is
// the 144th after the entering step.
TEST_F(Welding, TheCrackFadesEachStepAndFinishesOneStepAfter143) {
  flame->transform().setPosition({1.2f, 1, 0});
  step();  // enter: no fading yet
  for (int i = 0; i < 143; ++i) {
    step();
    ASSERT_NE(crack->getComponent<DropTarget>(), nullptr) << "finished early at fading step " << i + 1;
  }
  const eng::Color faded = game::spriteOf(*crack).color;
  EXPECT_NEAR(faded.a, 1.0f - 143 * 0.007f, 1e-4f);
  EXPECT_LE(faded.a, 0.0f);
  EXPECT_EQ(faded.r, 1.0f);  // whitened on the first fading step
  EXPECT_EQ(faded.g, 1.0f);
  EXPECT_TRUE(flare->isPlaying());
  EXPECT_EQ(crack->parent(), nullptr);

  step();  // finishes
  EXPECT_EQ(crack->getComponent<DropTarget>(), nullptr);
  EXPECT_EQ(crack->getComponent<eng::Rigidbody>(), nullptr);
  EXPECT_EQ(crack->getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(game::spriteOf(crack->child(0)).color, (eng::Color{1, 1, 1, 0}));
  EXPECT_EQ(crack->parent(), cracks);
  EXPECT_FALSE(flare->isPlaying());
  // A further step before the frame ends must not finish the crack a second time. Afterwards its
  // sprite is the one component left, and cracks still holds one child.
  step();
  frame();  // the retired parts go at the end of the frame; the crack stays
  EXPECT_EQ(crack->components().size(), 1u);
  EXPECT_EQ(cracks->childCount(), 1u);
}

// The name must match exactly: Flame2 lies right on the crack for five steps, yet neither colour
// nor sparks change.
TEST_F(Welding, OnlyTheFlameWelds) {
  GameObject& other = engine.createObject("Flame2");
  other.transform().setPosition({1, 1, 0});
  other.addComponent<eng::BoxCollider>();
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(game::spriteOf(*crack).color, (eng::Color{0.5f, 0.2f, 0.3f, 1}));
  EXPECT_FALSE(flare->isPlaying());
}

// Each round costs the crack a single fading step, so five rounds take only 0.035 of its alpha and
// it stays weldable throughout.
TEST_F(Welding, LeavingStopsTheSparksExceptWithNailPolish) {
  for (int product = 0; product <= 4; ++product) {
    game::Order::get().product = product;
    flame->transform().setPosition({1, 1, 0});
    step();
    step();
    ASSERT_TRUE(flare->isPlaying());
    flame->transform().setPosition({5, 5, 0});
    step();  // exit
    EXPECT_EQ(flare->isPlaying(), product == game::kNailPolish) << "product " << product;
    // With nail polish the sparks are still on here. Stopping them by hand gives the next product
    // a fresh start.
    flare->stop();
  }
}

// Two cracks side by side on a pipe, both under the flame, each with its arrow.
TEST_F(Targets, AWeldHealsOnlyTheCrackNearestTheFlameAndTakesOnlyItsArrow) {
  struct Case {
    float flameX;
    const char *healed, *open;
  };
  // With cracks at 1.0 and 1.8, a flame at 1.3 is 0.3 and 0.5 away, so crack1 wins. At 1.55 it is
  // 0.55 and 0.25 away, so crack2 wins.
  const Case cases[] = {{1.3f, "crack1", "crack2"}, {1.55f, "crack2", "crack1"}};  // the nearer wins, either way round
  for (const Case& c : cases) {
    SCOPED_TRACE(c.healed);
    GameObject& pipe = engine.createObject("pipe");
    for (const auto& [name, x] : {std::pair{"crack1", 1.0f}, std::pair{"crack2", 1.8f}}) {
      GameObject& crack = target(name, {x, 1, 0});
      crack.setParent(&pipe);
      sprite("leak", {x, 1, 0}, &crack);
    }
    GameObject& arrows = engine.createObject("arrows");
    sprite("arrw1", {1, 2, 0}, &arrows);
    sprite("arrw2", {1.8f, 2, 0}, &arrows);
    GameObject& cracks = engine.createObject("cracks");
    particles("flare");
    GameObject& flame = engine.createObject("Flame");
    flame.transform().setPosition({c.flameX, 1, 0});
    flame.addComponent<eng::BoxCollider>().isTrigger = true;
    GameObject& healed = *eng::find(c.healed);
    GameObject& open = *eng::find(c.open);

    for (int i = 0; i < 1 + 143 + 1; ++i) step();  // enter, fade, finish
    EXPECT_EQ(healed.parent(), &cracks);
    // Index 5 is the digit in the crack's name, so crack1 pairs with arrw1.
    EXPECT_EQ(eng::findObject(std::string("arrw") + c.healed[5]), nullptr) << "its arrow goes";
    // Left on the healed crack, the flame does not go on to heal the other.
    for (int i = 0; i < 200; ++i) step();
    EXPECT_EQ(game::spriteOf(open).color, (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(open.parent(), &pipe);
    ASSERT_NE(eng::findObject(std::string("arrw") + c.open[5]), nullptr);
    EXPECT_EQ(game::spriteOf(*eng::find(std::string("arrw") + c.open[5])).color.a, 1.0f);
    // Moved onto it, the flame welds it.
    flame.transform().setPosition(open.transform().position());
    // One step is enough to fade it by 0.007: the flame was touching this crack all along, so no
    // separate entering step comes first.
    step();
    EXPECT_NEAR(game::spriteOf(open).color.a, 1 - 0.007f, 1e-5f);

    // The open crack goes with pipe and the healed one with cracks, their parents by now. The
    // frame then clears the names for the second case.
    for (GameObject* o : {&pipe, &arrows, &cracks, &flame, eng::find("flare").get()}) engine.destroy(*o);
    frame();
  }
}

// The product is still lipstick from setup, so leaving the crack takes the path that stops the
// sparks, here with no flare to stop. The first step is taken apart from the crack, which makes
// the next a true entry.
TEST_F(Targets, LeavingACrackWithoutSparksInTheSceneDoesNothing) {
  testing_support::LogCapture log;
  target("crack2");
  GameObject& item = sprite("item", {3, 3, 0});
  item.addComponent<eng::BoxCollider>();
  step();
  item.transform().setPosition({0, 0, 0});
  step();
  item.transform().setPosition({3, 3, 0});
  step();
  frame();
  EXPECT_FALSE(log.contains("error")) << log.all();

  // A "flare" that is there must be a particle effect.
  engine.createObject("flare");
  item.transform().setPosition({0, 0, 0});
  step();
  item.transform().setPosition({3, 3, 0});
  step();
  EXPECT_TRUE(log.contains("error: object \"flare\" has no ParticleSystem")) << log.all();
}

}  // namespace
