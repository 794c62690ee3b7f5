// A frame to present is skipped when it would show the same pixels as the
// last presented one, and drawn as soon as anything drawn changes.
#include <functional>

#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using test::RenderFixture;

class IdleFrames : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    scene(R"({"name": "box", "components": [{"type": "Sprite", "sprite": "t/white", "color": "#ff0000"}]},
             {"name": "label", "position": [0, -2, 0],
              "components": [{"type": "TextMesh", "text": "12", "fontSize": 40}]})");
    box_ = eng::findObject("box");
    frame();
  }
  std::vector<Uint8> pixels() {
    std::vector<Uint8> px(480 * 320 * 4);
    SDL_RenderReadPixels(render_->renderer()->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 480 * 4);
    return px;
  }
  // Draws the frame as the window would; true when it was drawn.
  bool present() { return render_->renderer()->drawFrame(480, 320, true); }
  eng::GameObject& box() { return *box_; }  // also while hidden
  eng::GameObject* box_ = nullptr;
};

TEST_F(IdleFrames, AnUnchangedFrameIsNotDrawnAgain) {
  EXPECT_TRUE(present());
  EXPECT_FALSE(present());
  frame();
  EXPECT_FALSE(present()) << "a frame of logic that changed nothing";
  shoot();  // a screenshot draws whatever the window shows
  EXPECT_RGB_NEAR(at(0, 0), 255, 0, 0);
  EXPECT_FALSE(present()) << "a screenshot is no presented frame";
  render_->renderer()->invalidate();
  EXPECT_TRUE(present()) << "the window lost its pixels";
}

TEST_F(IdleFrames, AnyChangeToWhatIsDrawnDrawsTheFrame) {
  struct Change {
    const char* what;
    std::function<void(eng::GameObject& box)> apply;
  };
  const Change changes[] = {
      {"moved a pixel",
       [](eng::GameObject& box) {
         box.transform().setLocalPosition({0.02f, 0, 0});
       }},
      {"scaled",
       [](eng::GameObject& box) {
         box.transform().setLocalScale({1.1f, 1, 1});
       }},
      {"turned",
       [](eng::GameObject& box) {
         box.transform().setLocalEulerAngles({0, 0, 1});
       }},
      {"tinted",
       [](eng::GameObject& box) {
         box.getComponent<eng::SpriteRenderer>()->color = {0, 1, 0, 1};
       }},
      {"faded", [](eng::GameObject& box) { box.getComponent<eng::SpriteRenderer>()->color.a = 0.99f; }},
      {"hidden", [](eng::GameObject& box) { box.setActive(false); }},
      {"shown again", [](eng::GameObject& box) { box.setActive(true); }},
      {"text changed",
       [](eng::GameObject& box) { eng::findObject("label")->getComponent<eng::TextMesh>()->setText("13"); }},
      {"camera panned",
       [](eng::GameObject& box) {
         eng::Camera::main()->transform().setLocalPosition({0.5f, 0, -10});
       }},
      {"background changed",
       [](eng::GameObject& box) {
         eng::Camera::main()->backgroundColor = {0, 0, 1, 1};
       }},
  };
  present();
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply(box());
    frame();
    EXPECT_TRUE(present());
    EXPECT_FALSE(present());
  }
}

TEST_F(IdleFrames, ChangesNoPixelShowsDoNotDrawTheFrame) {
  // A 3 x 3 opaque white card in front of the box, which it hides wholly.
  engine_->createObject("card").addComponent<eng::SpriteRenderer>().sprite = "t/white";
  auto& card = *eng::findObject("card");
  card.transform().setLocalScale({3, 3, 1});
  card.getComponent<eng::SpriteRenderer>()->sortingOrder = 5;
  frame();
  present();
  EXPECT_FALSE(present());
  box().transform().setLocalPosition({0.5f, 0.5f, 0});
  frame();
  EXPECT_FALSE(present()) << "moved behind the card";
  box().transform().setLocalPosition({20, 0, 0});
  frame();
  EXPECT_FALSE(present()) << "moved out of the view";
  box().transform().setLocalPosition({1.2f, 0, 0});
  frame();
  EXPECT_TRUE(present()) << "peeks out beside the card";
  shoot();
  EXPECT_RGB_NEAR(at(1.6f, 0), 255, 0, 0);
  EXPECT_RGB_NEAR(at(0, 0), 255, 255, 255);
}

TEST_F(IdleFrames, ASpriteShrunkToNothingDrawsNothingAndKeepsTheFrameDrawnInPart) {
  eng::Renderer& r = *render_->renderer();
  r.setKeptFrame(true);
  auto& dot = engine_->createObject("dot");
  dot.addComponent<eng::SpriteRenderer>().sprite = "t/white";
  dot.getComponent<eng::SpriteRenderer>()->sortingOrder = 5;
  dot.transform().setLocalScale({0, 0, 1});
  frame();
  present();
  box().transform().setLocalPosition({0.02f, 0, 0});
  frame();
  ASSERT_TRUE(present());
  long long drawn = 0;
  for (const SDL_Rect& rect : r.drawnRects()) drawn += static_cast<long long>(rect.w) * rect.h;
  EXPECT_LT(drawn, 480 * 320 / 4) << "a box moved a pixel";
  shoot();
  EXPECT_RGB_NEAR(at(0.02f, 0), 255, 0, 0);
}

TEST_F(IdleFrames, ManySmallChangesAcrossTheViewAreDrawnAsSmallParts) {
  eng::Renderer& r = *render_->renderer();
  r.setKeptFrame(true);
  std::vector<eng::GameObject*> dots;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 5; ++j) {
      auto& dot = engine_->createObject("dot");
      dot.addComponent<eng::SpriteRenderer>().sprite = "t/white";
      dot.transform().setLocalPosition({-4.0f + 1.6f * i, -2.4f + 1.2f * j, 0});
      dot.transform().setLocalScale({0.2f, 0.2f, 1});
      dots.push_back(&dot);
    }
  frame();
  present();
  for (eng::GameObject* dot : dots)
    dot->transform().setLocalPosition(dot->transform().localPosition() + glm::vec3(0.1f, 0, 0));
  frame();
  ASSERT_TRUE(present());
  long long drawn = 0;
  for (const SDL_Rect& rect : r.drawnRects()) drawn += static_cast<long long>(rect.w) * rect.h;
  EXPECT_LT(drawn, 480 * 320 / 10) << "30 dots moved 5 pixels, in " << r.drawnRects().size() << " rectangles";
  shoot();
  EXPECT_RGB_NEAR(at(4.1f, 2.4f), 255, 255, 255);
  EXPECT_RGB_NEAR(at(-4.07f, 2.4f), 0, 0, 0);  // where the first dot was
}

TEST_F(IdleFrames, SlowMotionIsShownEveryOtherFrameAndFastMotionEveryFrame) {
  eng::Renderer& r = *render_->renderer();
  r.setKeptFrame(true);
  r.setHoldSlowFrames(true);
  present();
  struct Motion {
    const char* what;
    glm::vec3 step, turn;
    float fade;
    int shown;  // of 10 frames
  };
  const Motion motions[] = {
      {"turning a third of a degree a frame", {0, 0, 0}, {0, 0, 0.3f}, 0, 5},
      {"fading a step a frame", {0, 0, 0}, {0, 0, 0}, 1 / 255.0f, 5},
      {"moving five pixels a frame", {0.1f, 0, 0}, {0, 0, 0}, 0, 10},
      {"turning three degrees a frame", {0, 0, 0}, {0, 0, 3}, 0, 10},
  };
  auto* sprite = box().getComponent<eng::SpriteRenderer>();
  for (const Motion& m : motions) {
    SCOPED_TRACE(m.what);
    for (int i = 0; i < 3; ++i) frame(), present();  // still: the first step shows at once
    int shown = 0;
    for (int i = 0; i < 10; ++i) {
      box().transform().setLocalPosition(box().transform().localPosition() + m.step);
      box().transform().setLocalEulerAngles(box().transform().localEulerAngles() + m.turn);
      sprite->color.a -= m.fade;
      frame();
      shown += present();
    }
    EXPECT_EQ(shown, m.shown);
    // The motion stopped: a change held back is shown next, then nothing.
    frame();
    EXPECT_EQ(present(), m.shown < 10);
    EXPECT_FALSE(present());
    const std::vector<Uint8> kept = pixels();
    r.drawFrame(480, 320);
    EXPECT_TRUE(pixels() == kept) << "the frame shown is the scene as it is now";
  }
}

TEST_F(IdleFrames, AChangeOverAnOpaqueCardDrawsOnlyWhatShowsThere) {
  eng::Renderer& r = *render_->renderer();
  r.setKeptFrame(true);
  auto add = [&](const char* name, glm::vec3 at, float size, int order) -> eng::GameObject& {
    auto& o = engine_->createObject(name);
    o.addComponent<eng::SpriteRenderer>().sprite = "t/white";
    o.getComponent<eng::SpriteRenderer>()->sortingOrder = order;
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale({size, size, 1});
    return o;
  };
  add("card", {0, 0, 0}, 3, 5);
  auto& dot = add("dot", {1, 0, 0}, 0.2f, 6);
  dot.getComponent<eng::SpriteRenderer>()->color = {0, 0, 1, 1};
  box().transform().setLocalPosition({1.2f, 0, 0});  // peeks out beside the card
  frame();
  present();
  dot.transform().setLocalPosition({1.04f, 0, 0});
  frame();
  ASSERT_TRUE(present());
  EXPECT_EQ(r.lastBatchCount(), 2) << "the card and the dot; the box under the card is hidden there";
  const std::vector<Uint8> kept = pixels();
  r.drawFrame(480, 320);
  EXPECT_TRUE(pixels() == kept);
}

}  // namespace
