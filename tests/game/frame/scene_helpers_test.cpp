/*
 * Tests the free functions that scenes call for cues, particles, the conveyor, the gears, frame
 * waits and numbered sprites. Several of them find their objects by fixed names such as "task",
 * "Lines" or "gears", so a test first creates objects with those names in its own engine. An
 * object or component that is not found raises eng::MissingObject with its name in the text. Sound
 * cues go through hooks that are set globally and are therefore cleared after each test.
 */
#include "game/frame/scene_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/animation.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "tests/support/log_capture.h"

namespace {

using eng::GameObject;

class Helpers : public ::testing::Test {
 protected:
  // The hooks capture local variables of a test by reference, so they must not stay installed
  // after it ends.
  void TearDown() override { game::setSoundCues({}); }
  eng::ParticleSystem& particles(const std::string& name) {
    return engine.createObject(name).addComponent<eng::ParticleSystem>();
  }
  void frame() { engine.frame(1.0 / 60.0); }
  eng::Engine engine;
};

TEST_F(Helpers, SuccessCueCheersAndPlaysTheTaskEffect) {
  int cheers = 0;
  std::vector<std::string> effects;
  game::setSoundCues(
      {.playEffect = [&](std::string_view c) { effects.emplace_back(c); }, .playCheerUp = [&] { ++cheers; }});
  auto& task = particles("task");
  game::successCue();
  EXPECT_EQ(cheers, 1);
  EXPECT_TRUE(task.isPlaying());
  // successCue goes through the cheer hook and the particles; it does not use the effect hook.
  EXPECT_TRUE(effects.empty());
  game::playEffect("whistle");
  EXPECT_EQ(effects, std::vector<std::string>{"whistle"});

  // Without hooks nothing plays and nothing fails.
  game::setSoundCues({});
  testing_support::LogCapture log;
  game::successCue();
  game::playEffect("whistle");
  EXPECT_EQ(cheers, 1);
  EXPECT_FALSE(log.contains("error"));
}

// Scene data the helpers need is reported by name, object or component.
TEST_F(Helpers, AMissingObjectOrComponentIsNamed) {
  engine.createObject("Lines");                  // no animator
  engine.createObject("pointer_1");              // no sprite
  engine.createObject("hit2").setActive(false);  // inactive objects are not found
  struct Case {
    const char* helper;
    std::function<void()> call;
    std::string message;
  };
  const Case cases[] = {
      {"successCue", game::successCue, "missing object \"task\""},
      {"lineOn", game::lineOn, "object \"Lines\" has no Animator"},
      {"lineOff", game::lineOff, "object \"Lines\" has no Animator"},
      {"spinGears", [] { game::spinGears(); }, "missing object \"gears\""},
      {"stopGears", [] { game::stopGears(); }, "missing object \"gears\""},
      {"showHint", [] { game::showHint("pointer_1"); }, "object \"pointer_1\" has no Sprite"},
      {"stopParticles", [] { game::stopParticles("hit2"); }, "missing object \"hit2\""},
  };
  for (const Case& c : cases) {
    // The exception is caught by hand because its text is compared too, not just its type.
    try {
      c.call();
      ADD_FAILURE() << c.helper << " did not throw";
    } catch (const eng::MissingObject& e) {
      EXPECT_EQ(e.what(), c.message) << c.helper;
    }
  }
  // The pick is random, so no single message can be expected. Any pick fails, since hit1 and hit3
  // do not exist and hit2 is inactive.
  EXPECT_THROW(game::hitBurst(), eng::MissingObject);
}

TEST_F(Helpers, HitBurstPicksEachOfTheThreeAboutEqually) {
  eng::ParticleSystem* hits[3] = {&particles("hit1"), &particles("hit2"), &particles("hit3")};
  // hit4 and hit0 lie just outside the valid range and would reveal a pick that is off by one.
  auto& hit4 = particles("hit4");
  auto& hit0 = particles("hit0");
  // A fixed seed makes the counts the same on every run.
  eng::Random::get().seed(7);
  std::map<int, int> counts;
  for (int i = 0; i < 600; ++i) {
    game::hitBurst();
    int played = 0;
    for (int k = 0; k < 3; ++k)
      if (hits[k]->isPlaying()) {
        ++counts[k + 1];
        ++played;
        // Stopped again so that the next round sees just the system that it started itself.
        hits[k]->stop();
      }
    ASSERT_EQ(played, 1);
  }
  EXPECT_FALSE(hit4.isPlaying() || hit0.isPlaying());
  // 600 bursts over three systems give about 200 each; 150 to 250 is accepted.
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(counts[k], 200, 50) << "hit" << k;
}

TEST_F(Helpers, GearsTurnEndlesslyAndStopWhereTheyStand) {
  GameObject& gears = engine.createObject("gears");
  GameObject& a = engine.createObject("g1", &gears);
  GameObject& b = engine.createObject("g2", &gears);
  game::spinGears();
  // A full turn takes 2 s, so one frame is 3 degrees and the tolerance of 0.5 is far less than a
  // frame.
  for (int i = 0; i < 30; ++i) frame();  // 0.5 s: a quarter turn clockwise
  EXPECT_NEAR(a.transform().eulerAngles().z, -90.0f, 0.5f);
  EXPECT_NEAR(b.transform().eulerAngles().z, -90.0f, 0.5f);
  for (int i = 0; i < 120; ++i) frame();  // 2.5 s: the second turn goes on from the first
  // 150 frames are 2.5 s, or one and a quarter turns: -360 - 90 = -450. The angle is not wrapped
  // back at a full turn.
  EXPECT_NEAR(a.transform().eulerAngles().z, -450.0f, 0.5f);
  // The endless turning is one repeating tween; a new one per turn would pile up here.
  EXPECT_EQ(eng::tweenCount(a), 1u);

  game::stopGears();
  const float held = a.transform().eulerAngles().z;
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(a.transform().eulerAngles().z, held);
  EXPECT_EQ(eng::tweenCount(a), 1u);  // paused, not killed
}

TEST_F(Helpers, LinesSwitchTheConveyorAnimator) {
  auto& anim = engine.createObject("Lines").addComponent<eng::Animator>();
  // Switching off comes first, so that lineOn has a disabled animator to turn on.
  game::lineOff();
  EXPECT_FALSE(anim.enabled());
  game::lineOn();
  EXPECT_TRUE(anim.enabled());
}

// Counts its turns round a loop that waits for a frame each time.
struct Looper : eng::Behaviour<Looper> {
  static constexpr std::string_view kTypeName = "TestLooper";
  int turns = 0;
  eng::Sequence loop() {
    // The loop has no end of its own. The co_await hands control back to the engine in each turn;
    // without it the first frame would never finish.
    for (;;) {
      ++turns;
      co_await game::waitForFrame();
    }
  }
  void start() override { startSequence(loop()); }
};

TEST_F(Helpers, WaitForFrameResumesOncePerFrame) {
  auto& l = engine.createObject("looper").addComponent<Looper>();
  for (int i = 0; i < 10; ++i) frame();
  // Ten frames give exactly ten turns, so no frame is skipped and none resumes the loop twice.
  EXPECT_EQ(l.turns, 10);
}

TEST_F(Helpers, ResourceSpriteAppendsTheNumber) {
  GameObject& o = engine.createObject("mold");
  o.addComponent<eng::SpriteRenderer>();
  game::setResourceSprite(o, "s1_Lipstick/Lipstick Mixing/mold", 3);
  // The number is joined on without a separator, and spriteName gives the part after the last
  // slash.
  EXPECT_EQ(game::spriteOf(o).sprite, "s1_Lipstick/Lipstick Mixing/mold3");
  EXPECT_EQ(game::spriteOf(o).spriteName(), "mold3");
}

}  // namespace
