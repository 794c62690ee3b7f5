/*
 * Runs the visual effect components frame by frame at a fixed step and compares positions, angles
 * and alpha with values worked out by hand. The Effects fixture supplies an engine with tweens and
 * a main camera but draws nothing; a second fixture renders the scrolling background and reads
 * pixels back. Most tests add a component, run one frame so that it starts, then advance a known
 * time and look again. Some state outlives a test, namely the slide's done flag and the shared
 * materials, so the tests that use these depend on it being left as they expect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/effects/bg_scrolling.h"
#include "game/frame/effects/blink_effect.h"
#include "game/frame/effects/eye.h"
#include "game/frame/effects/image_fade.h"
#include "game/frame/effects/scroll_script.h"
#include "game/frame/effects/shared_material.h"
#include "game/frame/effects/slide_effect.h"
#include "game/frame/effects/time_handler.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/register_frame.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/log_capture.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

class Effects : public ::testing::Test {
 protected:
  // Component types are registered first because several tests create them by name. The screen
  // size must agree with px(), which places the world origin at pixel (600, 400).
  void SetUp() override {
    eng::registerBuiltinComponents();
    game::registerFrame();
    eng::installTweens(engine);
    eng::Screen::setSize(1200, 800);
    auto& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<eng::Camera>();
    eng::Input::get().reset();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kStep);
  }
  // Rounds to the nearest frame, since the division can come out a hair under a whole number and a
  // plain cast would then lose a frame.
  void seconds(double s) { frames(static_cast<int>(std::lround(s / kStep))); }
  // World point to screen pixel, at 125 pixels to a unit with y pointing down: (1, 1) becomes
  // (725, 275). The 800 pixel height therefore spans 6.4 units, and a point such as (4, 5) lands
  // above the screen at y = -225.
  static glm::vec2 px(float x, float y) { return {600 + x * 125, 400 - y * 125}; }

  eng::Engine engine;
};

// Copies both arguments first, so a call passed in is evaluated once and the three axes come from
// the same reading.
#define EXPECT_VEC3_NEAR(a, b, tol)     \
  do {                                  \
    const glm::vec3 a_ = (a), b_ = (b); \
    EXPECT_NEAR(a_.x, b_.x, tol);       \
    EXPECT_NEAR(a_.y, b_.y, tol);       \
    EXPECT_NEAR(a_.z, b_.z, tol);       \
  } while (0)

TEST_F(Effects, EachLoopingTweenReachesItsTargetAndComesBackWhereItPingPongs) {
  using Read = std::function<glm::vec3(eng::GameObject&)>;
  const Read scale = [](eng::GameObject& o) { return o.transform().localScale(); };
  const Read pos = [](eng::GameObject& o) { return o.transform().position(); };
  const Read angles = [](eng::GameObject& o) { return o.transform().localEulerAngles(); };
  struct Case {
    const char* type;
    Read read;
    glm::vec3 atStart;  // right after start
    double t1;
    glm::vec3 atT1;
    double t2;
    glm::vec3 atT2;
    float tol = 0.02f;
  };
  const glm::vec3 one(1.0f), at(1, 2, 3);
  // Angles are running totals and are not wrapped to 360. Rotation turns 200 degrees in 10 s, from
  // 5 to -195 and on to -395. LoopRotate turns 45 degrees a second, so 30 s is 6 s into its second
  // loop, at -270. ButtonEffect needs the wider tolerance because its samples fall a third of a
  // frame off the turning point, which is 0.25 degrees at 45 degrees a second. The two position
  // tweens also bring z from 3 to 0 and back.
  const Case cases[] = {
      {"Arrow", scale, one, 0.2, {0.85f, 0.85f, 1}, 0.4, one},
      {"ArrowEffect", scale, one, 0.2, {0.98f, 1, 1}, 0.4, one},
      {"ScaleBtnEffect", scale, one, 0.5, {1.1f, 1.1f, 1}, 1.0, one},
      {"DownArrowEffect", pos, at, 0.5, {1, 1.8f, 0}, 1.0, at},
      {"LeftArrowEffect", pos, at, 0.5, {1.2f, 2, 0}, 1.0, at},
      {"ButtonEffect", angles, {0, 0, 5}, 10.0 / 45, {0, 0, -5}, 20.0 / 45, {0, 0, 5}, 0.4f},  // legs of 13.3 frames
      {"LoopRotate", angles, {0, 0, 0}, 12.0, {0, 0, -540}, 30.0, {0, 0, -270}},  // a loop restarts at 24 s
      {"Rotation", angles, {0, 0, 5}, 10.0, {0, 0, -195}, 20.0, {0, 0, -395}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    eng::GameObject& o = engine.createObject(c.type);
    o.transform().setPosition(at);
    ASSERT_NE(o.addComponent(c.type), nullptr);
    frames(1);  // starts; its tween moves from the next frame on
    const double t0 = engine.time().time;
    EXPECT_VEC3_NEAR(c.read(o), c.atStart, 0.02f);
    // The frames still to run are worked out from the engine's clock each time, so rounding at the
    // first sample does not add to the error at the second.
    frames(static_cast<int>(std::lround((c.t1 - (engine.time().time - t0)) / kStep)));
    EXPECT_VEC3_NEAR(c.read(o), c.atT1, c.tol);
    frames(static_cast<int>(std::lround((c.t2 - (engine.time().time - t0)) / kStep)));
    EXPECT_VEC3_NEAR(c.read(o), c.atT2, c.tol);
    engine.destroy(o);
  }
}

TEST_F(Effects, AnArrowEnabledLateBobsFromWhereItIsThen) {
  eng::GameObject& o = engine.createObject("next");
  auto& arrow = o.addComponent<LeftArrowEffect>();
  // Disabled before any frame has run, so its start is put off until it is enabled. The bob must
  // then be based on the position at that moment, giving 3 + 0.2 = 3.2, and not on the origin
  // where the object was created.
  arrow.setEnabled(false);
  frames(10);
  o.transform().setPosition({3, -1, 0});
  arrow.setEnabled(true);
  frames(1);
  seconds(0.5);
  EXPECT_VEC3_NEAR(o.transform().position(), glm::vec3(3.2f, -1, 0), 0.01f);
  seconds(0.5);
  EXPECT_VEC3_NEAR(o.transform().position(), glm::vec3(3, -1, 0), 0.01f);
}

TEST_F(Effects, ThePupilLooksTowardsThePointerByAtMostATenth) {
  struct Case {
    glm::vec3 eyeAt;  // the eye the pupil sits in; none at the origin
    glm::vec3 local;  // the pupil's place in it
    glm::vec2 pointer;
    glm::vec3 expected;  // local
  };
  // The offset is the vector from the pupil to the pointer, cut to a length of 0.1. From (1, 1) to
  // (4, 5) it is (3, 4) with length 5, which shrinks to (0.06, 0.08); (0.03, 0.04) has length 0.05
  // and is kept whole. The pupil's own z never changes, so -0.5 stays in front of the eye white.
  const Case cases[] = {
      {{}, {1, 1, 0}, {1, 1}, {1, 1, 0}},                  // on the pupil: it stays put
      {{}, {1, 1, 0}, {1.03f, 1.04f}, {1.03f, 1.04f, 0}},  // near: follows exactly
      {{}, {1, 1, 0}, {4, 5}, {1.06f, 1.08f, 0}},          // far: 0.1 towards it
      {{}, {1, 1, 0}, {1, -9}, {1, 0.9f, 0}},
      // Inside an eye away from the origin, and in front of the eye white.
      {{3, -1, 0}, {0, 0, -0.5f}, {3, -1}, {0, 0, -0.5f}},
      {{3, -1, 0}, {0, 0, -0.5f}, {0, -1}, {-0.1f, 0, -0.5f}},
      {{3, -1, 0}, {0, 0, -0.5f}, {3.04f, -0.97f}, {0.04f, 0.03f, -0.5f}},
  };
  for (const Case& c : cases) {
    // An eye at the origin stands for no parent at all, in which case the pupil's local and world
    // positions are the same.
    eng::GameObject* socket = c.eyeAt == glm::vec3(0) ? nullptr : &engine.createObject("eye");
    if (socket) socket->transform().setPosition(c.eyeAt);
    eng::GameObject& pupil = engine.createObject("pupil", socket);
    pupil.transform().setLocalPosition(c.local);
    Eye& eye = pupil.addComponent<Eye>();
    eng::Input::get().pointerMoved(px(c.pointer.x, c.pointer.y));
    frames(1);
    // Compared exactly: the remembered place is the one before the pupil moved, and later frames
    // measure the limit from it.
    EXPECT_EQ(eye.lensOriginalPlace, c.local);
    EXPECT_VEC3_NEAR(pupil.transform().localPosition(), c.expected, 1e-4f);
    engine.destroy(socket ? *socket : pupil);
    frames(1);
  }
  // Far away it keeps 0.1 from its start, aimed from where it is now.
  eng::GameObject& pupil = engine.createObject("pupil");
  pupil.transform().setPosition({1, 1, 0});
  pupil.addComponent<Eye>();
  eng::Input::get().pointerMoved(px(4, 5));
  // Several frames with a still pointer show that the steps do not add up: the limit is counted
  // from the start place, so the distance is 0.1 and not 0.5.
  frames(5);
  const glm::vec3 d = pupil.transform().localPosition() - glm::vec3(1, 1, 0);
  EXPECT_NEAR(glm::length(d), 0.1f, 1e-5f);
  EXPECT_NEAR(d.y / d.x, (5 - 1.08f) / (4 - 1.06f), 1e-3f);
}

TEST_F(Effects, ScrollScriptMovesAlongItsOwnAxes) {
  eng::GameObject& a = engine.createObject("clouds");
  a.addComponent<ScrollScript>();
  eng::GameObject& b = engine.createObject("turned");
  b.transform().setLocalEulerAngles({0, 0, 90});
  auto& s = b.addComponent<ScrollScript>();
  // Speed and direction multiply per axis to (2, 1) a second in the object's own axes. Turned 90
  // degrees about z, its x points to world up and its y to world left, which gives (-1, 2) after
  // one second.
  s.speed = {2, 1};
  s.direction = {1, 1};
  seconds(1.0);
  EXPECT_VEC3_NEAR(a.transform().position(), glm::vec3(-3, 0, 0), 1e-3f);
  EXPECT_VEC3_NEAR(b.transform().position(), glm::vec3(-1, 2, 0), 1e-3f);  // its x is the world's up
}

TEST_F(Effects, BlinkAlternatesHiddenAndShownAfterEachStoredWait) {
  // A fixed seed makes the random waits, and so the number of changes, the same on each run.
  eng::Random::get().seed(3);
  eng::GameObject& o = engine.createObject("star");
  auto& sprite = o.addComponent<eng::SpriteRenderer>();
  auto& blink = o.addComponent<BlinkEffect>();
  frames(1);
  EXPECT_EQ(sprite.color.a, 0.0f);
  float alpha = 0.0f;
  double changedAt = engine.time().time;
  // After a change, blink.time holds the wait until the next one. It is copied here and after each
  // change, because the component stores a new value at the next change.
  float wait = blink.time;
  int changes = 0;
  for (int i = 0; i < 600; ++i) {
    frames(1);
    const double now = engine.time().time;
    // Together with the check for an early change, this pins each change to the first frame at or
    // after its due time. The 1e-6 absorbs rounding in the summed clock.
    if (sprite.color.a == alpha) {
      EXPECT_LT(now, changedAt + wait + 1e-6) << "late at change " << changes;
      continue;
    }
    EXPECT_EQ(sprite.color.a, 1.0f - alpha);
    EXPECT_GE(now + 1e-6, changedAt + wait) << "early at change " << changes;
    EXPECT_GT(now, changedAt);  // even a zero wait lasts until the next frame
    EXPECT_GE(blink.time, 0.0f);
    EXPECT_LE(blink.time, 1.0f);
    alpha = sprite.color.a;
    changedAt = now;
    wait = blink.time;
    ++changes;
  }
  EXPECT_GT(changes, 10);
}

TEST_F(Effects, BothFadesEndVisible) {
  for (const char* type : {"ImageFadeInOut", "ImageFadeOut"}) {
    SCOPED_TRACE(type);
    eng::GameObject& pic = engine.createObject("pic");
    auto& sprite = pic.addComponent<eng::SpriteRenderer>();
    eng::GameObject& holder = engine.createObject("holder");
    eng::Component* c = holder.addComponent(type);
    ASSERT_NE(c, nullptr);
    // The component was created by name, so its type is only known at run time; just one of the
    // two casts succeeds in each pass.
    if (auto* f = dynamic_cast<ImageFadeInOut*>(c)) f->img = pic.ref();
    if (auto* f = dynamic_cast<ImageFadeOut*>(c)) f->img = pic.ref();
    frames(1);
    EXPECT_EQ(sprite.color.a, 0.0f);
    float last = 0.0f;
    // Two seconds is longer than the fade, so the later frames also show that alpha holds its
    // final value and does not drop.
    for (int i = 0; i < 120; ++i) {
      frames(1);
      EXPECT_GE(sprite.color.a, last);
      last = sprite.color.a;
    }
    EXPECT_LE(sprite.color.a, 1.0f);
    // The fade may stop up to one frame's step short of full, so alpha ends somewhere above 1 -
    // 1/60 and need not reach 1 exactly.
    EXPECT_GT(sprite.color.a, 1.0f - kStep - 1e-4f);
    EXPECT_EQ(sprite.color, (eng::Color{1, 1, 1, sprite.color.a}));
    engine.destroy(pic);
    engine.destroy(holder);
    frames(1);
  }
}

TEST_F(Effects, FadingAwayEndsAtOrAboveZeroAndTheOtherDirectionsDoNothing) {
  eng::GameObject& pic = engine.createObject("pic");
  auto& sprite = pic.addComponent<eng::SpriteRenderer>();
  eng::GameObject& holder = engine.createObject("holder");
  auto& inOut = holder.addComponent<ImageFadeInOut>();
  inOut.img = pic.ref();
  inOut.setEnabled(false);  // never starts on its own
  auto& out = holder.addComponent<ImageFadeOut>();
  out.img = pic.ref();
  out.setEnabled(false);
  sprite.color = eng::Color{1, 1, 1, 0.5f};
  // ImageFadeOut has nothing to do for false, so the alpha of 0.5 set above must survive.
  out.startSequence(out.FadeImage(false));
  frames(5);
  EXPECT_EQ(sprite.color.a, 0.5f);
  inOut.startSequence(inOut.FadeImage(true));
  // No frame has run since the call: startSequence carries out the sequence up to its first wait
  // at once, and that part already sets alpha to 1.
  EXPECT_EQ(sprite.color.a, 1.0f);
  seconds(2.0);
  EXPECT_GE(sprite.color.a, 0.0f);
  EXPECT_LT(sprite.color.a, kStep + 1e-4f);
}

TEST_F(Effects, SlideTurnsAboutItsAxisReportsDoneAndRemovesItself) {
  // The flag is static and shared by all slides, so this holds only as long as no earlier test
  // leaves a sequence unfinished.
  EXPECT_TRUE(SlideEffect::isSlideEffectDone);  // as the program starts
  eng::GameObject& o = engine.createObject("card");
  auto& slide = o.addComponent<SlideEffect>(90.0f, 1.0f, 0.0f, "y");
  EXPECT_EQ(slide.axis, "y");
  frames(30);
  EXPECT_EQ(o.transform().localEulerAngles(), glm::vec3(0));  // does nothing on its own
  EXPECT_TRUE(SlideEffect::isSlideEffectDone);

  slide.startSequence(slide.slideEffect());
  EXPECT_FALSE(SlideEffect::isSlideEffectDone);
  // The turn does not begin at once: nothing shows at 0.5 s, it is under way at 1.0 s and complete
  // by 1.6 s.
  seconds(0.5);
  EXPECT_NEAR(o.transform().localEulerAngles().y, 0.0f, 1e-3f);
  seconds(0.5);
  EXPECT_GT(o.transform().localEulerAngles().y, 1.0f);
  EXPECT_FALSE(SlideEffect::isSlideEffectDone);
  seconds(0.6);  // the rotation and the wait end together
  EXPECT_NEAR(o.transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_TRUE(SlideEffect::isSlideEffectDone);
  // The component has removed itself, so the slide reference must not be used from here on.
  EXPECT_EQ(o.getComponent<SlideEffect>(), nullptr);
}

TEST_F(Effects, SceneFilesCreateEveryEffectWithItsFields) {
  std::string err;
  ASSERT_TRUE(eng::loadSceneText(engine, R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "fx", "components": [
      {"type": "Arrow"}, {"type": "ArrowEffect"}, {"type": "ButtonEffect"}, {"type": "DownArrowEffect"},
      {"type": "LeftArrowEffect", "enabled": false}, {"type": "LoopRotate"}, {"type": "Rotation"},
      {"type": "ScaleBtnEffect"}, {"type": "TimeHandler", "f_Munites": 2},
      {"type": "ScrollScript", "speed": [1, 2], "direction": [0, 1]},
      {"type": "SlideEffect", "angle": 45, "time": 0.5, "speed": 90, "axis": "z"}]},
    {"name": "pic", "components": [{"type": "Sprite"}, {"type": "ImageFadeInOut", "img": "@pic"},
      {"type": "ImageFadeOut", "img": "@pic"}, {"type": "BlinkEffect"}]},
    {"name": "pupil", "components": [{"type": "Eye"}]}
  ]})",
                                 "fx.json", err))
      << err;
  eng::GameObject& fx = *engine.find("fx");
  // One for each type listed under fx, so a type that failed to register would show up here.
  EXPECT_EQ(fx.components().size(), 11u);
  const TimeHandler& th = *fx.getComponent<TimeHandler>();
  // The file sets only f_Munites; 50 and 0 are the component's defaults, which loading must leave
  // alone.
  EXPECT_EQ(th.f_Seconds, 50.0f);
  EXPECT_EQ(th.f_Munites, 2.0f);
  EXPECT_EQ(th.f_Miliseconds, 0.0f);
  EXPECT_EQ(fx.getComponent<ScrollScript>()->speed, glm::vec2(1, 2));
  const SlideEffect& s = *fx.getComponent<SlideEffect>();
  EXPECT_EQ(s.angle, 45.0f);
  EXPECT_EQ(s.speed, 90.0f);
  EXPECT_EQ(s.axis, "z");
  EXPECT_FALSE(fx.getComponent<LeftArrowEffect>()->enabled());
  eng::GameObject& pic = *engine.find("pic");
  // The "@pic" text is resolved to the object of that name, here the very object that holds the
  // component.
  EXPECT_EQ(pic.getComponent<ImageFadeInOut>()->img.get(), &pic);
  EXPECT_NE(pic.getComponent<BlinkEffect>(), nullptr);
  EXPECT_NE(engine.find("pupil")->getComponent<Eye>(), nullptr);
}

// ---- the scrolling background, drawn --------------------------------------

class ScrollingBackground : public test::RenderFixture {
 protected:
  void SetUp() override {
    test::RenderFixture::SetUp();
    game::registerFrame();
  }
};

TEST_F(ScrollingBackground, ShiftsItsSharedMaterialAndRestoresItWhenDisabled) {
  // The material is looked up by sprite name and outlives the scene, so an offset left by another
  // test would shift the expected colours.
  game::SharedMaterial::of("t/halves").mainTextureOffset = {0.0f, 0.0f};
  scene(R"({"name": "bg", "scale": [2, 2, 1], "components": [
             {"type": "Sprite", "sprite": "t/halves"}, {"type": "bgScrollling", "speed": 0.25}]},
           {"name": "collision", "components": [{"type": "ParticleSystem"}]},
           {"name": "partical1", "components": [{"type": "ParticleSystem"}]})");
  frame();
  auto* bg = engine_->find("bg")->getComponent<BgScrolling>();
  for (const char* name : {"collision", "partical1"}) {
    // Neither scene entry sets an order or starts playback; the background component finds both
    // objects by name and does so when it starts.
    auto* ps = engine_->find(name)->getComponent<eng::ParticleSystem>();
    EXPECT_EQ(ps->sortingOrder, 50) << name;
    EXPECT_TRUE(ps->isPlaying()) << name;
  }
  // Left half of the 2 x 2 image is red, right half green. After 2 s the
  // offset is 0.5: the green half shows on the left.
  for (int i = 1; i < 120; ++i) frame();
  // 120 frames, counting the one before the loop, make 2 s, and 2 x 0.25 = 0.5.
  EXPECT_NEAR(game::SharedMaterial::of("t/halves").mainTextureOffset.x, 0.5f, 1e-4f);
  EXPECT_EQ(loggedCount("X1 :"), 120);
  shoot();
  // The sprite spans x from -1 to 1, so u = (x + 1) / 2 + offset. Here that is 0.25 + 0.5 = 0.75,
  // in the green half; at x = 0.5 it is 1.25, which wraps to 0.25 and is red.
  EXPECT_RGB_NEAR(at(-0.5f, 0), 0, 255, 0);
  EXPECT_RGB_NEAR(at(0.5f, 0), 255, 0, 0);
  // After 3 s the offset is 0.75: three quarters of the way along.
  for (int i = 0; i < 60; ++i) frame();
  shoot();
  EXPECT_RGB_NEAR(at(-0.75f, 0), 0, 255, 0);  // u = 0.875
  EXPECT_RGB_NEAR(at(-0.25f, 0), 255, 0, 0);  // u wrapped to 0.125
  EXPECT_RGB_NEAR(at(0.25f, 0), 255, 0, 0);   // u = 0.375
  EXPECT_RGB_NEAR(at(0.75f, 0), 0, 255, 0);   // u = 0.625

  bg->setEnabled(false);
  // Checked before another frame runs: disabling must put the offset back at once, not on the next
  // update.
  EXPECT_EQ(game::SharedMaterial::of("t/halves").mainTextureOffset, glm::vec2(0.0f));
  EXPECT_EQ(bg->savedOffset, glm::vec2(0.0f));
  frame();
  shoot();
  EXPECT_RGB_NEAR(at(-0.5f, 0), 255, 0, 0);  // the sprite draws itself again
  EXPECT_RGB_NEAR(at(0.5f, 0), 0, 255, 0);
}

TEST_F(ScrollingBackground, TheOffsetFoundAtStartIsWhatTheNextSceneGetsBack) {
  game::SharedMaterial::of("t/halves").mainTextureOffset = {0.25f, 0.0f};
  scene(R"({"name": "bg", "components": [
             {"type": "Sprite", "sprite": "t/halves"}, {"type": "bgScrollling", "speed": 0.1}]},
           {"name": "collision", "components": [{"type": "ParticleSystem"}]},
           {"name": "partical1", "components": [{"type": "ParticleSystem"}]})");
  for (int i = 0; i < 30; ++i) frame();
  // A start value other than zero shows that the component saves what it finds and does not simply
  // reset to zero.
  EXPECT_EQ(engine_->find("bg")->getComponent<BgScrolling>()->savedOffset, glm::vec2(0.25f, 0.0f));
  EXPECT_NE(game::SharedMaterial::of("t/halves").mainTextureOffset, glm::vec2(0.25f, 0.0f));
  // Replacing the scene removes the background without an explicit disable, and the offset must be
  // restored on that path too.
  scene("");  // the scene ends
  EXPECT_EQ(game::SharedMaterial::of("t/halves").mainTextureOffset, glm::vec2(0.25f, 0.0f));
  // Leaves the shared material at zero for whatever test runs next.
  game::SharedMaterial::of("t/halves").mainTextureOffset = {0.0f, 0.0f};
}

}  // namespace
