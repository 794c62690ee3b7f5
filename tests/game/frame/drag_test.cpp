/*
 * Plays pointer input against draggable objects and checks the object, its sprite, a hint sprite
 * and the sound cues after each step. The fixture builds an engine with a camera and interaction
 * routing. Its helpers turn world coordinates into pixels, pass them to the global input object
 * and step one frame, so a press, move or release has been processed when the helper returns. One
 * test uses the event type alone, without an engine.
 */
#include "game/frame/drag.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/input/interaction.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/scene_helpers.h"

namespace {

using eng::GameObject;
using eng::Input;

// A variant built only from the usual steps, with the hint "hint".
class UsualDrag : public eng::Behaviour<UsualDrag, game::SceneDrag> {
 public:
  static constexpr std::string_view kTypeName = "TestUsualDrag";
  static void describe(eng::ClassBuilder<UsualDrag>& b) { describeSceneDrag(b); }
  // The name must match the object made in SetUp, whose sprite the tests expect to be opaque after
  // pick-up and transparent again after put-back.
  void pickUpSteps() override { usualPickUp("hint"); }
  void putBackSteps() override { usualPutBack("hint"); }
};

class DragFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::setSize(1200, 800);  // 125 px per world unit
    auto& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<eng::Camera>();
    hint = &engine.createObject("hint").addComponent<eng::SpriteRenderer>();
    hint->color = eng::Color{1, 1, 1, 0};
    game::setSoundCues({.playEffect = [this](std::string_view c) { effects.emplace_back(c); }, .playCheerUp = {}});
  }
  // The cues set in SetUp capture this fixture and the input object is global, so both are cleared
  // before the fixture goes away.
  void TearDown() override {
    game::setSoundCues({});
    Input::get().reset();
  }

  GameObject& draggable(glm::vec3 at, int sortingOrder = 0) {
    auto& o = engine.createObject("thing");
    o.transform().setPosition(at);
    o.addComponent<eng::BoxCollider>();
    o.addComponent<eng::SpriteRenderer>().sortingOrder = sortingOrder;
    return o;
  }
  // World y points up and pixel y points down, hence the minus: px(1.3, 0.4) is (762.5, 350). The
  // numbers hold for a 1200 by 800 screen with the camera centred on the origin.
  static glm::vec2 px(float x, float y) { return {600 + x * 125, 400 - y * 125}; }
  void frame() { engine.frame(1.0 / 60.0); }
  void press(float x, float y) {
    Input::get().pointerButton(true, px(x, y));
    frame();
  }
  void moveTo(float x, float y) {
    Input::get().pointerMoved(px(x, y));
    frame();
  }
  void release() {
    // Lets go where the pointer already is, so the release brings no movement of its own.
    Input::get().pointerButton(false, Input::get().pointerPosition());
    frame();
  }

  eng::Engine engine;
  // Declared after the engine it is installed in, so it is destroyed first.
  std::unique_ptr<eng::Interaction> interaction = eng::installInteraction(engine);
  eng::SpriteRenderer* hint = nullptr;
  std::vector<std::string> effects;
};

void expectNear(glm::vec3 got, glm::vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// The offset is object minus pointer, taken at the press: (1, 0.5) - (1.3, 0.4) = (-0.3, 0.1).
// Added to the pointer at (2, 1) it gives (1.7, 1.1).
TEST_F(DragFixture, OffCentreGripKeepsItsOffsetAndHeldFramesStillStep) {
  GameObject& o = draggable({1, 0.5f, 0});
  auto& drag = o.addComponent<Drag>();
  int moves = 0;
  drag.ActionMoveEvent.subscribe([&] { ++moves; });

  press(1.3f, 0.4f);                                   // 0.3 right of and 0.1 below the centre
  expectNear(o.transform().position(), {1, 0.5f, 0});  // no jump on press
  EXPECT_NEAR(drag.offset.x, -0.3f, 1e-4f);
  EXPECT_NEAR(drag.offset.y, 0.1f, 1e-4f);

  moveTo(2.0f, 1.0f);
  expectNear(o.transform().position(), {1.7f, 1.1f, 0});
  for (int i = 0; i < 3; ++i) frame();  // held still
  expectNear(o.transform().position(), {1.7f, 1.1f, 0});
  // One move event comes from the frame inside moveTo and three from the held frames; the press
  // frame raises none.
  EXPECT_EQ(moves, 4);

  release();
  frame();
  EXPECT_EQ(moves, 4);
  expectNear(o.transform().position(), {1.7f, 1.1f, 0});  // Drag has no put-back
}

TEST_F(DragFixture, UsualStepsLiftToZeroAndPutBackAtTheHomeTakenAtStart) {
  GameObject& o = draggable({2, -1, 3}, 5);
  auto& drag = o.addComponent<UsualDrag>();
  eng::hashed::scaleTo(o, {2, 2, 1}, {.time = 1.0f, .loop = eng::hashed::LoopType::PingPong});  // idle pulse
  frame();  // starts: home taken here
  EXPECT_EQ(drag.pos, glm::vec3(2, -1, 3));
  EXPECT_EQ(drag.sort_ord, 5);
  o.transform().setPosition({2.5f, -1, 3});  // later moves do not change the home

  press(2.5f, -1);
  // Read after the press frame, this is the scale the tween must hold for the rest of the drag.
  const glm::vec3 pulsed = o.transform().localScale();
  auto* box = o.getComponent<eng::BoxCollider>();
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(game::spriteOf(o).sortingOrder, 60);
  EXPECT_EQ(hint->color.a, 1.0f);
  EXPECT_EQ(effects, std::vector<std::string>{"whistle"});

  frame();  // the first drag step, pointer not moved
  // z drops from 3 to 0 although the pointer is still, while x stays at 2.5 because the grip was
  // at the object's centre.
  expectNear(o.transform().position(), {2.5f, -1, 0});
  moveTo(0, 0);
  expectNear(o.transform().position(), {0, 0, 0});
  EXPECT_EQ(o.transform().localScale(), pulsed);  // pulse paused where it stood

  release();
  expectNear(o.transform().position(), {2, -1, 3});
  EXPECT_FALSE(box->isTrigger);
  EXPECT_EQ(game::spriteOf(o).sortingOrder, 5);
  EXPECT_EQ(hint->color.a, 0.0f);
  frame();
  EXPECT_NE(o.transform().localScale(), pulsed);  // pulse resumed

  // A second try returns to the same home.
  press(2, -1);
  moveTo(-3, 2);
  release();
  expectNear(o.transform().position(), {2, -1, 3});
}

// The frame inside press is the first one this component sees. The home has to be stored before
// pick-up raises the order to 60, or the release would put back 60 instead of 5.
TEST_F(DragFixture, APressBeforeTheFirstStartStillRecordsTheUntouchedHome) {
  GameObject& o = draggable({1, 1, 2}, 5);
  auto& drag = o.addComponent<UsualDrag>();
  press(1, 1);  // presses are routed before starts in a frame
  EXPECT_EQ(drag.sort_ord, 5);
  EXPECT_EQ(drag.pos, glm::vec3(1, 1, 2));
  moveTo(0, 0);
  release();
  expectNear(o.transform().position(), {1, 1, 2});
  EXPECT_EQ(game::spriteOf(o).sortingOrder, 5);
}

// The callbacks record state that the step itself changes: order 60 shows that pick-up had run, z
// 0 that the object had moved, and z 1 that it was already home.
TEST_F(DragFixture, EventsComeLastInEachStepAndFollowSubscriptions) {
  GameObject& o = draggable({0, 0, 1}, 7);
  auto& drag = o.addComponent<UsualDrag>();
  std::vector<std::string> seen;
  drag.ActionDownEvent.subscribe(
      [&] { seen.push_back("down order " + std::to_string(game::spriteOf(o).sortingOrder)); });
  const auto moveA = drag.ActionMoveEvent.subscribe(
      [&] { seen.push_back("moveA z " + std::to_string(static_cast<int>(o.transform().position().z))); });
  game::DragEvent::Token moveB = 0;
  moveB = drag.ActionMoveEvent.subscribe([&] {
    seen.push_back("moveB");
    // Unsubscribing must work from inside the callback's own call. The token is captured by
    // reference because it gets its value only after subscribe returns.
    drag.ActionMoveEvent.unsubscribe(moveB);  // once only
  });
  drag.ActionUpEvent.subscribe(
      [&] { seen.push_back("up z " + std::to_string(static_cast<int>(o.transform().position().z))); });
  drag.ActionUpEvent.subscribe([&] { seen.push_back("up again"); });

  frame();
  press(0, 0);
  frame();
  EXPECT_TRUE(drag.ActionMoveEvent.unsubscribe(moveA));
  // A token works once; a spent or unknown one gives false.
  EXPECT_FALSE(drag.ActionMoveEvent.unsubscribe(moveA));
  EXPECT_FALSE(drag.ActionMoveEvent.unsubscribe(12345));
  frame();
  release();
  EXPECT_EQ(seen, (std::vector<std::string>{"down order 60", "moveA z 0", "moveB", "up z 1", "up again"}));
  EXPECT_FALSE(drag.ActionMoveEvent.hasSubscribers());
}

// In the second raise the token is already spent, so that unsubscribe has no effect, and the newly
// added 3 must wait for a third raise. Hence {1, 3} and not {1, 3, 3}.
TEST(DragEvent, ACallbackUnsubscribingALaterOneStopsItInTheSameRaise) {
  game::DragEvent ev;
  std::vector<int> calls;
  game::DragEvent::Token second = 0;
  ev.subscribe([&] {
    calls.push_back(1);
    ev.unsubscribe(second);
    ev.subscribe([&] { calls.push_back(3); });  // joins from the next raise
  });
  second = ev.subscribe([&] { calls.push_back(2); });
  ev.raise();
  EXPECT_EQ(calls, std::vector<int>{1});
  calls.clear();
  ev.raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

// Putting back is the component's own work, so once it is removed the object keeps the state of
// the last drag step: at (1, 1, 0), still a trigger, with the hint showing.
TEST_F(DragFixture, ARemovedComponentGetsNoPutBack) {
  GameObject& o = draggable({0, 0, 2});
  auto& drag = o.addComponent<UsualDrag>();
  frame();
  press(0, 0);
  moveTo(1, 1);
  engine.destroy(drag);  // what an accepting drop target does
  moveTo(1.5f, 1);
  release();
  expectNear(o.transform().position(), {1, 1, 0});
  EXPECT_TRUE(o.getComponent<eng::BoxCollider>()->isTrigger);
  EXPECT_EQ(hint->color.a, 1.0f);
}

}  // namespace
