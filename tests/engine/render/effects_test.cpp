// Text, particles and frame animations on the fixture renderer.
#include <set>

#include "engine/core/registry.h"
#include "engine/render/animation.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using test::RenderFixture;

class Presentation : public RenderFixture {
 protected:
  int lit(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        auto p = px(x, y);
        n += (p.r + p.g + p.b) > 300;
      }
    return n;
  }
};

TEST_F(Presentation, TextChangeShowsOnTheNextFrame) {
  scene(R"({"name": "price", "components": [{"type": "TextMesh", "text": "1", "fontSize": 1, "color": "#ffffff"}]})");
  frame();
  shoot();
  const int narrow = lit(0, 0, 480, 320);
  EXPECT_GT(narrow, 50);
  EXPECT_EQ(lit(290, 0, 480, 320), 0);  // "1" stays near the centre

  eng::findObject("price")->getComponent<eng::TextMesh>()->text = "8888";
  frame();
  shoot();
  EXPECT_GT(lit(0, 0, 480, 320), 3 * narrow);
  EXPECT_GT(lit(290, 0, 480, 320), 0);  // centred text now reaches the right

  // Left aligned text starts at the position and grows rightwards.
  eng::findObject("price")->getComponent<eng::TextMesh>()->alignment = "left";
  shoot();
  EXPECT_EQ(lit(0, 0, 235, 320), 0);
}

TEST_F(Presentation, ParticlesStopEmittingOnStopAndRestartOnPlay) {
  scene(R"({"name": "hit1", "components": [{"type": "ParticleSystem", "rate": 60, "burst": 5, "lifetime": 0.5,
            "speed": 1, "startColor": "#ffffff", "startSize": 0.5}]})");
  auto* ps = eng::findObject("hit1")->getComponent<eng::ParticleSystem>();
  EXPECT_FALSE(ps->isPlaying());
  ps->play();
  EXPECT_EQ(ps->particleCount(), 5u);  // the burst
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 20u);
  shoot();
  EXPECT_GT(lit(200, 120, 280, 200), 0);

  ps->stop();
  EXPECT_FALSE(ps->isPlaying());
  const auto left = ps->particleCount();
  frame();
  EXPECT_LE(ps->particleCount(), left);  // none new
  for (int i = 0; i < 40; ++i) frame();  // past the longest lifetime
  EXPECT_EQ(ps->particleCount(), 0u);
  shoot();
  EXPECT_EQ(lit(0, 0, 480, 320), 0);

  // Play on a playing effect starts it over.
  ps->play();
  for (int i = 0; i < 10; ++i) frame();
  ps->play();
  EXPECT_EQ(ps->particleCount(), 5u);

  ps->setStartColor({1, 0, 0, 1});
  for (int i = 0; i < 3; ++i) frame();
  shoot();
  int red = 0;
  for (int y = 100; y < 220; ++y)
    for (int x = 180; x < 300; ++x) red += px(x, y).r > 100 && px(x, y).g < 40;
  EXPECT_GT(red, 0);
}

TEST_F(Presentation, OneShotEffectEndsByItself) {
  scene(R"({"name": "task", "components": [{"type": "ParticleSystem", "playOnAwake": true, "loop": false,
            "duration": 0.2, "rate": 50, "lifetime": 0.3}]})");
  auto* ps = eng::findObject("task")->getComponent<eng::ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying());
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0u);
}

class Animations : public Presentation {
 protected:
  void SetUp() override {
    Presentation::SetUp();
    image("f1", test::svgRect(100, 100, "<rect width=\"100\" height=\"100\" fill=\"#ff0000\"/>"));
    image("f2", test::svgRect(100, 100, "<rect width=\"100\" height=\"100\" fill=\"#00ff00\"/>"));
    image("f3", test::svgRect(100, 100, "<rect width=\"100\" height=\"100\" fill=\"#0000ff\"/>"));
  }
  std::string shown(const char* obj) { return eng::findObject(obj)->getComponent<eng::SpriteRenderer>()->spriteName(); }
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) frame();
  }
};

TEST_F(Animations, AnimatedSpriteCallsCompletionOnceAtTheEndOfItsClip) {
  scene(R"({"name": "HatAnim", "components": [{"type": "Sprite", "sprite": "t/f1"},
      {"type": "AnimationClip", "name": "hop", "frames": ["t/f1", "t/f2", "t/f3"], "fps": 10, "loop": false},
      {"type": "AnimatedSprite"}]})");
  auto* a = eng::findObject("HatAnim")->getComponent<eng::AnimatedSprite>();
  int completed = 0;
  std::string clipName;
  a->setCompleted([&](eng::AnimatedSprite&, const eng::AnimationClip& c) {
    ++completed;
    clipName = c.name;
  });
  seconds(0.5);
  EXPECT_EQ(completed, 0);  // not played yet
  a->playDefault();
  EXPECT_TRUE(a->isPlaying());
  seconds(0.15);
  EXPECT_EQ(shown("HatAnim"), "f2");
  seconds(0.1);
  EXPECT_EQ(shown("HatAnim"), "f3");
  EXPECT_EQ(completed, 0);
  seconds(0.1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(clipName, "hop");
  EXPECT_FALSE(a->isPlaying());
  seconds(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(shown("HatAnim"), "f3");  // holds the last frame
  shoot();
  EXPECT_RGB_NEAR(at(0, 0), 0, 0, 255);

  // A replaced handler is the only one called.
  int second = 0;
  a->setCompleted([&](eng::AnimatedSprite&, const eng::AnimationClip&) { ++second; });
  a->play("hop");
  seconds(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(Animations, AnimatorRunsWhileEnabledAndBoolsPickTheClip) {
  scene(R"js({"name": "Character (0)", "components": [{"type": "Sprite", "sprite": "t/f1"},
      {"type": "AnimationClip", "name": "idle", "frames": ["t/f1"], "fps": 10},
      {"type": "AnimationClip", "name": "walk", "frames": ["t/f2", "t/f3"], "fps": 10},
      {"type": "Animator", "clip": "idle", "transitions": ["Walking:walk"]}]})js");
  auto* an = eng::findObject("Character (0)")->getComponent<eng::Animator>();
  seconds(0.3);
  EXPECT_EQ(shown("Character (0)"), "f1");
  an->setBool("Walking", true);
  frame();
  EXPECT_EQ(an->currentClipName(), "walk");
  std::set<std::string> seen;
  for (int i = 0; i < 30; ++i) {
    frame();
    seen.insert(shown("Character (0)"));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"f2", "f3"}));  // loops through both

  // Disabled (line off): the frame holds; enabled again it goes on.
  an->setEnabled(false);
  const std::string held = shown("Character (0)");
  seconds(0.5);
  EXPECT_EQ(shown("Character (0)"), held);
  an->setEnabled(true);
  seen.clear();
  for (int i = 0; i < 30; ++i) {
    frame();
    seen.insert(shown("Character (0)"));
  }
  EXPECT_EQ(seen.size(), 2u);

  an->setBool("Walking", false);
  frame();
  EXPECT_EQ(shown("Character (0)"), "f1");
}

}  // namespace
