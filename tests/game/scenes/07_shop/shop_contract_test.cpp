// What the shop's code relies on in scene file 7: the named objects, their
// components and links, the tap-button bindings, and the layout rules a
// child's hand needs (every product in view, clear of the banner strip, big
// enough to grab, and never under the cart's drop target, whose overlap
// would begin while it is not listening). The wiring every scene gets
// (targets, sprites, sounds) is checked by the build-list wiring test.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/interaction.h"
#include "engine/physics/collider.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/app_services.h"
#include "engine/platform/prefs.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/particles.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/menus/rate_us.h"
#include "game/register_game.h"
#include "game/scenes/07_shop/shop_floor.h"
#include "tests/support/recorded_audio.h"
#include "tests/support/scene_test.h"

namespace {

using eng::GameObject;

// The view of the main camera and the banner strip over its top.
constexpr float kHalfWidth = 4.8f, kHalfHeight = 3.2f, kBannerBottom = 2.4f, kMinTouch = 1.2f;

// An axis-aligned rectangle in world units. Overlap uses strict comparisons, so two boxes that
// merely share an edge do not overlap, while a box lying exactly on the border of the touch area
// still counts as inside.
struct Rect {
  float minX, minY, maxX, maxY;
  bool overlaps(const Rect& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
  // The top limit is the banner's lower edge at 2.4, not the view's edge at 3.2, because a touch
  // in the strip between them would land on the banner.
  bool inTouchArea() const {
    return minX >= -kHalfWidth && maxX <= kHalfWidth && minY >= -kHalfHeight && maxY <= kBannerBottom;
  }
};

// Takes the collider's size times the object's world scale and ignores rotation. The absolute
// value keeps min below max for a mirrored object: a size of 2 at scale -1.5 gives a half width of
// 1.5, not -1.5.
Rect worldBox(const eng::BoxCollider& box) {
  const glm::vec3 c = box.worldCenter();
  const glm::vec3 s = box.gameObject().transform().lossyScale();
  const glm::vec2 half = {std::abs(box.size.x * s.x) / 2, std::abs(box.size.y * s.y) / 2};
  return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
}

// Loads the real scene file and steps no frame, so the tests read positions, scales and flags as
// they stand after loading, before the walk-in or a pop-in has changed them.
class ShopSceneFile : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    // The prefs are set before the world starts and taken away after it has stopped, so that the
    // global pointer does not outlive this fixture's member.
    eng::Prefs::setCurrent(&prefs);
    startWorld(sceneFiles());
    std::string error;
    ASSERT_TRUE(eng::loadSceneFile(*engine, std::string(CW_SOURCE_DIR) + "/assets/scenes/7_shop.json", error)) << error;
    for (auto* r : engine->roots()) index(*r);
  }
  void TearDown() override {
    stopWorld();
    eng::Prefs::setCurrent(nullptr);
  }
  // Walks the tree without asking whether an object is active, which is how the rate box, switched
  // off in the file, can still be found. When a name occurs twice, emplace keeps the first object
  // met, parents before their children.
  void index(GameObject& o) {
    byName.emplace(o.name(), &o);
    for (auto* c : o.children()) index(*c);
  }
  // A reference cannot stand for "not found", so a missing name is recorded as a failure with its
  // name and the throw then leaves the test before anything can use the object.
  GameObject& obj(const std::string& name) {
    auto it = byName.find(name);
    if (it == byName.end()) {
      ADD_FAILURE() << "the scene has no object \"" << name << "\"";
      throw eng::MissingObject(name);
    }
    return *it->second;
  }
  // Fails and throws like obj() when the component is missing. Some tests therefore call it and
  // drop the result, just to demand that the component is there.
  template <class T>
  T& component(const std::string& name) {
    auto* c = obj(name).getComponent<T>();
    if (!c) {
      ADD_FAILURE() << "\"" << name << "\" lacks " << T::kTypeName;
      throw eng::MissingObject(name);
    }
    return *c;
  }
  // The tap button on NAME sends DOWN on press and UP on release to TARGET.
  void expectBinding(const std::string& name, const std::string& down, const std::string& up, GameObject& target) {
    SCOPED_TRACE(name);
    auto& b = component<TapButton>(name);
    EXPECT_EQ(b.TouchDown, down);
    EXPECT_EQ(b.TouchUp, up);
    EXPECT_EQ(b.ObjectNumber, 0);
    EXPECT_EQ(b.targetObject.get(), &target);
  }
  // The drawn size at scale 1 (buttons pop in to 1).
  glm::vec2 spriteSize(const std::string& name) {
    // A scale of 0 counts as 1 on that axis, because the buttons are stored at scale 0 and would
    // otherwise measure nothing. A sprite 1.5 wide gives 1.5 at scale 0 and 1.2 at scale 0.8.
    const glm::vec3 s = obj(name).transform().localScale();
    return component<eng::SpriteRenderer>(name).naturalSize() * glm::vec2(s.x == 0 ? 1 : s.x, s.y == 0 ? 1 : s.y);
  }
  std::vector<GameObject*> products() { return obj("Items").children(); }

  eng::Prefs prefs;
  std::map<std::string, GameObject*> byName;
};

TEST_F(ShopSceneFile, TheControllerItsLinksAndTheButtons) {
  // The links are compared by address, so a link to some other object fails even if that object
  // looks the same.
  auto& shop = component<ShopFloor>("s6_Shop");
  EXPECT_EQ(shop.character.get(), &obj("Character (0)"));
  EXPECT_EQ(shop.Obj.get(), &obj("loadingCover"));
  EXPECT_EQ(shop.rateUsBox.get(), &obj("rateUsBox"));
  EXPECT_EQ(shop.nextButton.get(), &obj("next"));
  EXPECT_TRUE(obj("loadingCover").activeSelf());
  EXPECT_NE(obj("loadingCover").getComponent<eng::BoxCollider>(), nullptr) << "nothing is tapped through the cover";
  auto& bar = component<eng::SpriteRenderer>("bar");
  EXPECT_TRUE(bar.sliced() || bar.tiled());
  EXPECT_LT(bar.size.x, 0.8f) << "the bar starts short of the width that asks for the interstitial";

  GameObject& ctrl = obj("s6_Shop");
  expectBinding("BtnRight", "NextBtn", "BtnUp", ctrl);
  expectBinding("BtnLeft", "BackBtn", "BtnUp", ctrl);
  expectBinding("next", "next", "nextUp", ctrl);
  for (const char* b : {"BtnRight", "BtnLeft", "next"}) {
    SCOPED_TRACE(b);
    EXPECT_EQ(obj(b).transform().localScale(), glm::vec3(0, 0, 1)) << "pops in from nothing";
    const glm::vec2 size = spriteSize(b);
    EXPECT_GE(std::min(size.x, size.y), kMinTouch);
    const glm::vec3 at = obj(b).transform().position();
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_TRUE((Rect{at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2}.inTouchArea()));
    // A smaller z is nearer to the viewer, so a larger one puts the buttons behind the loading
    // cover.
    EXPECT_GT(obj(b).transform().position().z, obj("loadingCover").transform().position().z);
  }
  // The effect may be absent or present but switched off; either way the arrow stands still at the
  // start.
  auto* arrow = obj("next").getComponent<LeftArrowEffect>();
  EXPECT_TRUE(!arrow || !arrow->enabled()) << "the arrow bobs only once next is up";

  auto& sound = component<SoundManager>("SoundManager");
  EXPECT_FALSE(sound.otherSound.empty());
  EXPECT_FALSE(sound.arrayOfCheerUps.empty());
  // The results are dropped: the call itself fails when an object or its particle system is
  // missing.
  for (const char* p : {"task", "hit1", "hit2", "hit3", "endtask"}) component<eng::ParticleSystem>(p);
  EXPECT_FALSE(component<eng::AudioSource>("endtask").clip.empty());
}

TEST_F(ShopSceneFile, TheCustomerWalksOnLegsFromOffTheLeft) {
  auto& anim = component<eng::Animator>("Character (0)");
  std::string walkClip;
  // A transition reads "Walking:" followed by the clip's name. The prefix is 8 characters long
  // with its colon, so substr(8) leaves the name; if several entries match, the last one wins.
  for (auto& t : anim.transitions)
    if (t.rfind("Walking:", 0) == 0) walkClip = t.substr(8);
  ASSERT_FALSE(walkClip.empty()) << "no clip is picked by the bool \"Walking\"";
  const eng::AnimationClip* walk = anim.findClip(walkClip);
  ASSERT_NE(walk, nullptr);
  EXPECT_TRUE(walk->loop);
  // The set drops repeated pictures, so a clip that shows two pictures over and over has a size of
  // 2 and fails.
  EXPECT_GE(std::set<std::string>(walk->frames.begin(), walk->frames.end()).size(), 3u) << "legs that move";
  // The clip set on the animator in the file is taken as the standing one.
  const eng::AnimationClip* idle = anim.findClip(anim.clip);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(std::count(walk->frames.begin(), walk->frames.end(), idle->frames.front()), 0)
      << "standing still is not a walking step";

  GameObject& c = obj("Character (0)");
  // Half the sprite's width is added so that the right edge, not just the centre, lies outside the
  // view: with a half width of 1 the centre must be left of -5.8.
  const float half = component<eng::SpriteRenderer>("Character (0)").naturalSize().x / 2;
  EXPECT_LT(c.transform().position().x + half, -kHalfWidth) << "it walks in";
  EXPECT_EQ(c.transform().parent()->position().x, 0.0f) << "the walk-in's local x is the shelf end's world x";
}

TEST_F(ShopSceneFile, TwelveProductsOnTheShelvesEachWithANumberAndAPicture) {
  const auto shelf = products();
  EXPECT_GE(shelf.size(), 12u);
  std::set<int> numbers;
  for (GameObject* p : shelf) {
    const std::string& n = p->name();
    SCOPED_TRACE(n);
    // This has to be an ASSERT, as the stoi below needs the two digits. The cast is needed because
    // isdigit is undefined for a negative char.
    ASSERT_TRUE(n.size() == 6 && n.rfind("item", 0) == 0 && std::isdigit(static_cast<unsigned char>(n[4])) &&
                std::isdigit(static_cast<unsigned char>(n[5])))
        << "named item and two digits";
    // The leading zero is lost here: item07 gives 7, and its picture is looked up as item7.svg.
    const int number = std::stoi(n.substr(4));
    EXPECT_GE(number, 1);
    EXPECT_TRUE(numbers.insert(number).second) << "each number once";
    EXPECT_TRUE(p->compareTag("items"));
    EXPECT_EQ(p->transform().localScale(), glm::vec3(1)) << "the pulse shrinks to 0.9 from 1";
    ASSERT_NE(p->getComponent<eng::SpriteRenderer>(), nullptr);
    auto* box = p->getComponent<eng::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger);
    const Rect r = worldBox(*box);
    // The shorter side decides, since a long but thin box is still hard to grab.
    EXPECT_GE(std::min(r.maxX - r.minX, r.maxY - r.minY), kMinTouch);
    EXPECT_TRUE(r.inTouchArea()) << "in view and under the banner strip";
    // The checkout shows the picture of each number that can be sold.
    const auto pic = std::filesystem::path(CW_SOURCE_DIR) / "assets/Resources/8 Cosmetics Shop/AllItems" /
                     ("item" + std::to_string(number) + ".svg");
    EXPECT_TRUE(std::filesystem::exists(pic)) << pic;
  }
  // Starting j at i + 1 compares each pair once and no product with itself; twelve products make
  // 66 pairs.
  for (std::size_t i = 0; i < shelf.size(); ++i)
    for (std::size_t j = i + 1; j < shelf.size(); ++j)
      EXPECT_FALSE(worldBox(*shelf[i]->getComponent<eng::BoxCollider>())
                       .overlaps(worldBox(*shelf[j]->getComponent<eng::BoxCollider>())))
          << shelf[i]->name() << " and " << shelf[j]->name() << " share a grip";
}

TEST_F(ShopSceneFile, TheCartListensOnlyWhenToldAndNeverSitsUnderAShelfProduct) {
  auto& box = component<eng::BoxCollider>("col");
  EXPECT_TRUE(box.isTrigger);
  // The result is not used; the call demands that the cart has a rigid body.
  component<eng::Rigidbody>("col");
  EXPECT_FALSE(component<DropTarget>("col").enabled());
  EXPECT_EQ(obj("shopItems").childCount(), 0u);

  // Along the whole walk (one step past each end), in steps of 0.05.
  eng::Transform& c = obj("Character (0)").transform();
  // The sweep changes x alone and keeps the height and depth from the file, as the walk along the
  // shelf does.
  const glm::vec3 start = c.position();
  // A frame's walk is 2/60, about 0.033, so the margin of 0.05 covers the step that may pass an
  // end. The customer can be stopped anywhere in between, so the positions between the ends are
  // tested too.
  for (float x = ShopFloor::kLeftEnd - 0.05f; x <= ShopFloor::kRightEnd + 0.05f; x += 0.05f) {
    c.setPosition({x, start.y, start.z});
    // Measured again at each position, because the cart's box moves along with the customer.
    const Rect cart = worldBox(box);
    EXPECT_TRUE(cart.minX >= -kHalfWidth && cart.maxX <= kHalfWidth) << "the cart in view at x " << x;
    for (GameObject* p : products())
      EXPECT_FALSE(cart.overlaps(worldBox(*p->getComponent<eng::BoxCollider>())))
          << "the cart at x " << x << " under " << p->name();
  }
}

TEST_F(ShopSceneFile, TheRateBoxIsAnsweredWithOneTapAndCoversTheScene) {
  GameObject& box = obj("rateUsBox");
  EXPECT_FALSE(box.activeSelf());
  auto& rate = component<RateUs>("rateUsBox");
  EXPECT_EQ(rate.rateUsBox.get(), &box);
  EXPECT_EQ(rate.nextBtn.get(), &obj("next"));
  expectBinding("rateYes", "", "BtnYes", box);
  expectBinding("rateNo", "", "BtnNo", box);
  for (const char* b : {"rateYes", "rateNo"}) {
    SCOPED_TRACE(b);
    EXPECT_GE(std::min(spriteSize(b).x, spriteSize(b).y), kMinTouch);
    // A smaller z is nearer, so the answers lie before the shade and its collider does not take
    // their taps.
    EXPECT_LT(obj(b).transform().position().z, obj("rateShade").transform().position().z) << "in front of its shade";
  }
  // The shade must cover the full view up to 3.2, including the banner strip that the touch area
  // leaves out.
  const Rect shade = worldBox(component<eng::BoxCollider>("rateShade"));
  EXPECT_TRUE(shade.minX <= -kHalfWidth && shade.maxX >= kHalfWidth && shade.minY <= -kHalfHeight &&
              shade.maxY >= kHalfHeight)
      << "nothing else is tapped while it asks";
  // The shade also has to lie in front of "next", or that button could be tapped past the open
  // question.
  EXPECT_LT(obj("rateShade").transform().position().z, obj("next").transform().position().z);
}

}  // namespace
