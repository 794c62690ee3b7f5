// The colour a child taps is the colour they get. The scene files are played
// as the game runs them and drawn; in every place a coloured mold or bottle
// shows afterwards (the mold on the colouring line, its kit slot, the
// fridge, the packs and their pictures in the box, the bottles on the
// bottling line, the finished product on the shelf) the drawn colour of the
// fill matches the drawn paint of the button that was tapped, in hue and in
// lightness.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/shelf.h"
#include "game/scenes/04_packing/packing_drag.h"
#include "game/scenes/05_fridge/fridge_drag.h"
#include "game/scenes/06_bottling/bottling_drag.h"
#include "tests/game/scenes/drawn_colour.h"
#include "tests/support/scene_test.h"

namespace {

using drawn_colour::Rgb;

// How far a fill may drift from its button's paint: room for a bottle's faint
// glass, none for the olive a grey base made of yellow (0.08 darker).
constexpr float kHueSlack = 5;  // degrees
constexpr float kLightnessSlack = 0.03f;
// Under the fridge's ice a colour may pale, and turn only as far as a
// breath of blue in the frost takes it.
constexpr float kFrostHueSlack = 8;  // degrees

class ColourRoad : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    eng::Prefs::setCurrent(&prefs_);
    eng::Config c = sceneFiles();
    c.ads.reset();
    c.render = eng::RenderSystem::Target::Offscreen;
    c.scenes = true;
    startWorld(c);
  }
  void TearDown() override {
    stopWorld();
    game::Order::get().reset(game::Order::From::MainMenu);
    game::Order::get().colours.clear();
    game::Order::get().lastColour = {0, 0, 0, 0};
    game::Order::get().lastColourButton = 0;
    game::Shelf::get().clear();
    eng::Prefs::setCurrent(nullptr);
  }

  void load(int scene) {
    ASSERT_TRUE(engine->scenes().loadNow(scene)) << scene;
    frame();
    // Nothing shows through the loading cover.
    ASSERT_TRUE(runUntil([] { return eng::findObject("loadingCover") == nullptr; }, 10)) << "the cover stays";
  }
  bool logged(const std::string& text) { return lines(text) > 0; }
  void waitFor(const std::string& text, double seconds) {
    ASSERT_TRUE(runUntil([&] { return logged(text); }, seconds)) << "no \"" << text << "\"";
    log.lines.clear();
  }

  // Drags NAME onto TARGET's centre as a finger would and lets go there.
  void dropOn(const std::string& name, const std::string& target) {
    const glm::vec3 to = obj(target).transform().position();
    dragTo(name, {to.x, to.y});
    frame();  // the physics step sees it there
    release();
  }

  // The paint of colour button i where its gradient reaches the button's
  // colour: low on the button, between the white ring and the rim.
  Rgb buttonPaint(int i) {
    eng::GameObject& b = obj("Button" + std::to_string(i));
    const glm::vec3 at = b.transform().position();
    const drawn_colour::Frame f(*render);
    return drawn_colour::colourAt(f, {at.x, at.y - 0.53f * b.transform().lossyScale().y});
  }

  // PLACE draws O in the colour of button i: the colour most of O's drawn
  // pixels share, through whatever is drawn over it, against the button's.
  void expectShows(const std::string& place, eng::GameObject& o, int button) {
    const drawn_colour::Shown s = drawn_colour::shownColour(*render, o);
    // CW_COLOUR_SHOTS=DIR keeps the frame of every check there, to look at.
    if (const char* dir = std::getenv("CW_COLOUR_SHOTS"))
      drawn_colour::Frame(*render).writePng(std::string(dir) + "/" + place + ".png");
    ASSERT_GT(s.pixels, 200) << place << ": " << o.name() << " does not show";
    ASSERT_GE(s.agreeing * 4, s.pixels) << place << ": " << o.name() << " shows no one colour";
    const Rgb want = paint_[button - 1];
    const auto got = drawn_colour::hueLightness(s.colour), wanted = drawn_colour::hueLightness(want);
    const std::string what =
        place + " shows " + describe(s.colour) + " for button " + std::to_string(button) + "'s " + describe(want);
    EXPECT_LE(drawn_colour::hueDistance(got.hue, wanted.hue), kHueSlack) << what;
    EXPECT_NEAR(got.lightness, wanted.lightness, kLightnessSlack) << what;
  }

  void expectHue(const std::string& place, eng::GameObject& o, int button) {
    const drawn_colour::Shown s = drawn_colour::shownColour(*render, o);
    ASSERT_GT(s.pixels, 200) << place << ": " << o.name() << " does not show";
    const Rgb want = paint_[button - 1];
    const auto got = drawn_colour::hueLightness(s.colour), wanted = drawn_colour::hueLightness(want);
    const std::string what =
        place + " shows " + describe(s.colour) + " for button " + std::to_string(button) + "'s " + describe(want);
    EXPECT_LE(drawn_colour::hueDistance(got.hue, wanted.hue), kFrostHueSlack) << what;
    EXPECT_GE(got.lightness, wanted.lightness - kLightnessSlack) << what;
  }

  // The colouring scene for PRODUCT with MOLDS, button BUTTONS[k] tapped for
  // mold k: the poured mold, and the kit slot it is set into or the bottle.
  void colour(int product, std::array<int, 3> molds, std::array<int, 3> buttons) {
    game::Order& order = game::Order::get();
    order.reset(game::Order::From::MainMenu);
    order.product = product;
    order.molds.assign(molds.begin(), molds.end());
    buttons_ = buttons;
    game::Shelf::get().clear();
    load(game::kSceneMoldColoring);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE("mold " + std::to_string(k + 1));
      const std::string button = "Button" + std::to_string(buttons[k]);
      ASSERT_TRUE(runUntil([&] { return tapEnabled(button); }, 15)) << button << " never opened";
      if (k == 0)
        for (int i = 1; i <= 6; ++i) paint_[i - 1] = buttonPaint(i);
      tap(button);
      const std::string place = "colouring, mold " + std::to_string(molds[k]);
      if (product == game::kNailPolish) {
        ASSERT_TRUE(
            runUntil([&] { return logged("end of nail polish filling") || logged("end of nail other filling"); }, 10));
        log.lines.clear();
        expectShows(place + " bottle", obj("colorMold"), buttons[k]);
        continue;
      }
      waitFor("final mixture ready", 10);
      expectShows(place + " on the line", obj("colorMold"), buttons[k]);
      waitFor(k < 2 ? "mold pos" : "scene completed", 25);
      expectShows(place + " in the kit", obj("shape" + std::to_string(k + 1)), buttons[k]);
    }
  }

  // The fridge: each mold offered on the line, then in its slot.
  void fridge() {
    load(game::kSceneFridge);
    tap("lid");
    for (int m = 1; m <= 3; ++m) {
      const std::string place = "fridge, mold " + std::to_string(m);
      ASSERT_TRUE(runUntil([&] { return has<FridgeDrag>("actualMold"); }, 10)) << place << " never offered";
      expectShows(place + " offered", obj("moldColour"), buttons_[m - 1]);
      dropOn("actualMold", "col" + std::to_string(m));
      eng::GameObject& slotMold = obj("mold" + std::to_string(m));
      ASSERT_TRUE(runUntil([&] { return slotMold.transform().localScale().x > 0.59f; }, 3)) << place << " not taken";
      run(0.5);
      expectShows(place + " in its slot", obj("moldColour" + std::to_string(m)), buttons_[m - 1]);
    }
    // Frozen under the ice and the closed lid: frost may whiten a colour but
    // never turn it (yellow went green and orange grey under a blue ice).
    waitFor("close the lid", 3);
    ASSERT_TRUE(runUntil([&] { return tapEnabled("lid"); }, 3)) << "the lid never closes";
    tap("lid");
    waitFor("mold freeezed", 10);
    for (int m = 1; m <= 3; ++m)
      expectHue("fridge, mold " + std::to_string(m) + " frozen", obj("moldColour" + std::to_string(m)),
                buttons_[m - 1]);
  }

  // The packing line: each pack as it is offered, then its picture in the box.
  void packing() {
    load(game::kScenePacking);
    for (int k = 1; k <= 3; ++k) {
      const std::string pack = "pack" + std::to_string(k), place = "packing, " + pack;
      ASSERT_TRUE(runUntil([&] { return has<PackingDrag>(pack); }, 10)) << place << " never offered";
      expectShows(place, obj("packShape" + std::to_string(k)), buttons_[k - 1]);
      dropOn(pack, "boxCol");
      ASSERT_TRUE(runUntil([&] { return game::spriteOf(obj("boxShape" + std::to_string(k))).color.a > 0; }, 3))
          << place << " not boxed";
      expectShows(place + " in the box", obj("boxShape" + std::to_string(k)), buttons_[k - 1]);
    }
    const std::string box = "box" + std::to_string(game::Order::get().product);
    ASSERT_TRUE(runUntil([&] { return tapEnabled(box); }, 5)) << box << " never tappable";
    tap(box);
    frame();
  }

  // The bottling line: each bottle at the capping place, capped and boxed.
  void bottling() {
    load(game::kSceneNailPolish);
    for (int n = 1; n <= 3; ++n) {
      const std::string cap = "cap" + std::to_string(n), pack = "pack" + std::to_string(n);
      const std::string place = "bottling, bottle " + std::to_string(n);
      ASSERT_TRUE(runUntil([&] { return has<BottlingDrag>(cap); }, 10)) << place << ": no cap";
      expectShows(place, obj("colorMold" + std::to_string(n)), buttons_[n - 1]);
      dropOn(cap, cap + "a");
      ASSERT_TRUE(runUntil([&] { return has<BottlingDrag>(pack); }, 5)) << place << " never capped";
      expectShows(place + " capped", obj("colorMold" + std::to_string(n)), buttons_[n - 1]);
      dropOn(pack, "boxCol");
      ASSERT_TRUE(runUntil([&] { return !has<BottlingDrag>(pack); }, 3)) << place << " not boxed";
    }
  }

  // The shelf: the product just finished, on its board and shown large.
  void shelf() {
    load(game::kSceneShelf);
    expectFills("shelf", obj("item1"));
    eng::sendMessage(obj("Shelf"), "showLarge", 1);
    frame();
    expectFills("shelf, large", obj("bigProduct"));
  }
  void expectFills(const std::string& place, eng::GameObject& product) {
    std::vector<eng::GameObject*> fills;
    collect(product, "fill", fills);
    ASSERT_EQ(fills.size(), 3u) << place;
    for (std::size_t k = 0; k < 3; ++k) expectShows(place + ", mold " + std::to_string(k + 1), *fills[k], buttons_[k]);
  }
  static void collect(eng::GameObject& o, const std::string& name, std::vector<eng::GameObject*>& out) {
    if (o.name() == name) out.push_back(&o);
    for (auto* c : o.children()) collect(*c, name, out);
  }

  std::array<Rgb, 6> paint_{};
  std::array<int, 3> buttons_{};
  eng::Prefs prefs_;
};

struct Choice {
  int product;
  std::array<int, 3> molds, buttons;
};

std::string describe(const Choice& o) {
  std::string s = "product " + std::to_string(o.product) + ", molds";
  for (int m : o.molds) s += " " + std::to_string(m);
  s += ", buttons";
  for (int b : o.buttons) s += " " + std::to_string(b);
  return s;
}

// Every product in every colour, every mold shape among them.
TEST_F(ColourRoad, KitFridgeAndPacksShowTheColourTapped) {
  const Choice choices[] = {
      {game::kLipstick, {1, 2, 3}, {1, 2, 3}},  {game::kLipstick, {4, 5, 6}, {4, 5, 6}},
      {game::kBlushOn, {7, 8, 9}, {6, 5, 4}},   {game::kBlushOn, {3, 1, 2}, {3, 2, 1}},
      {game::kEyeshadow, {6, 4, 5}, {5, 6, 4}}, {game::kEyeshadow, {9, 7, 8}, {2, 1, 3}},
  };
  for (const Choice& o : choices) {
    SCOPED_TRACE(describe(o));
    colour(o.product, o.molds, o.buttons);
    ASSERT_FALSE(HasFatalFailure());
    fridge();
    ASSERT_FALSE(HasFatalFailure());
    packing();
    ASSERT_FALSE(HasFatalFailure());
    shelf();
    ASSERT_FALSE(HasFatalFailure());
  }
}

TEST_F(ColourRoad, BottlesShowTheColourTapped) {
  const Choice choices[] = {
      {game::kNailPolish, {1, 2, 3}, {1, 2, 3}},
      {game::kNailPolish, {4, 5, 6}, {4, 5, 6}},
      {game::kNailPolish, {9, 7, 8}, {6, 1, 5}},
  };
  for (const Choice& o : choices) {
    SCOPED_TRACE(describe(o));
    colour(o.product, o.molds, o.buttons);
    ASSERT_FALSE(HasFatalFailure());
    bottling();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(runUntil([&] { return logged("end"); }, 3)) << "the bottling never ended";
    shelf();
    ASSERT_FALSE(HasFatalFailure());
  }
}

}  // namespace
