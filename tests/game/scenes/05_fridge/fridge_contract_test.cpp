// What the fridge's code relies on in its scene file (the controller's links,
// the named objects with their tags, components and bindings, the resources
// it loads at run time) and how a child meets the layout: the places the
// controller moves things to, sizes to hit, the banner strip, and slots that
// only the mold can reach. (The wiring check over every build-list scene
// covers the buttons' operations and every sprite, frame and clip named.)
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/scenes/05_fridge/fridge_shelf.h"
#include "tests/game/scenes/04_packing/line_file.h"

namespace {

namespace fs = std::filesystem;
using eng::GameObject;
using line_file_test::Box;
using line_file_test::kBannerBottom;
using line_file_test::kFingertip;
using line_file_test::kView;

const fs::path kAssets = fs::path(CW_SOURCE_DIR) / "assets";
constexpr glm::vec2 kOffered = {-0.09f, -1.9f};  // where the controller stops the mold
constexpr glm::vec2 kRolledUp = {1, 0.3f};       // the lid's scale while it is open
constexpr float kPopped = 0.6f;                  // a slot mold's scale once it is in

// Loads the fridge's scene file anew for each test, so a test may move objects about without
// affecting the next.
class FridgeContract : public line_file_test::LineFile {
 protected:
  // The base set-up runs first, and the file is loaded on top of it.
  void SetUp() override {
    LineFile::SetUp();
    load("5_fridge.json");
  }
  // Builds the numbered names used in the scene, so n("col", 2) gives "col2".
  std::string n(const char* name, int k) { return name + std::to_string(k); }
  // The button on NAME sends OPERATION without a number to the controller.
  void expectBinding(const std::string& name, const std::string& operation) {
    SCOPED_TRACE(name);
    auto& b = component<TapButton>(name);
    EXPECT_EQ(b.TouchUp, operation);
    EXPECT_EQ(b.ObjectNumber, 0);
    // A fatal check, since the next line follows the link and would fail on an empty one.
    ASSERT_TRUE(b.targetObject);
    EXPECT_NE(b.targetObject->getComponent<FridgeShelf>(), nullptr) << "the target lacks s4_Fridge";
  }
};

// The first pair of links is checked by name and content. For the second pair it is enough that
// the links are set and lead to other objects than the first.
TEST_F(FridgeContract, TheControllerIsLinkedToTheMoldAndTheSlotMolds) {
  auto& c = component<FridgeShelf>("s4_Fridge");
  ASSERT_TRUE(c.actualMold1 && c.actualMold2 && c.molds1 && c.molds2);
  EXPECT_EQ(c.actualMold1->name(), "actualMold");
  EXPECT_EQ(c.molds1->name(), "molds1");
  EXPECT_NE(c.actualMold2.get(), c.actualMold1.get());
  EXPECT_NE(c.molds2.get(), c.molds1.get());

  GameObject& mold = *c.actualMold1;
  EXPECT_TRUE(mold.compareTag("actualmold")) << "the drag and the slots act on the tag only";
  component<eng::BoxCollider>(mold);
  EXPECT_EQ(component<eng::SpriteRenderer>(mold).sortingOrder, 11) << "a put-back sets 11; the file agrees";
  // Fatal because the loop below goes through children 0 and 1 by index.
  ASSERT_EQ(mold.childCount(), 2u);
  EXPECT_EQ(mold.child(0).name(), "moldMix") << "the slot hides and the next offer shows the first child";
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(mold.child(i).name());
    EXPECT_LT(mold.child(i).transform().localPosition().z, 0.0f) << "above the mold when orders are equal";
  }
  // The 0.7 is a margin beyond the view's left edge, so that the waiting mold's body is out of
  // sight and not just its centre.
  EXPECT_LT(mold.transform().position().x, kView.lo.x - 0.7f) << "the mold waits off the belt's left end";
  // The waiting height equals the offered height, so the mold's way along the belt is level.
  EXPECT_FLOAT_EQ(mold.transform().position().y, kOffered.y);

  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    // Looked up inside the linked container and not in the whole scene, so a mold of the same name
    // elsewhere cannot satisfy the check.
    GameObject& slotMold = in(*c.molds1, n("mold", k));
    component<eng::SpriteRenderer>(slotMold);
    EXPECT_EQ(slotMold.getComponent<eng::BoxCollider>(), nullptr) << "a slot mold must not enter its slot";
    component<eng::SpriteRenderer>(in(slotMold, n("moldMix", k)));
  }
}

// Checks the state the file must start in: slots off, later hints invisible, "next" at scale 0 and
// the line stopped. The controller switches these on as play goes on, so one already on in the
// file would show or react too early.
TEST_F(FridgeContract, SlotsLidHintsEffectsAndSounds) {
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    GameObject& col = obj(n("col", k));
    auto& box = component<eng::BoxCollider>(col);
    EXPECT_TRUE(box.isTrigger);
    EXPECT_FALSE(box.enabled()) << "the controller enables the slot of each mold in turn";
    component<eng::Rigidbody>(col);
    component<DropTarget>(col);
    EXPECT_FLOAT_EQ(alpha(n("pointer_", k)), 0.0f);
  }
  EXPECT_FALSE(has("col4")) << "there is no slot for a fourth count";
  expectBinding("lid", "tapLid");
  expectBinding("next", "next");
  EXPECT_EQ(obj("next").transform().localScale().x, 0.0f) << "next scales in";
  EXPECT_FALSE(component<LeftArrowEffect>("next").enabled()) << "its arrow starts once it is in";

  EXPECT_FLOAT_EQ(alpha("pointer1"), 1.0f);
  EXPECT_FLOAT_EQ(alpha("pointer2"), 0.0f);
  EXPECT_LT(alpha("Ice"), 1.0f) << "the freezing raises it to 1";
  // The returned components are not used; the calls are there for the lookup itself.
  for (const char* p : {"task", "snow", "endtask"}) component<eng::ParticleSystem>(p);
  EXPECT_FALSE(component<eng::AudioSource>("endtask").clip.empty());
  component<eng::AnimationClip>("Lines");
  EXPECT_FALSE(component<eng::Animator>("Lines").enabled()) << "the line runs while a mold comes";
  ASSERT_GT(obj("gears").childCount(), 0u);
  obj("fridge");

  auto& sm = component<SoundManager>("SoundManager");
  // The clip names are texts in the scene file. Each must match an .ogg file of that name under
  // assets/audio.
  for (const std::string* clip : {&sm.beltSound, &sm.otherSound}) {
    EXPECT_TRUE(fs::exists(kAssets / "audio" / (*clip + ".ogg"))) << "\"" << *clip << "\"";
  }
  EXPECT_FALSE(sm.arrayOfCheerUps.empty());
  EXPECT_FALSE(sm.arrayRandomSounds.empty());
}

// The paths are put together from the mold's number at run time, so nine molds with a mold and a
// fill picture each make 18 files that must exist.
TEST_F(FridgeContract, EveryMoldAndFillTheControllerLoadsExists) {
  for (int m = 1; m <= 9; ++m)
    for (const char* path : {"s1_Lipstick/Lipstick Mixing/mold", "s1_Lipstick/Lipstick Mixing/fill"})
      EXPECT_TRUE(fs::exists(kAssets / "Resources" / (path + std::to_string(m) + ".svg"))) << path << m;
}

TEST_F(FridgeContract, TheMoldTheLidAndNextAreEasyToHitAndBelowTheBanner) {
  struct Target {
    const char* name;
    glm::vec2 at;     // world position at its moment (NaN x: where the file has it)
    glm::vec2 scale;  // of the object at that moment
  };
  // The lid appears twice because it is tapped both closed and rolled up. Rolled up it keeps 0.3
  // of its height, so its full collider must be at least 1 / 0.3, about 3.3 fingertips, high to
  // pass both rows.
  const Target targets[] = {
      {"actualMold", kOffered, {1, 1}},
      {"lid", {NAN, 0}, {1, 1}},
      {"lid", {NAN, 0}, kRolledUp},
      {"next", {NAN, 0}, {1, 1}},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(std::string(t.name) + " at scale y " + std::to_string(t.scale.y));
    GameObject& o = obj(t.name);
    // NaN marks a target that stays where the file has it. The mold must be moved first, because
    // in the file it waits outside the view.
    if (!std::isnan(t.at.x)) o.transform().setPosition({t.at, 0});
    const Box b = collider(o, t.scale);
    // The smaller side decides, since a long but thin collider would still be hard to hit. The
    // 1e-4 allows for float rounding.
    EXPECT_GE(std::min(b.size().x, b.size().y), kFingertip - 1e-4f);
    EXPECT_LE(b.centre().y, kBannerBottom) << "pressed under the banner";
    // A box with the centre as both corners is a single point, so this asks just for the
    // collider's centre to be in view; its edges may reach outside.
    EXPECT_TRUE((Box{b.centre(), b.centre()}.inside(kView)));
    const Box a = art(o, t.scale);
    EXPECT_GE(b.size().x + 1e-4f, a.size().x) << "narrower than its art";
    EXPECT_GE(b.size().y + 1e-4f, a.size().y) << "lower than its art";
  }
}

// Compares boxes instead of playing the scene. A slot must stay clear of the open lid, the waiting
// mold and the other slots, yet be at least as large as the tray drawn for it.
TEST_F(FridgeContract, EachSlotTakesOnlyTheDraggedMoldAndShowsItWhereItWasDropped) {
  GameObject& lid = obj("lid");
  const Box rolled = collider(lid, kRolledUp);
  // Moved to where the controller offers it before its collider is measured; at its place in the
  // file the overlap check would prove nothing.
  obj("actualMold").transform().setPosition({kOffered, 0});
  const Box offered = collider(obj("actualMold"));
  const Box frost = art(obj("Ice"));
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const Box slot = collider(obj(n("col", k)));
    // A lid touching a live slot would be the first to enter it and take its cheer.
    EXPECT_FALSE(slot.overlaps(rolled)) << "the open lid's collider reaches into the slot";
    EXPECT_FALSE(slot.overlaps(offered)) << "the mold would fall in without being dragged";
    EXPECT_LE(slot.hi.y, kBannerBottom);
    EXPECT_TRUE(slot.inside(kView));
    const Box tray = art(obj(n("slot", k)));
    EXPECT_GE(slot.size().x + 1e-4f, tray.size().x) << "smaller than the slot the child aims at";
    EXPECT_GE(slot.size().y + 1e-4f, tray.size().y);
    // Starting at k + 1 compares each pair once: 1 with 2, 1 with 3, and 2 with 3.
    for (int other = k + 1; other <= 3; ++other)
      EXPECT_FALSE(slot.overlaps(collider(obj(n("col", other))))) << "slots " << k << " and " << other;

    GameObject& slotMold = obj(n("mold", k));
    // Measured at the scale the mold has after popping in, 0.6, and not at the scale stored in the
    // file.
    const Box shown = art(slotMold, glm::vec2(kPopped));
    EXPECT_LT(glm::distance(shown.centre(), slot.centre()), 0.1f) << "the mold pops in where it was dropped";
    EXPECT_TRUE(shown.inside(frost)) << "the ice lies over every mold";
    // Compares the horizontal distance alone; how high the hint sits is not checked.
    EXPECT_LT(std::abs(obj(n("pointer_", k)).transform().position().x - slot.centre().x), 0.3f)
        << "the hint points at its own slot";
  }
}

}  // namespace
