// Canvas buttons on the fixture renderer: presses reach them through the
// pointer router, as in the game.
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/input/interaction.h"
#include "engine/ui/ui.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using test::RenderFixture;

// Collects the text arguments of the messages it gets.
class KeyLog : public eng::Behaviour<KeyLog> {
 public:
  static constexpr std::string_view kTypeName = "KeyLog";
  static void describe(eng::ClassBuilder<KeyLog>& b) { b.message("typeCharacterOnCalculator", &KeyLog::type); }
  void type(const std::string& c) { typed += c; }
  std::string typed;
};

class UiButtons : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    eng::ComponentRegistry::get().add<KeyLog>();
    // Presses reach canvas buttons through the pointer router, as in the game.
    interaction_ = eng::installInteraction(*engine_);
    // Canvas 1200 x 800 on a 480 x 320 screen: 0.4 screen px per canvas px.
    scene(R"({"name": "calc", "components": [{"type": "KeyLog"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "key7", "position": [-200, 0, 0], "components": [{"type": "UIButton", "size": [200, 200],
          "color": "#ffffff", "target": "@calc", "message": "typeCharacterOnCalculator", "argument": "7"}]},
        {"name": "key8", "position": [200, 0, 0], "components": [{"type": "UIButton", "size": [200, 200],
          "color": "#ffffff", "target": "@calc", "message": "typeCharacterOnCalculator", "argument": "8"}]}
      ]})");
  }
  void tap(glm::vec2 down, glm::vec2 up) {
    auto& in = eng::Input::get();
    in.pointerMoved(down);
    in.pointerButton(true, down);
    frame();
    in.pointerMoved(up);
    in.pointerButton(false, up);
    frame();
  }
  std::string typed() { return eng::findObject("calc")->getComponent<KeyLog>()->typed; }
  void TearDown() override {
    interaction_.reset();
    RenderFixture::TearDown();
  }
  std::unique_ptr<eng::Interaction> interaction_;
};

TEST_F(UiButtons, ClickSendsTheKeysOwnCharacter) {
  // key7 is centred at canvas (-200, 0) -> screen (160, 160); key8 at (320, 160).
  tap({160, 160}, {160, 160});
  tap({320, 170}, {330, 150});
  EXPECT_EQ(typed(), "78");
  shoot();
  EXPECT_RGB_NEAR(px(160, 160), 255, 255, 255);
  EXPECT_RGB_NEAR(px(240, 160), 0, 0, 0);
}

TEST_F(UiButtons, NoClickWhenReleasedElsewhereOrCanvasDisabled) {
  tap({160, 160}, {240, 160});  // pressed on 7, released between the keys
  tap({240, 160}, {160, 160});  // pressed outside, released on 7
  EXPECT_EQ(typed(), "");

  auto* canvas = eng::findObject("Canvas")->getComponent<eng::Canvas>();
  canvas->setEnabled(false);
  tap({160, 160}, {160, 160});
  EXPECT_EQ(typed(), "");
  shoot();
  EXPECT_RGB_NEAR(px(160, 160), 0, 0, 0);  // hidden too

  canvas->setEnabled(true);
  tap({160, 160}, {160, 160});
  EXPECT_EQ(typed(), "7");
}

TEST_F(UiButtons, OnlyTheTopMostButtonUnderTheFingerAnswers) {
  // A popup canvas drawn over the keys, with its own key right over key7.
  auto& popup = engine_->createObject("Popup");
  popup.addComponent<eng::Canvas>().sortingOrder = 5;
  auto& obj = engine_->createObject("key9", &popup);
  obj.transform().setLocalPosition({-200, 0, 0});
  auto& key9 = obj.addComponent<eng::UIButton>();
  key9.size = {200, 200};
  key9.target = eng::findObject("calc");
  key9.message = "typeCharacterOnCalculator";
  key9.argument = "9";
  frame();
  tap({160, 160}, {160, 160});
  EXPECT_EQ(typed(), "9");

  auto* keys = eng::findObject("Canvas")->getComponent<eng::Canvas>();
  keys->sortingOrder = 10;  // now the keys are drawn over the popup
  tap({160, 160}, {160, 160});
  EXPECT_EQ(typed(), "97");

  keys->sortingOrder = 0;
  key9.interactable = false;  // an inert button lets the press through
  tap({160, 160}, {160, 160});
  EXPECT_EQ(typed(), "977");
}

}  // namespace
