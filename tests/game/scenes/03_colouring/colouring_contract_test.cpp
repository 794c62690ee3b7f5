// What the colouring controller relies on in scene file 3, and what makes the
// scene read right: the named objects with their components and start states,
// the tap buttons' bindings, the buttons' art showing the colour a tap pours,
// the kit slots drawn in the shapes of the nine molds, and a machine whose
// swings (fixed by the code) really carry a fill from the mold into each kit
// slot. The shared wiring check (every scene of the build list) covers the
// bindings' operations and the resources the file names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/order.h"
#include "game/frame/tap_button.h"
#include "game/register_game.h"
#include "game/scenes/03_colouring/colouring_line.h"
#include "tests/support/components.h"

namespace {

namespace fs = std::filesystem;
const fs::path kResources = fs::path(CW_SOURCE_DIR) / "assets" / "Resources";
constexpr float kBannerBottom = 2.4f;  // the top 0.8 units of the view hold the ad banner

std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The scene file loaded into an engine; no frame runs, so every object is as
// the file has it. The three kits share their slot names, so lookups can be
// made inside one subtree.
class ColourFile : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::setCurrent(&prefs);
    eng::ImageCache::get().setRoot(std::string(CW_SOURCE_DIR) + "/assets");
    eng::registerBuiltinComponents();
    game::registerGame();
    engine = std::make_unique<eng::Engine>();
    eng::installTweens(*engine);
    std::string error;
    ASSERT_TRUE(eng::loadSceneFile(*engine, std::string(CW_SOURCE_DIR) + "/assets/scenes/3_mold_colouring.json", error))
        << error;
  }
  void TearDown() override {
    engine.reset();
    eng::Prefs::setCurrent(nullptr);
  }

  eng::GameObject* findIn(eng::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (auto* c : root.children())
      if (auto* hit = findIn(*c, name)) return hit;
    return nullptr;
  }
  eng::GameObject& in(eng::GameObject& root, const std::string& name) {
    auto* o = findIn(root, name);
    if (!o) {
      ADD_FAILURE() << "\"" << root.name() << "\" holds no \"" << name << "\"";
      throw eng::MissingObject(name);
    }
    return *o;
  }
  eng::GameObject& obj(const std::string& name) {
    for (auto* r : engine->roots())
      if (auto* o = findIn(*r, name)) return *o;
    ADD_FAILURE() << "the scene has no object \"" << name << "\"";
    throw eng::MissingObject(name);
  }
  template <class T>
  T& component(eng::GameObject& o) {
    return testing_support::component<T>(o);
  }
  template <class T>
  T& component(const std::string& name) {
    return component<T>(obj(name));
  }
  void expectBinding(const std::string& name, const std::string& operation, int number = 0) {
    SCOPED_TRACE(name);
    auto& b = component<TapButton>(name);
    EXPECT_EQ(b.TouchUp, operation);
    EXPECT_EQ(b.ObjectNumber, number);
    ASSERT_TRUE(b.targetObject);
    EXPECT_NE(b.targetObject->getComponent<ColouringLine>(), nullptr);
  }
  // A child taps it: at least 1.2 across, and clear of the banner strip.
  // SCALED_IN: it is shown by scaling it to 1 (its file scale is 0).
  void expectTappable(const std::string& name, bool scaledIn = false) {
    auto& o = obj(name);
    auto& box = component<eng::BoxCollider>(o);
    const glm::vec3 s = scaledIn ? glm::vec3(1) : o.transform().lossyScale();
    EXPECT_GE(box.size.x * s.x, 1.2f) << name;
    EXPECT_GE(box.size.y * s.y, 1.2f) << name;
    EXPECT_LE(o.transform().position().y + box.size.y / 2, kBannerBottom) << name << " reaches under the banner";
  }

  eng::Prefs prefs;
  std::unique_ptr<eng::Engine> engine;
};

TEST_F(ColourFile, ControllerFieldsCameraAndLoadingCover) {
  auto& c = component<ColouringLine>("s2_MoldColors");
  EXPECT_EQ(c.Obj.get(), &obj("loadingCover"));
  EXPECT_EQ(c.actualMold1.get(), &obj("actualMold1"));
  EXPECT_EQ(c.actualMold2.get(), &obj("actualMold2"));
  const eng::ObjectRef* kits[3] = {&c.lipstickKit1, &c.lipstickKit2, &c.lipstickKit3};
  for (int p = 1; p <= 3; ++p) {
    auto& kit = obj("lipstickKit" + std::to_string(p));
    EXPECT_EQ(kits[p - 1]->get(), &kit) << p;
    EXPECT_FALSE(kit.activeSelf()) << "kit " << p << " waits for its product";
  }
  EXPECT_TRUE(c.checkAd);

  auto& camera = obj("Main Camera");
  EXPECT_EQ(camera.tag(), "MainCamera");
  component<eng::Camera>(camera);
  EXPECT_EQ(camera.transform().position(), glm::vec3(-4.8f, 0, -10)) << "the pans go between x -4.8 and 4.8";

  auto& cover = obj("loadingCover");
  EXPECT_TRUE(cover.activeSelf());
  auto& bar = component<eng::SpriteRenderer>(in(cover, "bar"));
  EXPECT_TRUE(bar.sliced() || bar.tiled());
  EXPECT_LT(bar.size.x, 0.8f) << "the bar starts short of the width that asks for the interstitial";
  auto& shield = component<eng::BoxCollider>(cover);
  for (int i = 1; i <= 6; ++i) {
    auto& b = obj("Button" + std::to_string(i));
    EXPECT_LT(cover.transform().position().z, b.transform().position().z) << "the cover takes taps meant for " << i;
    const glm::vec3 d = b.transform().position() - cover.transform().position();
    EXPECT_LT(std::abs(d.x), shield.size.x / 2) << i;
    EXPECT_LT(std::abs(d.y), shield.size.y / 2) << i;
  }
}

// A tap on button i pours the colour the button shows: its art's base colour
// (the lower stop of its fill) is the colour the controller takes.
TEST_F(ColourFile, ColourButtonsShowTheColourATapPours) {
  auto& controller = obj("s2_MoldColors");
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    const std::string name = "Button" + std::to_string(i);
    expectBinding(name, "tapBtn", i);
    expectTappable(name);
    EXPECT_FALSE(component<TapButton>(name).enabled()) << "the buttons open when a mold has arrived";
    auto& sprite = component<eng::SpriteRenderer>(name);
    EXPECT_EQ(sprite.color, eng::Color::white()) << "an untinted button shows its art's colour";
    const std::string svg = readFile(kResources / (sprite.sprite + ".svg"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, std::regex("stop-color=\"#[0-9a-f]{6}\"/></linearGradient>")))
        << sprite.sprite;
    const std::string hex = m.str().substr(12, 7);
    const eng::Color shown =
        eng::Color::bytes(std::stoi(hex.substr(1, 2), nullptr, 16), std::stoi(hex.substr(3, 2), nullptr, 16),
                          std::stoi(hex.substr(5, 2), nullptr, 16));
    eng::sendMessage(controller, "tapBtn", i);
    const eng::Color poured = game::Order::get().lastColour;
    EXPECT_NEAR(poured.r, shown.r, 1 / 255.0) << hex;
    EXPECT_NEAR(poured.g, shown.g, 1 / 255.0) << hex;
    EXPECT_NEAR(poured.b, shown.b, 1 / 255.0) << hex;

    auto& hint = component<eng::SpriteRenderer>("pointer_" + std::to_string(i));
    EXPECT_EQ(hint.color.a, 0) << "hints start hidden";
  }
  // The class-level state outlives this test; leave it as a new run has it.
  game::Order::get().colours.clear();
  game::Order::get().lastColour = {0, 0, 0, 0};
  game::Order::get().lastColourButton = 0;
}

TEST_F(ColourFile, EffectsLineAndTheTwoMolds) {
  for (const char* p : {"moldPar", "task", "hit1", "hit2", "hit3", "endtask"}) {
    auto& ps = component<eng::ParticleSystem>(p);
    EXPECT_FALSE(ps.playOnAwake) << p;
  }
  EXPECT_FALSE(component<eng::AudioSource>("endtask").clip.empty());
  auto& lines = component<eng::Animator>("Lines");
  EXPECT_FALSE(lines.enabled()) << "the line runs only while something rides on it";
  auto* clip = obj("Lines").getComponent<eng::AnimationClip>();
  ASSERT_NE(clip, nullptr);
  EXPECT_GE(clip->frames.size(), 2u);
  ASSERT_GT(obj("gears").childCount(), 0u);
  for (auto* g : obj("gears").children()) component<eng::SpriteRenderer>(*g);

  auto& mold = obj("actualMold1");
  component<eng::SpriteRenderer>(mold);
  component<eng::SpriteRenderer>(in(mold, "moldMix"));
  EXPECT_EQ(component<eng::SpriteRenderer>(in(mold, "colorMold")).color.a, 0) << "the colour fades in from alpha 0";
  EXPECT_LT(mold.transform().position().x, -9.6f - 0.7f) << "the mold waits off the left edge";

  // The bottle's first child is its uncoloured polish; the colour rises from
  // the bottom of the liquid box, starting empty.
  auto& bottle = obj("actualMold2");
  ASSERT_GT(bottle.childCount(), 0u);
  EXPECT_EQ(bottle.child(0).name(), "moldMix");
  auto& polish = component<eng::SpriteRenderer>(in(bottle, "colorMold"));
  EXPECT_TRUE(polish.sliced());
  EXPECT_EQ(polish.pivot.y, 0) << "a growing drawn height rises";
  EXPECT_EQ(polish.size.y, 0) << "the first bottle starts empty, like the others";
  EXPECT_LT(polish.sortingOrder, component<eng::SpriteRenderer>(bottle).sortingOrder)
      << "the polish shows through the bottle's window";
}

TEST_F(ColourFile, PackButtonNextAndKits) {
  expectBinding("Btn", "tapPackBtn");
  expectTappable("Btn");
  EXPECT_EQ(component<eng::SpriteRenderer>("pointer").color.a, 0);
  expectBinding("next", "next");
  expectTappable("next", true);
  EXPECT_EQ(obj("next").transform().localScale(), glm::vec3(0, 0, 1)) << "next is scaled in at the end";
  EXPECT_FALSE(component<LeftArrowEffect>("next").enabled());

  auto& tunnel = component<eng::SpriteRenderer>("packer");
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    auto& kit = obj("lipstickKit" + std::to_string(p));
    auto& pack = in(kit, "kitPack" + std::to_string(p));
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(component<eng::SpriteRenderer>(in(kit, "shape" + std::to_string(i))).color.a, 0) << i;
      EXPECT_EQ(component<eng::SpriteRenderer>(in(kit, "moldShape" + std::to_string(i))).color.a, 1) << i;
    }
    // The kit rides into the tunnel, hidden behind it, and its packed kit
    // leaves the machine's view (camera at x 4.8: 0 .. 9.6).
    kit.setActive(true);
    kit.transform().setLocalPosition({6.37f, -1.97f, -10});
    std::function<void(eng::GameObject&)> behind = [&](eng::GameObject& o) {
      if (auto* s = o.getComponent<eng::SpriteRenderer>()) {
        EXPECT_LT(s->sortingOrder, tunnel.sortingOrder) << o.name();
      }
      for (auto* c : o.children()) behind(*c);
    };
    behind(kit);
    const float tunnelLeft = obj("packer").transform().position().x - tunnel.naturalSize().x / 2;
    auto& kitCase = component<eng::SpriteRenderer>(in(kit, "kitCase"));
    EXPECT_GE(in(kit, "kitCase").transform().position().x - kitCase.naturalSize().x / 2, tunnelLeft);
    pack.transform().setLocalPosition({11.5f, -1.97f, 0});
    EXPECT_GT(pack.transform().position().x - kitCase.naturalSize().x / 2, 9.6f);
    kit.setActive(false);
  }
}

// The code's swings carry a fill from the mold, stopped under the machine,
// into each slot: at the pick the gripper hangs over the fill; after the
// carry and the lowering the fill lies where "shape"i shows it, turned and
// sized alike, so the hand-over to the slot does not jump.
TEST_F(ColourFile, MachineSwingsCarryTheFillIntoEachSlot) {
  auto& top = obj("Top");
  auto& arm = in(top, "machine1");
  auto& lever = in(arm, "LeverMach");
  auto& placer = in(lever, "Placer");
  for (auto* part : {&arm, &lever, &placer})
    EXPECT_EQ(part->transform().localEulerAngles(), glm::vec3(0)) << part->name();
  auto& mold = obj("actualMold1");
  auto& fill = in(mold, "colorMold");
  const glm::vec3 placerHome = placer.transform().localPosition();
  const float slotTop[3] = {0.75f, 1.7f, 2.46f};
  auto turn = [](eng::GameObject& o, float z) { o.transform().setLocalEulerAngles({0, 0, z}); };
  for (int p = 1; p <= 3; ++p) {
    auto& kit = obj("lipstickKit" + std::to_string(p));
    kit.setActive(true);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("kit " + std::to_string(p) + " slot " + std::to_string(i + 1));
      fill.setParent(&mold, false);
      fill.transform().setLocalPosition({0, 0.06f, 0});
      fill.transform().setLocalEulerAngles(glm::vec3(0));
      fill.transform().setLocalScale(glm::vec3(1));
      mold.transform().setLocalPosition({0.88f, -1.9f, 0});
      placer.transform().setLocalPosition(placerHome);
      top.transform().setLocalPosition({0.75f, 2.3f, 0});
      turn(arm, -40.44f);
      turn(lever, 12.79f);
      turn(placer, 25.2f);
      const glm::vec3 grip = placer.transform().position(), taken = fill.transform().position();
      EXPECT_NEAR(grip.x, taken.x, 0.15f) << "the gripper is not over the fill";
      EXPECT_GT(grip.y, taken.y);
      fill.setParent(&placer);
      turn(arm, 0);
      turn(lever, 79.3f);
      turn(placer, -79.3f);
      top.transform().setLocalPosition({slotTop[i], 2.3f, 0});
      placer.transform().setLocalPosition({-0.86f, 0.03f, 0});
      auto& slot = in(kit, "shape" + std::to_string(i + 1));
      const glm::vec3 d = fill.transform().position() - slot.transform().position();
      EXPECT_LT(glm::length(glm::vec2(d)), 0.03f) << "off by (" << d.x << ", " << d.y << ")";
      const float turned =
          glm::degrees(glm::angle(fill.transform().rotation() * glm::inverse(slot.transform().rotation())));
      EXPECT_LT(turned, 0.5f);
      EXPECT_NEAR(fill.transform().lossyScale().x, slot.transform().lossyScale().x, 0.01f);
    }
    kit.setActive(false);
  }
}

// The slots of the kit are drawn in the outline of the nine molds: the empty
// shape n and the lab's colour fill n share their cavity path, and every
// sprite the code loads by number exists.
TEST(ColourResources, SlotShapesMatchTheNineMolds) {
  const std::regex firstPath("<path d=\"([^\"]+)\"");
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    const std::string k = std::to_string(n);
    const fs::path slot = kResources / ("s2_MoldColors/Kits/Lipstick Kit/Moulds/shape" + k + ".svg");
    const fs::path fill = kResources / ("s1_Lipstick/Lipstick Mixing/color" + k + ".svg");
    std::smatch a, b;
    const std::string slotSvg = readFile(slot), fillSvg = readFile(fill);
    ASSERT_TRUE(std::regex_search(slotSvg, a, firstPath)) << slot;
    ASSERT_TRUE(std::regex_search(fillSvg, b, firstPath)) << fill;
    EXPECT_EQ(a[1], b[1]) << "slot " << n << " is not the shape of mold " << n;
    for (const char* p :
         {"s1_Lipstick/Lipstick Mixing/mold", "s1_Lipstick/Lipstick Mixing/fill",
          "s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold", "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/fill",
          "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/color"})
      EXPECT_TRUE(fs::exists(kResources / (p + k + ".svg"))) << p << n;
  }
}

}  // namespace
