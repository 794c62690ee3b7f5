// What the checkout code relies on in scene file 8: the named objects, their
// components and field links, the calculator's canvas bindings and start
// states, the bag and its depth, and the places the code's fixed numbers send
// things to (the counter, the bag, the receipt). Art and layout are free;
// these links are not. The shared wiring check runs over the file too.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/register.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/order.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/menus/home_button.h"
#include "game/register_game.h"
#include "game/scenes/07_shop/shop_floor.h"
#include "game/scenes/08_checkout/checkout_counter.h"
#include "game/scenes/08_checkout/receipt_lines.h"
#include "tests/support/scene_wiring.h"

namespace {

constexpr float kCanvasPerUnit = 125.0f;  // a 1200 x 800 canvas on the 9.6 x 6.4 view
// The view's top edge is at 3.2 and the banner strip takes 0.8 of it, so buttons have to end at
// 2.4 or lower.
constexpr float kBannerBottom = 3.2f - 0.8f;
constexpr float kFingertip = 1.2f;

// An upright rectangle. Touching edges do not overlap, so keys may lie side by side: 0 to 1 and 1
// to 2 are apart. contains() does count the edge as inside.
struct Box {
  glm::vec2 lo, hi;
  bool overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  bool contains(glm::vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
};

// Loads the real scene file into a fresh engine for each test. Apart from the receipt test, which
// runs frames, the tests look at the file's start state before any controller code has changed it.
class CheckoutContract : public ::testing::Test {
 protected:
  // The component types must be registered before the load, which creates them by the names in the
  // file. ASSERT_TRUE stops here on a failed load, so index() never walks half a scene.
  void SetUp() override {
    eng::Prefs::setCurrent(&prefs);
    eng::registerBuiltinComponents();
    game::registerGame();
    engine = std::make_unique<eng::Engine>();
    eng::installTweens(*engine);
    std::string error;
    ASSERT_TRUE(eng::loadSceneFile(*engine, std::string(CW_SOURCE_DIR) + "/assets/scenes/8_checkout.json", error))
        << error;
    for (auto* r : engine->roots()) index(*r);
  }
  // The engine goes while the prefs are still set, so nothing in the scene outlives them. The
  // pointers in byName are dead from here on.
  void TearDown() override {
    engine.reset();
    eng::Prefs::setCurrent(nullptr);
  }
  // Names must be unique because the tests, like the code, find objects by name. emplace keeps the
  // first of two equal names and reports the second; unnamed objects may repeat.
  void index(eng::GameObject& o) {
    EXPECT_TRUE(byName.emplace(o.name(), &o).second || o.name().empty()) << "two objects named " << o.name();
    for (auto* c : o.children()) index(*c);
  }
  // Throws after recording the failure, because a reference cannot be null. The exception ends the
  // test at once, with the missing name in its output.
  eng::GameObject& obj(const std::string& name) {
    auto it = byName.find(name);
    if (it == byName.end()) {
      ADD_FAILURE() << "the scene has no object \"" << name << "\"";
      throw eng::MissingObject(name);
    }
    return *it->second;
  }
  // Calling it without using the result is a check in itself: a missing component fails the test
  // and ends it.
  template <class T>
  T& component(const std::string& name) {
    auto* c = obj(name).getComponent<T>();
    if (!c) {
      ADD_FAILURE() << "\"" << name << "\" lacks " << T::kTypeName;
      throw eng::MissingObject(name);
    }
    return *c;
  }
  // The world rectangle of NAME's box collider.
  Box colliderBox(const std::string& name) {
    auto& c = component<eng::BoxCollider>(name);
    const glm::vec2 at = glm::vec2(obj(name).transform().position()) + glm::vec2(c.center);
    const glm::vec2 half = glm::vec2(c.size) * glm::vec2(obj(name).transform().lossyScale()) * 0.5f;
    return {at - half, at + half};
  }
  // The world rectangle of a canvas button.
  Box keyBox(const std::string& name) {
    // A key's canvas position is measured from the middle of the view, so dividing by 125 gives
    // world units. A key at x 250 and 150 wide has its centre at 2 and reaches from 1.4 to 2.6.
    // This holds for direct children of the canvas, which the key test checks.
    auto& b = component<eng::UIButton>(name);
    const glm::vec2 at = glm::vec2(obj(name).transform().localPosition()) / kCanvasPerUnit;
    const glm::vec2 half = b.size / kCanvasPerUnit * 0.5f;
    return {at - half, at + half};
  }
  // A point of ITEM's parent frame in world units.
  glm::vec2 worldOfItemLocal(glm::vec3 local) {
    // The checkout code moves the product by fixed local positions. They mean places in the world
    // only through the parent's transform; without a parent, local and world are the same.
    eng::GameObject* parent = obj("item").parent();
    return parent ? glm::vec2(parent->transform().localToWorld() * glm::vec4(local, 1)) : glm::vec2(local);
  }
  static bool spriteExists(const std::string& path) {
    return std::filesystem::exists(std::string(CW_SOURCE_DIR) + "/assets/Resources/" + path + ".svg");
  }

  eng::Prefs prefs;
  std::unique_ptr<eng::Engine> engine;
  std::map<std::string, eng::GameObject*> byName;
};

// Covers the links the controller follows from its first frame on, the cover that blocks presses
// while loading, and the pictures and sounds it picks by path.
TEST_F(CheckoutContract, ControllerLinksAndTheLoadingCover) {
  testing_support::expectWired(*engine, "8_checkout.json");
  ASSERT_NE(eng::Camera::main(), nullptr);

  auto& c = component<CheckoutCounter>("s7_Final");
  // An ASSERT, since child(1) below needs the second text to exist.
  ASSERT_EQ(obj("free-tag").children().size(), 2u);
  for (auto* text : obj("free-tag").children()) EXPECT_NE(text->getComponent<eng::TextMesh>(), nullptr);
  EXPECT_EQ(c.priceTag.get(), &obj("free-tag").child(1)) << "the price is the tag's second text";
  for (const char* display : {"UserAreaText", "TotelAreaText"}) {
    EXPECT_TRUE(component<eng::UIText>(display).text.empty()) << display;
    EXPECT_EQ(obj(display).parent(), &obj("Canvas")) << display;
    // The display's panel is 4 world units across (125 canvas pixels each),
    // its rim 0.2 a side: a longer text is drawn smaller to stay inside.
    const float limit = component<eng::UIText>(display).maxWidth;
    EXPECT_GT(limit, 0) << display << " would run past its panel";
    // The panel leaves 4 - 0.4 = 3.6 units for text, which is 450 canvas pixels.
    EXPECT_LE(limit, (4.0f - 2 * 0.2f) * 125) << display;
    // The panel is placed in world units and the text in canvas pixels, hence the factor 125; one
    // pixel of difference is allowed.
    EXPECT_NEAR(obj(display).transform().localPosition().x, obj("screen").transform().localPosition().x * 125, 1)
        << display << " centred on its panel";
  }
  EXPECT_EQ(c.UserAreaText.get(), &obj("UserAreaText"));
  EXPECT_EQ(c.totalAreaText.get(), &obj("TotelAreaText"));

  EXPECT_EQ(c.Obj.get(), &obj("loadingCover"));
  EXPECT_TRUE(obj("loadingCover").activeSelf());
  const Box cover = colliderBox("loadingCover");
  // Two opposite corners are enough: an upright rectangle that holds both holds the whole 9.6 x
  // 6.4 view.
  EXPECT_TRUE(cover.contains({-4.8f, -3.2f}) && cover.contains({4.8f, 3.2f})) << "the cover takes every press";
  auto& bar = component<eng::SpriteRenderer>("bar");
  EXPECT_TRUE(bar.sliced() || bar.tiled());
  EXPECT_LT(bar.size.x, 0.8f) << "the bar starts short of the width that asks for the interstitial";
  // The canvas draws over the world and takes presses first: it waits under
  // mask, which the code shows when the cover goes.
  EXPECT_EQ(c.mask.get(), &obj("mask"));
  EXPECT_EQ(obj("Canvas").parent(), &obj("mask"));
  component<eng::Canvas>("Canvas");

  // The products are the shop's twelve, loaded by number at run time.
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(spriteExists("8 Cosmetics Shop/AllItems/item" + std::to_string(n))) << n;
  // One picture for each note value, in rising order. Anything but seven would shift or lose
  // values, so the test stops here.
  ASSERT_EQ(c.arrayOfNotesTextures.size(), 7u) << "1, 2, 5, 10, 20, 50, 100";
  for (const auto& path : c.arrayOfNotesTextures) EXPECT_TRUE(spriteExists(path)) << path;

  auto& sounds = component<SoundManager>("SoundManager");
  for (const std::string* clip : {&sounds.clickSound, &sounds.whistle, &sounds.otherSound}) EXPECT_FALSE(clip->empty());
  EXPECT_FALSE(sounds.arrayOfCheerUps.empty());
}

// Goes through the thirteen keys in one table: what each sends, whether it starts pressable, and
// whether it has a place of its own that a child can hit.
TEST_F(CheckoutContract, CalculatorKeysBindingsStartStatesAndSizes) {
  struct Key {
    std::string name, message, argument;
    bool interactable;
  };
  std::vector<Key> keys;
  for (char d = '0'; d <= '9'; ++d) keys.push_back({std::string("key") + d, "typeCharacterOnCalculator", {d}, true});
  // "+" and "=" start switched off, while the digits and "clear" can be pressed from the start.
  keys.push_back({"plus", "typeCharacterOnCalculator", "+", false});
  keys.push_back({"clear", "removeAllTypedTextOnCalculator", "", true});
  keys.push_back({"equal", "EqualButtonOnCalculator", "", false});
  std::vector<Box> boxes;
  for (const Key& k : keys) {
    SCOPED_TRACE(k.name);
    auto& b = component<eng::UIButton>(k.name);
    EXPECT_EQ(b.target.get(), &obj("s7_Final"));
    EXPECT_EQ(b.message, k.message);
    // "clear" and "equal" take no argument, so whatever the file holds there is left unchecked.
    if (!k.argument.empty()) {
      EXPECT_EQ(b.argument, k.argument);
    }
    EXPECT_EQ(b.interactable, k.interactable);
    EXPECT_EQ(obj(k.name).parent(), &obj("Canvas"));
    const Box box = keyBox(k.name);
    // 1.2 world units come to 150 canvas pixels.
    EXPECT_GE(b.size.x / kCanvasPerUnit, kFingertip) << "a child's fingertip";
    EXPECT_LE(box.hi.y, kBannerBottom) << "below the banner strip";
    // Each key is compared with those before it, which covers every pair once.
    for (const Box& other : boxes) EXPECT_FALSE(box.overlaps(other)) << "keys overlap";
    boxes.push_back(box);
  }
  // The hints point at their keys from beside them; the canvas would hide
  // any part of them drawn over a key.
  for (auto [hint, key] : {std::pair{"pointer_1", "plus"}, {"pointer_2", "equal"}}) {
    // The hint's middle has to be left of the key and between its lower and upper edge.
    const glm::vec2 at = glm::vec2(obj(hint).transform().position());
    const Box k = keyBox(key);
    EXPECT_LT(at.x, k.lo.x) << hint;
    EXPECT_TRUE(at.y > k.lo.y && at.y < k.hi.y) << hint << " is level with " << key;
  }
  // The canvas takes presses before the world does, so a product dropped on a bag under a key
  // would meet the key first.
  for (const Box& k : boxes) EXPECT_FALSE(k.overlaps(colliderBox("col"))) << "the bag lies under a key";
}

// Ties the fixed positions in the checkout code to the scene: where the product waits, where it
// stands on the counter and where it lands in the bag.
TEST_F(CheckoutContract, CounterBagAndHints) {
  auto& item = obj("item");
  EXPECT_NE(item.tag(), "items") << "the shop's cart case reads the names of objects with that tag";
  EXPECT_EQ(item.getComponent<eng::BoxCollider>(), nullptr) << "its drag brings the collider";
  component<eng::SpriteRenderer>("item");
  EXPECT_EQ(glm::vec2(item.transform().position()), glm::vec2(-6.13f, -2.41f)) << "where nextItem puts it back";
  EXPECT_EQ(item.transform().localScale(), glm::vec3(1, 1, 1));
  const glm::vec2 counter = worldOfItemLocal({-2.24f, -2.41f, 1});
  // The view below the banner, drawn in by 0.7 on each side so that the product shows whole and
  // not just its middle: x from -4.1 to 4.1, y from -2.5 to 1.7.
  const Box view{{-4.8f + 0.7f, -3.2f + 0.7f}, {4.8f - 0.7f, kBannerBottom - 0.7f}};
  EXPECT_TRUE(view.contains(counter)) << "the product's spot on the counter is in view: " << counter.x << ", "
                                      << counter.y;
  const Box bag = colliderBox("col");
  EXPECT_TRUE(bag.contains(worldOfItemLocal({0.67f, -1.56f, 0}))) << "the product jumps into the bag";
  // If the counter lay inside the bag's collider, a product could count as bagged before anyone
  // had moved it.
  EXPECT_FALSE(bag.contains(counter)) << "a product on the counter is not in the bag yet";

  component<eng::Rigidbody>("col");
  EXPECT_FALSE(component<DropTarget>("col").enabled()) << "the bag wakes up while a product is held";
  auto& c = component<eng::BoxCollider>("col");
  const float z = obj("col").transform().position().z + c.center.z;
  // Smaller z is nearer the viewer, so this is the bag's front face. A bag centred at depth 0 must
  // be at least 2 deep to reach -1.
  EXPECT_LE(z - c.size.z / 2, -1.0f) << "the product is held at depth -1, the bag must reach it";

  EXPECT_TRUE(component<eng::Animator>("lines").enabled());
  for (const char* hint : {"pointer_1", "pointer_2", "pointer_3"})
    EXPECT_EQ(component<eng::SpriteRenderer>(hint).color.a, 0.0f) << hint << " starts hidden";
  for (const char* fx : {"task", "hit1", "hit2", "hit3", "endtask"}) component<eng::ParticleSystem>(fx);
  EXPECT_FALSE(component<eng::AudioSource>("endtask").clip.empty());
}

// Covers what comes after the last product: the wallet and the notes to pay with, the receipt, and
// the buttons that end the scene.
TEST_F(CheckoutContract, PaymentReceiptAndEnd) {
  for (const char* popIn : {"wallet", "popup", "home", "replay"})
    EXPECT_EQ(obj(popIn).transform().localScale().x, 0.0f) << popIn << " pops in from nothing";
  EXPECT_EQ(obj("NoteParent").parent(), &obj("wallet"));
  // The code counts this object's children, so a decoration placed here in the file would be taken
  // for a note.
  EXPECT_TRUE(obj("NoteParent").children().empty()) << "the notes are counted to find the last payment";
  for (const char* value : {"100", "50", "20", "10", "5", "2", "1"})
    EXPECT_EQ(obj(std::string("pbill") + value).parent(), &obj("popup")) << value;

  const auto inView = [](glm::vec2 p) { return std::abs(p.x) < 4.8f && std::abs(p.y) < 3.2f; };
  EXPECT_FALSE(inView(obj("slip").transform().position())) << "the receipt waits off the view";
  EXPECT_TRUE(inView({-0.42f, 0.5f})) << "and slides to a spot in it";

  for (const char* end : {"home", "replay"}) {
    SCOPED_TRACE(end);
    auto& b = component<TapButton>(end);
    // The message has the same name as the button, so renaming the object alone would break this
    // check.
    EXPECT_EQ(b.TouchUp, end);
    EXPECT_EQ(b.targetObject.get(), &obj("s7_Final"));
    EXPECT_FALSE(component<ButtonEffect>(end).enabled());
    auto& col = component<eng::BoxCollider>(end);
    EXPECT_GE(col.size.x, kFingertip);
    EXPECT_LE(obj(end).transform().position().y + col.size.y / 2, kBannerBottom);
  }

  // Home: waits for the cover, below the banner strip, clear of every other
  // collider (the end buttons at their full size).
  auto& home = component<HomeButton>("homeButton");
  EXPECT_NE(std::find(home.hideWhileActive.begin(), home.hideWhileActive.end(), obj("loadingCover").ref()),
            home.hideWhileActive.end());
  // A square of 1.3 units around the button's middle stands for the area a finger needs.
  const Box mine{glm::vec2(obj("homeButton").transform().position()) - 0.65f,
                 glm::vec2(obj("homeButton").transform().position()) + 0.65f};
  EXPECT_LE(mine.hi.y, 3.2f - 0.5f);
  for (const char* other : {"col", "home", "replay"}) {
    // Measured from the collider's own size and not by colliderBox(): "home" and "replay" start at
    // scale 0, which would shrink their rectangles to a point and hide most overlaps.
    auto& col = component<eng::BoxCollider>(other);
    const glm::vec2 at = glm::vec2(obj(other).transform().position());
    EXPECT_FALSE(mine.overlaps({at - glm::vec2(col.size) / 2.0f, at + glm::vec2(col.size) / 2.0f})) << other;
  }
}

// Steps the controller's count and the price tag by hand, a frame for each product, and so checks
// the receipt without playing the whole checkout.
TEST_F(CheckoutContract, ReceiptListsEachShownPriceAndThePaidTotal) {
  auto& lines = component<ReceiptLines>("slip");
  ASSERT_EQ(lines.pictures.size(), 5u);
  ASSERT_EQ(lines.prices.size(), 5u);
  EXPECT_EQ(lines.controller.get(), &obj("s7_Final"));
  // Set before the first frame, in which the controller already reads the cart. Product 1 is in it
  // twice, so the lines have to go by place in the cart and not by product.
  game::Order::get().cart = {3, 1, 4, 1, 5};
  engine->frame(1.0 / 60);  // the controller presents the first product
  auto& c = component<CheckoutCounter>("s7_Final");
  auto& tag = *c.priceTag->getComponent<eng::TextMesh>();
  const char* shown[] = {"7", "12", "3", "14", "1"};
  // Index and text change together before the frame runs, so the receipt sees each price under its
  // own index.
  for (int k = 0; k < 5; ++k) {
    c.arrayIndexCount = k;
    tag.setText(shown[k]);
    engine->frame(1.0 / 60);
  }
  EXPECT_TRUE(lines.prices[0]->getComponent<eng::TextMesh>()->text.empty()) << "nothing written before the end";
  c.totalAreaText->getComponent<eng::UIText>()->setText("Total = 37");
  // Five means that every product is done; only now may the lines be written, and the total is
  // already on the display.
  c.arrayIndexCount = 5;
  tag.setText("99");  // the tag keeps its last text; it is no product's price
  engine->frame(1.0 / 60);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(lines.prices[k]->getComponent<eng::TextMesh>()->text, shown[k]) << k;
    EXPECT_EQ(lines.pictures[k]->getComponent<eng::SpriteRenderer>()->sprite,
              "8 Cosmetics Shop/AllItems/item" + std::to_string(game::Order::get().cart[k]))
        << k;
  }
  // 7 + 12 + 3 + 14 + 1 = 37, so the total fits the five prices and leaves out the late 99.
  EXPECT_EQ(lines.total->getComponent<eng::TextMesh>()->text, "37");
  game::Order::get().cart.clear();

  // Only the digits at the end count: words before them are dropped, text without a number gives
  // an empty string, and a bare number comes back whole.
  const std::pair<const char*, const char*> numbers[] = {
      {"Total = 36", "36"}, {"Total = ", ""}, {"", ""}, {"70", "70"}};
  for (auto [text, number] : numbers) EXPECT_EQ(ReceiptLines::trailingNumber(text), number) << text;
}

}  // namespace
