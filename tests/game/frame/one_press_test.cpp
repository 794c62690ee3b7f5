// One press, one receiver: where a tap button, a dragged object and a canvas
// button overlap, the pointer router gives the finger to exactly one of them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/interaction.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "game/frame/drag.h"
#include "game/frame/tap_button.h"

namespace {

using eng::Input;

// Receiver of the messages under test. The tap button calls two operations without an argument,
// and the canvas button sends "Say" with a string. Appending to said, not assigning it, makes a
// repeated press visible.
struct Lab : eng::Behaviour<Lab> {
  static constexpr std::string_view kTypeName = "TestOnePressLab";
  static void describe(eng::ClassBuilder<Lab>& b) {
    b.message("tapValve", &Lab::tapValve).message("pressValve", &Lab::pressValve).message("Say", &Lab::say);
  }
  int taps = 0, presses = 0;
  std::string said;
  void tapValve() { ++taps; }
  void pressValve() { ++presses; }
  void say(const std::string& s) { said += s; }
};

// What reached a drag object.
struct DragLog {
  int down = 0, moves = 0, up = 0;
  int total() const { return down + moves + up; }
};

// Sets up a camera, a receiver and the pointer router. The router is installed on the engine, so
// it is declared after it and is released in TearDown while the engine still exists.
class OnePress : public ::testing::Test {
 protected:
  void SetUp() override {
    // At this scale the view is 9.6 units wide and 6.4 high, so x runs from -4.8 to 4.8 around the
    // camera.
    eng::Screen::setSize(1200, 800);  // 125 px per world unit
    auto& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<eng::Camera>();
    lab = &engine.createObject("lab").addComponent<Lab>();
  }
  void TearDown() override { interaction.reset(); }

  // No collider is added here: the button makes its own when it starts. That is why the tests run
  // a frame before the first press.
  TapButton& button(glm::vec3 at, int sortingOrder) {
    auto& o = engine.createObject("valve");
    o.transform().setPosition(at);
    o.addComponent<eng::SpriteRenderer>().sortingOrder = sortingOrder;
    auto& b = o.addComponent<TapButton>();
    b.targetObject = engine.find("lab");
    b.TouchDown = "pressValve";
    b.TouchUp = "tapValve";
    return b;
  }
  // The subscriptions keep a reference to log, so the log has to stay alive as long as frames can
  // still raise these events.
  Drag& draggable(glm::vec3 at, int sortingOrder, DragLog& log) {
    auto& o = engine.createObject("thing");
    o.transform().setPosition(at);
    o.addComponent<eng::BoxCollider>();
    o.addComponent<eng::SpriteRenderer>().sortingOrder = sortingOrder;
    auto& d = o.addComponent<Drag>();
    d.ActionDownEvent.subscribe([&log] { ++log.down; });
    d.ActionMoveEvent.subscribe([&log] { ++log.moves; });
    d.ActionUpEvent.subscribe([&log] { ++log.up; });
    return d;
  }
  // Window y grows downward and world y upward, hence the minus. For example (3, 1) becomes pixel
  // (975, 275).
  static glm::vec2 px(float x, float y) { return {600 + x * 125, 400 - y * 125}; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
  }
  void tap(glm::vec2 at) {
    Input::get().pointerButton(true, at);
    // The hold lasts ten frames so that a drag object has time to report its moves; the overlap
    // test expects at least nine.
    frames(10);
    Input::get().pointerButton(false, at);
    frames(30);  // past the button's pressed wait
  }

  eng::Engine engine;
  std::unique_ptr<eng::Interaction> interaction = eng::installInteraction(engine);
  Lab* lab = nullptr;
};

// One row of the overlap table. The camera stands at z -10 and looks toward positive z, so a
// smaller dragZ is nearer to it.
struct Overlap {
  const char* name;
  float dragZ;
  int dragOrder, buttonOrder;
  bool buttonWins;
};

class OverlapTable : public OnePress, public ::testing::WithParamInterface<Overlap> {};

TEST_P(OverlapTable, TheTopMostOfATapButtonAndADraggedObjectTakesTheWholePress) {
  const Overlap& c = GetParam();
  TapButton& b = button({0, 0, 0}, c.buttonOrder);
  DragLog log;
  // The object sits 0.3 to the side of the button, so an x that is still 0.3 afterwards shows that
  // it never followed the finger.
  Drag& d = draggable({0.3f, 0, c.dragZ}, c.dragOrder, log);
  frames(1);
  tap(px(0.1f, 0));  // where both lie under the finger
  if (c.buttonWins) {
    EXPECT_EQ(lab->presses, 1);
    EXPECT_EQ(lab->taps, 1);
    EXPECT_EQ(log.total(), 0);
    EXPECT_FLOAT_EQ(d.transform().position().x, 0.3f);  // never picked up
  } else {
    EXPECT_EQ(lab->presses + lab->taps, 0);
    EXPECT_EQ(log.down, 1);
    EXPECT_GE(log.moves, 9);
    EXPECT_EQ(log.up, 1);
  }
  // Whoever takes the press, the button has to end up released and at its original scale.
  EXPECT_FALSE(b.buttonDown);
  EXPECT_EQ(b.transform().localScale(), glm::vec3(1.0f));
}

// The first two rows differ in depth alone: at z -1 the object is 9 units from the camera and the
// button 10. The last two share a depth, and the higher sorting order decides.
INSTANTIATE_TEST_SUITE_P(Table, OverlapTable,
                         ::testing::Values(Overlap{"DragNearer", -1.0f, 0, 0, false},
                                           Overlap{"ButtonNearer", 1.0f, 0, 0, true},
                                           Overlap{"SameDepthDragDrawnOver", 0.0f, 5, 0, false},
                                           Overlap{"SameDepthButtonDrawnOver", 0.0f, 0, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnePress, EachFingerGetsItsOwnObjectAndAHeldObjectTakesNoSecondFinger) {
  button({-2, 0, 0}, 0);
  DragLog log;
  Drag& d = draggable({2, 0, 0}, 0, log);
  frames(1);
  Input& in = Input::get();
  in.touch(7, eng::TouchPhase::Began, px(2, 0));  // drives the pointer
  in.touch(8, eng::TouchPhase::Began, px(-2, 0));
  frames(2);
  in.touch(7, eng::TouchPhase::Moved, px(3, 1));
  frames(2);
  // The object has already followed finger 7 to (3, 1), so finger 9 lands on it while it is held.
  in.touch(9, eng::TouchPhase::Began, px(3.1f, 1));  // on the object finger 7 holds
  frames(5);
  EXPECT_EQ(log.down, 1);
  // Finger 9 rests at 3.1, so the tight tolerance would catch even a switch to that finger.
  EXPECT_NEAR(d.transform().position().x, 3.0f, 1e-4f);  // follows finger 7 only
  EXPECT_NEAR(d.transform().position().y, 1.0f, 1e-4f);
  EXPECT_EQ(lab->presses, 1);
  // Lifting finger 9 must not drop the object, and lifting finger 8 completes the button's tap
  // independently of the drag.
  in.touch(9, eng::TouchPhase::Ended, px(3.1f, 1));
  in.touch(8, eng::TouchPhase::Ended, px(-2, 0));
  frames(30);
  EXPECT_EQ(lab->taps, 1);
  EXPECT_EQ(log.up, 0);  // finger 7 still holds it
  in.touch(7, eng::TouchPhase::Ended, px(3, 1));
  frames(1);
  EXPECT_EQ(log.down, 1);
  EXPECT_EQ(log.up, 1);
}

TEST_F(OnePress, ACanvasButtonOverAWorldColliderTakesThePressAlone) {
  auto& canvasObj = engine.createObject("Canvas");
  auto& canvas = canvasObj.addComponent<eng::Canvas>();
  auto& key = engine.createObject("key", &canvasObj).addComponent<eng::UIButton>();
  key.size = {200, 200};
  key.target = engine.find("lab");
  key.message = "Say";
  key.argument = "7";
  TapButton& valve = button({0, 0, 0}, 0);
  valve.targetObject = engine.find("lab");
  DragLog log;
  // At z -1 this object lies in front of the tap button, which matters once the canvas is out of
  // the way.
  draggable({0, 0, -1}, 0, log);
  frames(1);
  tap(px(0, 0));  // the canvas centre lies over both world objects
  EXPECT_EQ(lab->said, "7");
  EXPECT_EQ(lab->presses + lab->taps, 0);
  EXPECT_EQ(log.total(), 0);

  canvas.setEnabled(false);  // a hidden canvas takes nothing: the world gets it
  tap(px(0, 0));
  // Still a single "7": a second press reaching the canvas button would have made it "77".
  EXPECT_EQ(lab->said, "7");
  EXPECT_EQ(log.down, 1);
  EXPECT_EQ(lab->presses + lab->taps, 0);  // the drag object is nearer
}

}  // namespace
