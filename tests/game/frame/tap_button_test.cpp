/*
 * Drives TapButton from pointer and touch input to the operations it calls by name on its target
 * object. Input is handed to eng::Input and takes effect as frames run at 1/60 s, so a frame count
 * here is also a length of time. A press goes through held, released and a short pressed wait
 * before the button accepts the next one, and the helpers run enough frames to get past these
 * phases. The target carries two receivers for the same messages, one with an integer argument and
 * one without. Scale, sprites, sounds and events are checked as feedback along the way.
 */
#include "game/frame/tap_button.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/input/interaction.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "game/frame/register_frame.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_audio.h"

namespace {

using eng::Input;
using Kind = eng::RecordingAudio::Event::Kind;

// Scene operations the buttons call; each records what reached it.
struct Valves : eng::Behaviour<Valves> {
  static constexpr std::string_view kTypeName = "TestValves";
  static void describe(eng::ClassBuilder<Valves>& b) {
    // Both handlers need an integer, so a message without one does not reach them and is reported
    // in the log.
    b.message("tapValve", &Valves::tapValve).message("pressValve", &Valves::pressValve);
  }
  std::vector<int> taps, presses;
  void tapValve(int n) { taps.push_back(n); }
  void pressValve(int n) { presses.push_back(n); }
};
// Counterpart without arguments. Its handlers run whether or not a number comes with the message,
// which makes it the plain counter of presses and taps.
struct Plain : eng::Behaviour<Plain> {
  static constexpr std::string_view kTypeName = "TestPlain";
  static void describe(eng::ClassBuilder<Plain>& b) {
    b.message("tapValve", &Plain::tapValve).message("pressValve", &Plain::pressValve).message("other", &Plain::other);
  }
  int taps = 0, presses = 0, others = 0;
  void tapValve() { ++taps; }
  void pressValve() { ++presses; }
  void other() { ++others; }
};

// Holds the camera, the receivers and the router for one test. The recorder is declared before the
// engine and so outlives it.
class TapButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::setSize(1200, 800);
    auto& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<eng::Camera>();
    // Both receivers sit on one object, so a single message from a button is offered to each of
    // them.
    auto& ctrl = engine.createObject("ctrl");
    valves = &ctrl.addComponent<Valves>();
    plain = &ctrl.addComponent<Plain>();
  }
  void TearDown() override { interaction.reset(); }

  // A button that calls tapValve on release and has three different sounds, so the recorded list
  // shows which phases it went through. A test that needs a press operation sets TouchDown itself.
  TapButton& button(const std::string& name, glm::vec3 at = {0, 0, 0}) {
    auto& o = engine.createObject(name);
    o.transform().setPosition(at);
    auto& b = o.addComponent<TapButton>();
    b.targetObject = engine.find("ctrl");
    b.TouchUp = "tapValve";
    b.buttonDownSound = "pop";
    b.buttonUpSound = "boing";
    b.buttonPressedSound = "click";
    return b;
  }
  // Window pixel of a world point with the 1200 x 800 window.
  static glm::vec2 px(float x, float y) { return {600 + x * 125, 400 - y * 125}; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
  }
  void press(glm::vec2 at) {
    Input::get().pointerButton(true, at);
    // The input has to be followed by a frame, because the button reacts while a frame runs and
    // not in the input call.
    frames(1);
  }
  void moveTo(glm::vec2 at) {
    Input::get().pointerMoved(at);
    frames(10);  // past any scale change
  }
  void release(glm::vec2 at) {
    Input::get().pointerButton(false, at);
    // 30 frames are 0.5 s, longer than the 0.3 s that a button keeps its pressed state by default.
    frames(30);  // past the pressed wait
  }
  void tap(glm::vec2 at) {
    press(at);
    frames(10);
    release(at);
  }
  std::vector<std::string> sounds() const { return rec_->started(); }

  testing_support::RecordedAudio rec_;
  eng::Engine engine;
  std::unique_ptr<eng::Interaction> interaction = eng::installInteraction(engine);
  Valves* valves = nullptr;
  Plain* plain = nullptr;
};

TEST_F(TapButtonTest, ANonZeroNumberIsPassedAndZeroCallsWithoutArgument) {
  TapButton& b = button("valve");
  testing_support::LogCapture log;
  // With 3 set, the integer receiver gets the number and the plain one is called as well.
  b.ObjectNumber = 3;
  tap(px(0, 0));
  EXPECT_EQ(valves->taps, std::vector<int>{3});
  EXPECT_FALSE(log.contains("needs an integer"));

  b.ObjectNumber = 0;
  tap(px(0, 0));
  EXPECT_EQ(valves->taps, std::vector<int>{3});  // no number came with the message
  EXPECT_EQ(log.count("\"tapValve\" to TestValves needs an integer argument"), 1u) << log.all();
  // Both taps reached the plain receiver, the one with a number and the one without.
  EXPECT_EQ(plain->taps, 2);
  EXPECT_FALSE(b.buttonDown);
}

TEST_F(TapButtonTest, PressCallsTouchDownOnceAndATapPlaysItsFeedbackInOrder) {
  TapButton& b = button("valve");
  b.TouchDown = "pressValve";
  std::vector<std::string> events;
  b.ButtonDownEvent.push_back([&](TapButton&) { events.push_back("down"); });
  b.ButtonUpEvent.push_back([&](TapButton&) { events.push_back("up"); });
  b.ButtonPressedEvent.push_back([&](TapButton&) { events.push_back("pressed"); });
  int autoFire = 0;
  b.ButtonAutoFireEvent.push_back([&](TapButton&) { ++autoFire; });
  press(px(0.3f, 0.2f));
  frames(20);
  EXPECT_EQ(plain->presses, 1);
  EXPECT_EQ(plain->taps, 0);
  EXPECT_TRUE(b.buttonDown);
  // A lower bound is enough here: the button was held for about 21 frames, and the exact first and
  // last one do not matter.
  EXPECT_GE(autoFire, 15);  // once per held frame
  release(px(0.3f, 0.2f));
  EXPECT_EQ(plain->presses, 1);
  EXPECT_EQ(plain->taps, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "pressed"}));
  // Released over the button, it plays "click" and not "boing", although the up event fires in
  // both the list above and this case.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"pop", "click"}));
}

TEST_F(TapButtonTest, SlidingOffAndReleasingOutsideCallsOnlyThePressOperation) {
  TapButton& b = button("valve");
  b.TouchDown = "pressValve";
  press(px(0, 0));
  frames(10);
  moveTo(px(3, 0));
  // Leaving the button takes its scale back while the finger is still down.
  EXPECT_EQ(b.transform().localScale(), glm::vec3(1.0f));
  release(px(3, 0));
  EXPECT_EQ(plain->presses, 1);
  EXPECT_EQ(plain->taps, 0);
  // "boing" belongs to sliding off; there is no "click" because the press never became a tap.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"pop", "boing"}));
  EXPECT_FALSE(b.buttonDown);

  // Sliding off and lifting in the same frame is not a tap either.
  press(px(0, 0));
  frames(10);
  // The new position arrives together with the release, with no move before it, so the button has
  // to test where the finger was lifted.
  release(px(3, 0));
  EXPECT_EQ(plain->taps, 0);
  EXPECT_FALSE(b.buttonDown);
}

TEST_F(TapButtonTest, SlidingOffAndBackThenReleasingOverTheButtonTapsOnce) {
  TapButton& b = button("valve");
  press(px(0, 0));
  frames(10);
  moveTo(px(3, 0));
  moveTo(px(0.2f, 0));
  // Coming back over the button grows it again to the default target scale of 1.1.
  EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.1f);
  release(px(0.2f, 0));
  EXPECT_EQ(plain->taps, 1);
  // Each entry plays "pop" and the exit "boing", but the release operation runs once.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"pop", "boing", "pop", "click"}));
}

// A quick tap that ends while the button is still growing, then the next
// press elsewhere one frame later: the tap counts, the new press is not it.
TEST_F(TapButtonTest, ATapStillGrowingIsNotTakenBackByTheNextPressElsewhere) {
  TapButton& b = button("valve");
  press(px(0, 0));
  // Together with the frame inside press, the button is held for two frames, about 0.03 s, too
  // short to finish growing.
  frames(1);
  Input::get().pointerButton(false, px(0, 0));
  frames(1);
  press(px(3, 0));  // another press of the same mouse, off the button
  frames(10);
  EXPECT_EQ(plain->taps, 1);
  release(px(3, 0));
  // The release of the second press is not counted either, since that press began off the button.
  EXPECT_EQ(plain->taps, 1);
  EXPECT_FALSE(b.buttonDown);
}

TEST_F(TapButtonTest, AColliderNearerTheCameraHidesTheButton) {
  button("valve");
  auto& cover = engine.createObject("cover");
  // The camera looks from z -10, so z -1 puts the cover in front; the shift to the right leaves
  // the button's left edge free.
  cover.transform().setPosition({0.4f, 0, -1});
  cover.addComponent<eng::BoxCollider>();
  tap(px(0, 0));
  EXPECT_EQ(plain->taps, 0);
  tap(px(-0.45f, 0));  // the part of the button the cover leaves free
  EXPECT_EQ(plain->taps, 1);

  cover.transform().setPosition({0, 0, 1});  // behind the button: no cover
  tap(px(0, 0));
  EXPECT_EQ(plain->taps, 2);
}

TEST_F(TapButtonTest, DisabledWhileIdleIgnoresTapsDisabledWhileHeldFinishesThePress) {
  TapButton& b = button("valve");
  b.TouchDown = "pressValve";
  frames(1);
  // The frame before this lets the button start, so it is a fully set up button that is disabled
  // while idle.
  b.setEnabled(false);
  tap(px(0, 0));
  EXPECT_EQ(plain->presses + plain->taps, 0);

  b.setEnabled(true);
  press(px(0, 0));
  frames(5);
  // Disabling does not cut off a running press: the release still calls its operation and the
  // scale goes back.
  b.setEnabled(false);
  frames(5);
  release(px(0, 0));
  EXPECT_EQ(plain->presses, 1);
  EXPECT_EQ(plain->taps, 1);
  EXPECT_EQ(b.transform().localScale(), glm::vec3(1.0f));
  tap(px(0, 0));
  // With that press over, the button is as deaf as any disabled one, so the count stays at 1.
  EXPECT_EQ(plain->taps, 1);
}

TEST_F(TapButtonTest, ANewReleaseNameIsUsedByTheNextRelease) {
  TapButton& b = button("valve");
  press(px(0, 0));
  frames(5);
  // The name is looked up at the release and not remembered from the press, so the new one takes
  // effect at once.
  b.TouchUp = "other";  // changed while held
  release(px(0, 0));
  EXPECT_EQ(plain->taps, 0);
  EXPECT_EQ(plain->others, 1);
}

TEST_F(TapButtonTest, ScaleRunsOnRealTimeFromTheScaleAtPressTime) {
  TapButton& b = button("valve");
  b.transform().setLocalScale({2, 2, 1});
  b.scaleTime = 0.1f;
  // Game time stands still from here on, so growth and the pressed wait can go on only if they use
  // real time.
  engine.time().paused = true;  // behind a full-screen ad the buttons still answer
  press(px(0, 0));
  // In the frame of the press the scale is still the starting one; growth begins with the next
  // frame.
  EXPECT_EQ(b.transform().localScale(), glm::vec3(2, 2, 1));
  frames(3);  // 0.05 s: halfway
  // Halfway from 1 to the target factor 1.1 is 1.05, applied to the starting scale of 2: 2.1.
  EXPECT_NEAR(b.transform().localScale().x, 2 * 1.05f, 1e-4f);
  frames(5);
  // The factor applies to all three axes, so z goes from 1 to 1.1.
  EXPECT_EQ(b.transform().localScale(), glm::vec3(2.2f, 2.2f, 1.1f));
  release(px(0, 0));
  // The button returns to the scale it had when pressed, not to a fixed 1.
  EXPECT_EQ(b.transform().localScale(), glm::vec3(2, 2, 1));
  EXPECT_EQ(plain->taps, 1);

  b.targetScale = 1.0f;  // no scaling at all
  b.transform().setLocalScale({1.5f, 1.5f, 1});
  press(px(0, 0));
  EXPECT_EQ(b.transform().localScale(), glm::vec3(1.5f, 1.5f, 1));
  release(px(0, 0));
  EXPECT_EQ(plain->taps, 2);
}

TEST_F(TapButtonTest, SpritesFollowThePressAndThePressedOneStaysForTheWait) {
  TapButton& b = button("valve");
  auto& s = b.gameObject().addComponent<eng::SpriteRenderer>();
  s.collection = {"ui/btn_up", "ui/btn_down", "ui/btn_done"};
  s.sprite = "ui/btn_up";
  // The names are given without the folder and still match the entries of the collection; the ids
  // are the positions in it.
  b.buttonUpSprite = "btn_up";
  b.buttonDownSprite = "btn_down";
  b.buttonPressedSprite = "btn_done";
  frames(1);
  EXPECT_EQ(b.buttonUpSpriteId, 0);
  EXPECT_EQ(b.buttonDownSpriteId, 1);
  EXPECT_EQ(b.buttonPressedSpriteId, 2);
  press(px(0, 0));
  frames(5);
  EXPECT_EQ(s.sprite, "ui/btn_down");
  Input::get().pointerButton(false, px(0, 0));
  // Six frames are 0.1 s, well inside the wait, so the pressed sprite is still showing.
  frames(6);
  EXPECT_EQ(s.sprite, "ui/btn_done");
  EXPECT_TRUE(b.buttonDown);  // no new press during the wait
  // That makes 26 frames or about 0.43 s since the release, past the end of the wait.
  frames(20);                 // 0.3 s of real time after the tap
  EXPECT_EQ(s.sprite, "ui/btn_up");
  EXPECT_FALSE(b.buttonDown);
}

TEST_F(TapButtonTest, StartAddsAColliderOfTheSpriteSizeAndASourceOnlyForSounds) {
  auto& quiet = engine.createObject("quiet");
  auto& qs = quiet.addComponent<eng::SpriteRenderer>();
  qs.drawMode = "sliced";
  qs.size = {2.0f, 0.5f};
  quiet.addComponent<TapButton>();
  TapButton& loud = button("loud", {3, 0, 0});
  auto& given = engine.createObject("given");
  // A collider that is already there is kept with its own size, and no second one is added.
  given.addComponent<eng::BoxCollider>().size = {3, 3, 1};
  given.addComponent<TapButton>();
  // Drawn from its bottom-left corner, mirrored about it: it covers x -2..0, y 0..1.
  auto& corner = engine.createObject("corner");
  auto& cs = corner.addComponent<eng::SpriteRenderer>();
  cs.drawMode = "sliced";
  cs.size = {2.0f, 1.0f};
  // A pivot of (0, 0) spans x 0..2 and y 0..1. Mirroring turns x into -2..0, so the centre of the
  // collider is (-1, 0.5).
  cs.pivot = {0.0f, 0.0f};
  cs.flipX = true;
  corner.addComponent<TapButton>();
  frames(1);
  ASSERT_NE(corner.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(corner.getComponent<eng::BoxCollider>()->center, glm::vec3(-1.0f, 0.5f, 0.0f));
  ASSERT_NE(quiet.getComponent<eng::BoxCollider>(), nullptr);
  // Width and height come from the sprite; the depth of 0.2 gives the flat shape some thickness.
  EXPECT_EQ(quiet.getComponent<eng::BoxCollider>()->size, glm::vec3(2.0f, 0.5f, 0.2f));
  EXPECT_EQ(quiet.getComponent<eng::BoxCollider>()->center, glm::vec3(0.0f));
  // This button has no sounds, so it gets no source; "loud" does, set not to play on its own.
  EXPECT_EQ(quiet.getComponent<eng::AudioSource>(), nullptr);
  ASSERT_NE(loud.gameObject().getComponent<eng::AudioSource>(), nullptr);
  EXPECT_FALSE(loud.gameObject().getComponent<eng::AudioSource>()->playOnAwake);
  EXPECT_EQ(given.getComponents<eng::BoxCollider>().size(), 1u);
  EXPECT_EQ(given.getComponent<eng::BoxCollider>()->size, glm::vec3(3, 3, 1));
}

TEST_F(TapButtonTest, UsesTheCameraAboveItBeforeTheMainCamera) {
  // A camera panned to the right half of a wide scene, with the button under it.
  auto& rig = engine.createObject("rig");
  // This camera sees x 0..9.6, while the main camera sees -4.8..4.8.
  rig.transform().setPosition({4.8f, 0, -10});
  rig.addComponent<eng::Camera>();
  auto& o = engine.createObject("right", &rig);
  o.transform().setLocalPosition({0, 0, 10});  // world (4.8, 0, 0)
  auto& b = o.addComponent<TapButton>();
  b.targetObject = engine.find("ctrl");
  b.TouchUp = "tapValve";
  // The main camera would turn this pixel into world (0, 0), where there is no button. Through the
  // camera above it the same pixel is (4.8, 0).
  tap(px(0, 0));  // the centre of that camera's view
  EXPECT_EQ(plain->taps, 1);
}

TEST_F(TapButtonTest, FollowsItsOwnFingerWithMultiTouch) {
  TapButton& b = button("valve");
  Input& in = Input::get();
  in.touch(7, eng::TouchPhase::Began, px(0, 0));
  frames(10);
  in.touch(8, eng::TouchPhase::Began, px(3, 0));  // a second finger elsewhere
  frames(2);
  in.touch(8, eng::TouchPhase::Ended, px(3, 0));
  frames(2);
  // The second finger has come and gone elsewhere; its release must not end the press that finger
  // 7 still holds.
  EXPECT_TRUE(b.buttonDown);
  EXPECT_EQ(plain->taps, 0);
  in.touch(7, eng::TouchPhase::Ended, px(0, 0));
  frames(30);
  EXPECT_EQ(plain->taps, 1);
  EXPECT_FALSE(b.buttonDown);
}

TEST_F(TapButtonTest, HiddenWhileHeldItAnswersAgainWhenShown) {
  TapButton& b = button("valve");
  press(px(0, 0));
  frames(10);
  b.gameObject().setActive(false);
  // The finger is lifted while the button is hidden, so this release is not counted as a tap.
  release(px(0, 0));
  EXPECT_EQ(plain->taps, 0);
  b.gameObject().setActive(true);
  // When it is shown again, the scale has to be back at 1 and the old press forgotten, or the next
  // tap would be ignored.
  EXPECT_EQ(b.transform().localScale(), glm::vec3(1.0f));
  tap(px(0, 0));
  EXPECT_EQ(plain->taps, 1);
}

TEST_F(TapButtonTest, APressOperationWithoutTargetIsReportedAndThePressGoesOn) {
  TapButton& b = button("valve");
  // An empty reference: the button has an operation to call but nobody to call it on.
  b.targetObject = {};
  b.TouchDown = "pressValve";
  testing_support::LogCapture log;
  tap(px(0, 0));
  EXPECT_TRUE(log.contains("tap button \"valve\" has no target object for \"pressValve\"")) << log.all();
  EXPECT_FALSE(b.buttonDown);
  // The sounds show that the press ran through to its end in spite of the report.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"pop", "click"}));
}

TEST_F(TapButtonTest, SceneFilesSetItsFieldsAndBinding) {
  eng::registerBuiltinComponents();
  game::registerFrame();
  // TestPlain exists in this test alone, so it has to be registered by hand before the scene text
  // can name it.
  eng::ComponentRegistry::get().add<Plain>();
  std::string err;
  ASSERT_TRUE(eng::loadSceneText(engine, R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "lab", "components": [{"type": "TestPlain"}]},
    {"name": "start", "position": [1, 1, 0], "components": [
      {"type": "TapButton", "targetObject": "@lab", "TouchDown": "pressValve", "TouchUp": "tapValve",
       "targetScale": 1.2, "scaleTime": 0.1, "pressedWaitTime": 0.5, "buttonPressedSound": "click"}]}
  ]})",
                                 "buttons.json", err))
      << err;
  auto* b = engine.find("start")->getComponent<TapButton>();
  ASSERT_NE(b, nullptr);
  // The scene text leaves the number out, so it is 0 and the operations are called without an
  // argument, as Plain expects.
  EXPECT_EQ(b->ObjectNumber, 0);
  EXPECT_FLOAT_EQ(b->targetScale, 1.2f);
  EXPECT_FLOAT_EQ(b->scaleTime, 0.1f);
  EXPECT_FLOAT_EQ(b->pressedWaitTime, 0.5f);
  tap(px(1, 1));
  Plain& lab = *engine.find("lab")->getComponent<Plain>();
  EXPECT_EQ(lab.presses, 1);
  EXPECT_EQ(lab.taps, 1);
  // The text names a pressed sound and no others, so nothing is heard when the button goes down.
  EXPECT_EQ(sounds(), std::vector<std::string>{"click"});
}

}  // namespace
