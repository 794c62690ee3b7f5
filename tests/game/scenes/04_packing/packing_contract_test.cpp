// What the packing line's code relies on in its scene file (the four kit
// boxes with their own pictures and fronts, the packs, the box's drop target,
// hints, effects and sounds, the closed box it loads at run time) and how a
// child meets the layout: the box and the pack where the controller stops
// them, sizes to hit, the banner strip, and a closed box that hides what is
// in it. (The wiring check over every build-list scene covers the rest.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/animation.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/scenes/04_packing/packing_line.h"
#include "tests/game/scenes/04_packing/line_file.h"

namespace {

namespace fs = std::filesystem;
using eng::GameObject;
using line_file_test::Box;
using line_file_test::kBannerBottom;
using line_file_test::kFingertip;
using line_file_test::kView;

const fs::path kAssets = fs::path(CW_SOURCE_DIR) / "assets";
constexpr const char* kClosedBox = "s2_MoldColors/Kits/Placing in Boxes/closedbox";
constexpr glm::vec3 kBoxPlace = {2.76f, -0.65f, 0};      // where the box comes to rest, in its parent
constexpr glm::vec3 kPackOffered = {-4.28f, -1.37f, 0};  // where a pack stops, in its parent

class PackingContract : public line_file_test::LineFile {
 protected:
  void SetUp() override {
    LineFile::SetUp();
    load("4_packing.json");
  }
  std::string n(const char* name, int k) { return name + std::to_string(k); }
  eng::SpriteRenderer& sprite(GameObject& o) { return component<eng::SpriteRenderer>(o); }
  void expectBinding(GameObject& o, const std::string& operation) {
    SCOPED_TRACE(o.name());
    auto& b = component<TapButton>(o);
    EXPECT_EQ(b.TouchUp, operation);
    EXPECT_EQ(b.ObjectNumber, 0);
    ASSERT_TRUE(b.targetObject);
    EXPECT_NE(b.targetObject->getComponent<PackingLine>(), nullptr) << "the target lacks s3_Packing";
  }
  // A pressed thing at its moment: big enough, covering its picture, in the
  // view and pressed under the banner.
  void expectTouchable(GameObject& o) {
    SCOPED_TRACE(o.name());
    const Box b = collider(o, glm::vec2(1));
    const Box a = art(o, glm::vec2(1));
    EXPECT_GE(std::min(b.size().x, b.size().y), kFingertip - 1e-4f);
    EXPECT_GE(b.size().x + 1e-4f, a.size().x) << "narrower than its art";
    EXPECT_GE(b.size().y + 1e-4f, a.size().y) << "lower than its art";
    EXPECT_TRUE(a.inside(kView)) << "art " << a.lo.x << "," << a.lo.y << " .. " << a.hi.x << "," << a.hi.y;
    EXPECT_LE(b.centre().y, kBannerBottom);
  }
};

TEST_F(PackingContract, EachProductHasItsOwnKitBoxWithPicturesAndAFront) {
  auto& c = component<PackingLine>("s3_Packing");
  const eng::ObjectRef* boxes[4] = {&c.box1, &c.box2, &c.box3, &c.box4};
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE("product " + std::to_string(p));
    ASSERT_TRUE(*boxes[p - 1]);
    GameObject& box = **boxes[p - 1];
    EXPECT_EQ(box.name(), n("box", p)) << "scripts tap the box by this name";
    expectBinding(box, "tapBox");
    component<eng::BoxCollider>(box);
    EXPECT_GT(box.transform().position().x, kView.hi.x + 1.9f) << "the box slides in from off the view";
    const int inside = sprite(box).sortingOrder;
    const int front = sprite(in(box, "boxfront")).sortingOrder;
    for (int k = 1; k <= 3; ++k) {
      GameObject& picture = in(box, n("boxPack", k));
      EXPECT_EQ(picture.parent(), &box);
      EXPECT_FLOAT_EQ(sprite(picture).color.a, 0.0f) << picture.name() << " shows once its pack is in";
      EXPECT_GT(sprite(picture).sortingOrder, inside);
      EXPECT_LT(sprite(picture).sortingOrder, front) << "the front, and later the closed box, covers the pictures";
    }
    for (int other = p + 1; other <= 4; ++other)
      EXPECT_NE(sprite(box).sprite, sprite(**boxes[other - 1]).sprite) << "each product's box looks its own";
  }
}

TEST_F(PackingContract, PacksTargetHintsEffectsAndSounds) {
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    GameObject& pack = obj(n("pack", k));
    sprite(pack);
    component<eng::BoxCollider>(pack);
    EXPECT_FALSE(pack.compareTag("packs")) << "the nail polish box case would take it";
    EXPECT_LT(pack.transform().position().x, kView.lo.x - 0.65f) << "packs wait off the belt's left end";
    EXPECT_EQ(obj(n("child", k)).childCount(), 0u) << "three children here would open the box at once";
    component<eng::ParticleSystem>(n("hit", k));
  }
  GameObject& target = obj("boxCol");
  EXPECT_TRUE(component<eng::BoxCollider>(target).isTrigger);
  component<eng::Rigidbody>(target);
  component<DropTarget>(target);
  obj("kits");
  for (const char* hint : {"pointer_1", "pointer_2"}) EXPECT_FLOAT_EQ(alpha(hint), 0.0f) << hint;

  expectBinding(obj("next"), "next");
  EXPECT_EQ(obj("next").transform().localScale().x, 0.0f) << "next scales in";
  EXPECT_FALSE(component<LeftArrowEffect>("next").enabled());
  for (const char* p : {"task", "endtask"}) component<eng::ParticleSystem>(p);
  EXPECT_FALSE(component<eng::AudioSource>("endtask").clip.empty());
  component<eng::AnimationClip>("Lines");
  EXPECT_FALSE(component<eng::Animator>("Lines").enabled());
  ASSERT_GT(obj("gears").childCount(), 0u);

  auto& sm = component<SoundManager>("SoundManager");
  for (const std::string* clip : {&sm.whistle, &sm.otherSound})
    EXPECT_TRUE(fs::exists(kAssets / "audio" / (*clip + ".ogg"))) << "\"" << *clip << "\"";
  EXPECT_FALSE(sm.arrayOfCheerUps.empty());
}

TEST_F(PackingContract, TheBoxAtRestIsTheDropTargetAndItsClosedPictureHidesItsInside) {
  GameObject& front = obj("boxfront");  // box1's; all four share the layout
  GameObject& box = obj("box1");
  box.transform().setLocalPosition(kBoxPlace);
  const Box target = collider(obj("boxCol"));
  const Box tap = collider(box);
  EXPECT_LT(glm::distance(target.centre(), tap.centre()), 0.1f) << "the target waits where the box stops";
  const Box inside = art(box);
  EXPECT_GE(target.size().x + 1e-4f, tap.size().x) << "smaller than the box the child aims at";
  EXPECT_GE(target.size().y + 1e-4f, tap.size().y);
  expectTouchable(box);

  // The closed box replaces the front on the same object.
  auto& s = sprite(front);
  s.sprite = kClosedBox;
  ASSERT_TRUE(fs::exists(kAssets / "Resources" / (std::string(kClosedBox) + ".svg")));
  const Box closed = art(front);
  for (int k = 1; k <= 3; ++k)
    EXPECT_TRUE(art(in(box, n("boxPack", k))).inside(closed)) << "boxPack" << k << " shows past the closed box";
  EXPECT_TRUE(inside.inside(closed)) << "the box's inside shows past the closed box";
}

TEST_F(PackingContract, AnOfferedPackIsWhollyInViewAndClearOfTheBox) {
  const Box target = collider(obj("boxCol"));
  for (int k = 1; k <= 3; ++k) {
    GameObject& pack = obj(n("pack", k));
    pack.transform().setLocalPosition(kPackOffered);
    expectTouchable(pack);
    EXPECT_FALSE(collider(pack).overlaps(target)) << "a pack must be carried to the box";
  }
  GameObject& next = obj("next");
  expectTouchable(next);
}

}  // namespace
