#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/interaction.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace {

using eng::GameObject;
using eng::Input;

struct Counter : eng::Behaviour<Counter> {
  static constexpr std::string_view kTypeName = "TestPointerCounter";
  int down = 0, drag = 0, up = 0;
  // Kept in call order across the three kinds of event, so a test can check the sequence as well
  // as the counts.
  std::vector<std::pair<long long, glm::vec2>> events;  // pointer id and position of each call
  void onPointerDown(const eng::PointerEvent& e) override { ++down, events.emplace_back(e.pointerId, e.position); }
  void onPointerDrag(const eng::PointerEvent& e) override { ++drag, events.emplace_back(e.pointerId, e.position); }
  void onPointerUp(const eng::PointerEvent& e) override { ++up, events.emplace_back(e.pointerId, e.position); }
};

class Pointer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 3:2 window shows 9.6 x 6.4 world units, as the letterbox test's corners confirm, so a
    // unit is 1200 / 9.6 = 125 pixels. The helper px() depends on this size and on the camera
    // standing at x = y = 0.
    eng::Screen::setSize(1200, 800);
    auto& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<eng::Camera>();
  }
  // The screen size is global, and the letterbox test changes it.
  void TearDown() override { eng::Screen::setSize(1200, 800); }

  Counter& target(const std::string& name, glm::vec3 at) {
    auto& o = engine.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<eng::BoxCollider>();
    return o.addComponent<Counter>();
  }
  // Window pixel of a world point with the 1200 x 800 window.
  static glm::vec2 px(float x, float y) { return {600 + x * 125, 400 - y * 125}; }
  void frame() { engine.frame(1.0 / 60.0); }

  // Has to be declared before the interaction, which is installed into it and is thereby destroyed
  // first.
  eng::Engine engine;
  std::unique_ptr<eng::Interaction> interaction = eng::installInteraction(engine);
};

TEST_F(Pointer, PressDragEveryHeldFrameAndReleaseOffTheObject) {
  Counter& a = target("A", {0, 0, 0});
  Counter& other = target("B", {3, 0, 0});
  Input::get().pointerButton(true, px(0.2f, 0.1f));
  frame();
  EXPECT_EQ(a.down, 1);
  // The frame of the press delivers the press alone; drags start with the next frame.
  EXPECT_EQ(a.drag, 0);
  for (int i = 0; i < 4; ++i) frame();  // held, never moved
  EXPECT_EQ(a.drag, 4);
  // Moves the pointer over B while A holds the press. A must go on receiving the drag, and B must
  // stay silent.
  Input::get().pointerMoved(px(3, 0));
  frame();
  Input::get().pointerButton(false, px(3, 0));  // released over B
  frame();
  frame();
  // Four still frames and the moved one make five. The release frame brings an up and no further
  // drag, and the idle frame after it adds nothing.
  EXPECT_EQ(a.drag, 5);
  EXPECT_EQ(a.up, 1);
  EXPECT_EQ(other.down + other.drag + other.up, 0);
  EXPECT_EQ(interaction->pointer().pressed(), nullptr);
}

TEST_F(Pointer, OnlyComponentsThatGotThePressHearTheRestWhileTheyLive) {
  Counter& first = target("A", {0, 0, 0});
  GameObject& obj = first.gameObject();
  Counter& second = obj.addComponent<Counter>();
  Input::get().pointerButton(true, px(0, 0));
  frame();
  Counter& late = obj.addComponent<Counter>();  // added while held
  engine.destroy(second);                       // removed mid-drag
  frame();
  first.setEnabled(false);
  frame();
  first.setEnabled(true);
  Input::get().pointerButton(false, px(0, 0));
  frame();
  EXPECT_EQ(first.down, 1);
  EXPECT_EQ(first.drag, 1);  // not while disabled
  EXPECT_EQ(first.up, 1);
  EXPECT_EQ(late.down + late.drag + late.up, 0);
}

TEST_F(Pointer, PressAndReleaseInOneFrameStillCountBoth) {
  Counter& a = target("A", {0, 0, 0});
  Input::get().pointerButton(true, px(0, 0));
  // Both events are queued before a frame runs. Keeping only the latest button state would lose
  // the tap altogether.
  Input::get().pointerButton(false, px(0, 0));
  frame();
  EXPECT_EQ(a.down, 1);
  EXPECT_EQ(a.up, 1);
  EXPECT_EQ(a.drag, 0);
}

TEST_F(Pointer, TheNearestAndTopmostColliderTakesThePress) {
  Counter& under = target("Under", {0, 0, 0});
  // Overlaps the first box at the same depth, so the press at x = 0.1 hits both at equal distance
  // and the sorting order has to decide.
  Counter& over = target("Over", {0.3f, 0, 0});
  over.gameObject().addComponent<eng::SpriteRenderer>().sortingOrder = -1;  // drawn below: loses the tie
  Input::get().pointerButton(true, px(0.1f, 0));
  frame();
  Input::get().pointerButton(false, px(0.1f, 0));
  frame();
  EXPECT_EQ(under.down, 1);
  EXPECT_EQ(over.down, 0);
  // Stands at z = -2, nearer to the camera at z = -10 than the other two, so distance settles it
  // before the sorting order is looked at.
  Counter& nearer = target("Nearer", {0.1f, 0, -2});
  Input::get().pointerButton(true, px(0.1f, 0));
  frame();
  EXPECT_EQ(nearer.down, 1);
  EXPECT_EQ(under.down, 1);
}

TEST_F(Pointer, LetterboxBarsMapToNothingAndTheViewMapsToTheCamera) {
  eng::Screen::setSize(1600, 800);  // wider than 3:2: bars of 200 px left and right
  eng::Camera& cam = *eng::Camera::main();
  const eng::ViewRect v = cam.viewRect();
  // The view keeps 3:2 at the full height: 800 * 1.5 = 1200 wide, which leaves (1600 - 1200) / 2 =
  // 200 on each side.
  EXPECT_FLOAT_EQ(v.x, 200);
  EXPECT_FLOAT_EQ(v.w, 1200);
  // The view's top left pixel is the world's upper left corner, since pixel y grows downwards. A
  // depth of 0 stays in the camera's own plane at z = -10.
  EXPECT_EQ(cam.screenToWorldPoint({200, 0, 0}), glm::vec3(-4.8f, 3.2f, -10));
  EXPECT_EQ(cam.screenToWorldPoint({1400, 800, 10}), glm::vec3(4.8f, -3.2f, 0));  // depth 10 reaches z 0
  cam.transform().setPosition({4.8f, 0, -10});  // panned to the right half of a wide scene
  EXPECT_EQ(cam.screenToWorldPoint({800, 400, 0}), glm::vec3(4.8f, 0, -10));
  // The point lies 4.8 units right of the camera, or 600 pixels from the window's centre: 800 +
  // 600 = 1400. The z returned is the distance from the camera.
  const glm::vec3 back = cam.worldToScreenPoint({9.6f, -3.2f, 0});
  EXPECT_FLOAT_EQ(back.x, 1400);
  EXPECT_FLOAT_EQ(back.y, 800);
  EXPECT_FLOAT_EQ(back.z, 10);

  eng::Screen::setSize(1200, 1000);  // taller: bars of 100 px above and below
  // Here the width is the limit: 1200 / 1.5 = 800 high, with (1000 - 800) / 2 = 100 above and
  // below.
  EXPECT_FLOAT_EQ(cam.viewRect().y, 100);
  EXPECT_FALSE(cam.inView({600, 50}));
  EXPECT_TRUE(cam.inView({600, 150}));

  // A collider reaching under the bar is not pressed through it.
  cam.transform().setPosition({0, 0, -10});
  Counter& tall = target("Tall", {0, 0, 0});
  tall.gameObject().getComponent<eng::BoxCollider>()->size = {1, 20, 0.2f};
  // Pixel y 50 is (500 - 50) / 125 = 3.6 units up, well inside the collider's reach of 10, so only
  // the view test can keep this press out.
  Input::get().pointerButton(true, {600, 50});
  frame();
  Input::get().pointerButton(false, {600, 50});
  frame();
  EXPECT_EQ(tall.down, 0);
  // The same column, but 50 pixels inside the view, shows that the collider can be pressed there.
  Input::get().pointerButton(true, {600, 150});
  frame();
  EXPECT_EQ(tall.down, 1);
}

TEST_F(Pointer, EachCallCarriesTheFingerAndWhereItIsNow) {
  Counter& a = target("A", {0, 0, 0});
  Counter& b = target("B", {3, 0, 0});
  using Events = std::vector<std::pair<long long, glm::vec2>>;
  Input& in = Input::get();
  in.touch(4, eng::TouchPhase::Began, px(0, 0));  // drives the pointer
  in.touch(5, eng::TouchPhase::Began, px(3, 0));  // a second finger
  frame();
  in.touch(4, eng::TouchPhase::Moved, px(1, 1));
  // Finger 5 lifts away from B, yet B gets the release, with the lifting position and not the one
  // where the finger went down.
  in.touch(5, eng::TouchPhase::Ended, px(2, 2));
  frame();
  in.touch(4, eng::TouchPhase::Ended, px(1, 2));
  frame();
  // Down, drag and up each carry finger 4's position of that frame, even where it has left the
  // object.
  EXPECT_EQ(a.events, (Events{{4, px(0, 0)}, {4, px(1, 1)}, {4, px(1, 2)}}));
  EXPECT_EQ(b.events, (Events{{5, px(3, 0)}, {5, px(2, 2)}}));
  in.pointerButton(true, px(3, 0));
  in.pointerButton(false, px(3.1f, 0));
  frame();
  // The whole click falls in one frame, so the last event is the release. It carries the mouse id
  // and the release position, not that of the press.
  EXPECT_EQ(b.events.back(), std::make_pair(eng::PointerEvent::kMouse, px(3.1f, 0)));

  // Multi-touch turned off while a second finger holds B: that press ends
  // where the finger was, the first finger's goes on.
  in.touch(6, eng::TouchPhase::Began, px(0, 0));
  in.touch(7, eng::TouchPhase::Began, px(3, 0));
  frame();
  in.setMultiTouchEnabled(false);
  frame();
  // Finger 5, the mouse and now finger 7 have each released B once.
  EXPECT_EQ(b.up, 3);
  EXPECT_EQ(b.events.back(), std::make_pair(7LL, px(3, 0)));
  // A's single release is still finger 4's. Finger 6 holds on, which is why A remains the pressed
  // object.
  EXPECT_EQ(a.up, 1);
  EXPECT_EQ(interaction->pointer().pressed(), &a.gameObject());
  // Input outlives this test, so the setting has to be put back for whichever test comes next.
  in.setMultiTouchEnabled(true);
}

// Multi-touch off, as in the menus: a finger lying still (a palm on the
// edge) gives way to a new finger; a moving finger and the mouse do not.
TEST_F(Pointer, ARestingFingerGivesThePointerToANewOne) {
  Counter& a = target("A", {0, 0, 0});
  Counter& b = target("B", {3, 0, 0});
  Input& in = Input::get();
  in.setMultiTouchEnabled(false);
  in.touch(1, eng::TouchPhase::Began, px(0, 0));
  frame();
  // It trembles by a few pixels for well over the rest time.
  const int restFrames = static_cast<int>(Input::kRestSeconds * 60) + 6;
  for (int i = 0; i < restFrames; ++i) {
    in.touch(1, eng::TouchPhase::Moved, px(0, 0) + glm::vec2(i % 2 * 3.0f, 0));
    frame();
  }
  in.touch(2, eng::TouchPhase::Began, px(3, 0));
  frame();
  EXPECT_EQ(a.up, 1) << "the resting finger's press ends";
  EXPECT_EQ(b.down, 1);
  EXPECT_EQ(interaction->pointer().pressed(), &b.gameObject());
  in.touch(1, eng::TouchPhase::Moved, px(0.5f, 0));  // the palm is no longer heard
  in.touch(2, eng::TouchPhase::Moved, px(3, 1));
  frame();
  EXPECT_EQ(in.pointerPosition(), px(3, 1));
  in.touch(2, eng::TouchPhase::Ended, px(3, 1));
  in.touch(1, eng::TouchPhase::Ended, px(0.5f, 0));
  frame();
  EXPECT_EQ(b.up, 1);
  EXPECT_EQ(a.down, 1);

  // A finger dragging the whole time keeps the pointer.
  in.touch(3, eng::TouchPhase::Began, px(0, 0));
  for (int i = 0; i < restFrames; ++i) {
    in.touch(3, eng::TouchPhase::Moved, px(0, 0) + glm::vec2(i * 4.0f, 0));
    frame();
  }
  in.touch(4, eng::TouchPhase::Began, px(3, 0));
  frame();
  EXPECT_EQ(b.down, 1);
  EXPECT_EQ(interaction->pointer().pressed(), &a.gameObject());
  in.touch(3, eng::TouchPhase::Ended, px(0, 0));
  in.touch(4, eng::TouchPhase::Ended, px(3, 0));
  frame();

  // The mouse held still keeps the pointer (a finger beside it is a touch of its own).
  in.pointerButton(true, px(0, 0));
  for (int i = 0; i < restFrames; ++i) frame();
  const int upsBefore = a.up;
  in.touch(5, eng::TouchPhase::Began, px(3, 0));
  frame();
  EXPECT_EQ(a.up, upsBefore);
  EXPECT_EQ(interaction->pointer().pressed(), &a.gameObject());
  in.pointerButton(false, px(0, 0));
  in.touch(5, eng::TouchPhase::Ended, px(3, 0));
  frame();
  in.setMultiTouchEnabled(true);
}

TEST(InputState, BackKeyWentDownOnceAndIsHeldUntilReleased) {
  Input& in = Input::get();
  in.reset();
  in.key(eng::Key::Back, true);
  in.beginFrame();
  EXPECT_TRUE(in.keyDown(eng::Key::Back));
  EXPECT_TRUE(in.keyHeld(eng::Key::Back));
  // With no new event, a second frame turns "went down" off and leaves "held" on.
  in.beginFrame();
  EXPECT_FALSE(in.keyDown(eng::Key::Back));
  EXPECT_TRUE(in.keyHeld(eng::Key::Back));
  in.key(eng::Key::Back, false);
  in.beginFrame();
  EXPECT_FALSE(in.keyHeld(eng::Key::Back));
  // Escape through SDL, key repeats ignored.
  SDL_Event ev{};
  ev.type = SDL_KEYDOWN;
  ev.key.keysym.sym = SDLK_ESCAPE;
  in.feedSdlEvent(ev);
  in.beginFrame();
  // The system repeats key-down events while a key is held. Taken as a new press, this one would
  // make keyDown() true again.
  ev.key.repeat = 1;
  in.feedSdlEvent(ev);
  in.beginFrame();
  EXPECT_FALSE(in.keyDown(eng::Key::Back));
  EXPECT_TRUE(in.keyHeld(eng::Key::Back));
}

TEST(InputState, FirstFingerDrivesThePointerAndMultiTouchCanBeOff) {
  Input& in = Input::get();
  in.reset();
  in.touch(7, eng::TouchPhase::Began, {100, 100});
  in.touch(8, eng::TouchPhase::Began, {500, 500});
  in.beginFrame();
  EXPECT_TRUE(in.buttonDown());
  // Finger 7 came first and so acts as the mouse button and position; finger 8 appears only in the
  // touch list.
  EXPECT_EQ(in.pointerPosition(), glm::vec2(100, 100));
  ASSERT_EQ(in.touches().size(), 2u);
  EXPECT_EQ(in.touches()[1].fingerId, 8);
  EXPECT_EQ(in.touches()[1].phase, eng::TouchPhase::Began);
  in.touch(8, eng::TouchPhase::Moved, {510, 500});
  in.beginFrame();
  // Nothing was reported for finger 7 in this frame, so its phase passes from Began to Stationary
  // by itself.
  EXPECT_EQ(in.touches()[0].phase, eng::TouchPhase::Stationary);
  EXPECT_EQ(in.touches()[1].phase, eng::TouchPhase::Moved);
  EXPECT_EQ(in.pointerPosition(), glm::vec2(100, 100));  // the second finger does not steer
  in.touch(7, eng::TouchPhase::Ended, {120, 100});
  in.beginFrame();
  // The pointer is released when the finger that drives it lifts, although finger 8 is still down.
  EXPECT_TRUE(in.buttonUp());
  EXPECT_EQ(in.touches()[0].phase, eng::TouchPhase::Ended);
  in.beginFrame();
  ASSERT_EQ(in.touches().size(), 1u);  // ended touches live one frame

  in.setMultiTouchEnabled(false);  // finger 8 is still down: only it stays tracked
  in.touch(9, eng::TouchPhase::Began, {300, 300});
  in.beginFrame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].fingerId, 8);
  in.touch(8, eng::TouchPhase::Ended, {510, 500});
  // Finger 9 was turned away while finger 8 was down, so its end refers to a touch that is not
  // tracked.
  in.touch(9, eng::TouchPhase::Ended, {300, 300});
  in.beginFrame();
  in.touch(10, eng::TouchPhase::Began, {300, 300});
  in.touch(11, eng::TouchPhase::Began, {400, 300});
  in.beginFrame();
  // Two fingers land in the same frame with multi-touch off; the first one reported is kept.
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].fingerId, 10);
  in.reset();
}

}  // namespace
