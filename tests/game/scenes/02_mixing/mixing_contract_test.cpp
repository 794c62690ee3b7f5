// What the lab's code relies on in its scene file, for every product set:
// the named objects inside each set's subtree, their tags, components and
// links, the tap-button bindings and the resources loaded at run time; and
// where things are, so that the controller's fixed positions land where a
// child sees them. (The wiring check over every build-list scene covers the
// buttons' operations and every sprite, frame and clip the file names.)
#include <gtest/gtest.h>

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
#include "game/scenes/02_mixing/mixing_lab.h"
#include "tests/game/scenes/02_mixing/lab_file.h"

namespace {

namespace fs = std::filesystem;
using eng::GameObject;

// Paths start at the source folder compiled in as CW_SOURCE_DIR, so the file checks do not depend
// on the folder the tests run from.
const fs::path kResources = fs::path(CW_SOURCE_DIR) / "assets" / "Resources";

// One row per product set. The number n ends the names of that set's root objects, and stirring
// names the animation that its bowl must hold and the other three bowls must not.
struct Product {
  int n;
  const char* stirring;
  bool oil;      // a third liquid layer
  bool dropper;  // the third ingredient is the dropper "item3front"
};
constexpr Product kProducts[] = {
    {1, "lipstickmix", false, false},
    {2, "blushonmix", true, false},
    {3, "eyeshadowmix", true, false},
    {4, "nailpolishmix", true, true},
};

class LabContract : public lab_file_test::LabFile {
 protected:
  // Google Test runs this before each test. The base set-up comes first because loadFile() belongs
  // to the fixture it prepares.
  void SetUp() override {
    LabFile::SetUp();
    loadFile();
  }
  // Shorthand for the checks that read a sprite. Where a call below drops the result, as
  // component<eng::BoxCollider>(item) does, the lookup itself is the check.
  eng::SpriteRenderer& sprite(GameObject& o) { return component<eng::SpriteRenderer>(o); }
  float alpha(GameObject& o) { return sprite(o).color.a; }
  // A level that rises: drawn at a size, from the bottom.
  void expectLevel(GameObject& o) {
    // The helper serves many objects, so the trace puts the object's name into a failure message.
    SCOPED_TRACE(o.name());
    auto& s = sprite(o);
    EXPECT_TRUE(s.sliced() || s.tiled());
    // With the pivot at the bottom, a level drawn 0.4 high reaches from its position to 0.4 above
    // it. A centred pivot would push 0.2 of that below the bottom of the vessel.
    EXPECT_FLOAT_EQ(s.pivot.y, 0.0f) << "a taller drawn height must raise the top only";
  }
  // Looks inside root only, because the four product sets repeat these names; a "p1" in another
  // set must not satisfy the check.
  void expectParticles(GameObject& root, std::initializer_list<const char*> names) {
    for (const char* p : names) component<eng::ParticleSystem>(in(root, p));
  }
  // The controller sits on the same object that the tap buttons must target, checked in
  // ButtonsHintsAndTheMachine.
  MixingLab& lab() { return component<MixingLab>(obj("s1_Lipstick")); }
};

TEST_F(LabContract, TheControllerIsLinkedToEachProductsGroupsRacksAndMolds) {
  MixingLab& c = lab();
  for (int n = 1; n <= 4; ++n) {
    const std::string k = std::to_string(n);
    // The controller's fields are named like the objects they link to, so one string serves as the
    // field to read and the name to expect. For n = 2 these are "items_selection2",
    // "items2_particles" and "bowl2".
    for (const std::string& field : {"items_selection" + k, "items" + k + "_particles", "bowl" + k}) {
      GameObject* linked = objectField(c, field);
      // A missing link has to end the test here, since the next line dereferences it.
      ASSERT_NE(linked, nullptr) << field;
      EXPECT_EQ(linked->name(), field);
    }
  }
  EXPECT_EQ(c.rack1->name(), "rack1");
  EXPECT_EQ(c.rack2->name(), "rack2");
  EXPECT_EQ(c.actualMold1->name(), "actualMold1");
  EXPECT_EQ(c.actualMold2->name(), "actualMold2");
  // Compared by address, so another object that happens to be called "Popup" would not pass.
  EXPECT_EQ(c.rack1->parent(), &obj("Popup"));
  EXPECT_EQ(c.rack2->parent(), &obj("Popup"));
  // Lipstick's first ingredient swaps two pictures of its container.
  GameObject& jug = in(*c.items_selection1, "item1");
  // Both links are dereferenced below, so the test stops if either is unset. They must be children
  // of lipstick's own "item1", not of the "item1" in another set.
  ASSERT_TRUE(c.obj1 && c.item1);
  EXPECT_EQ(c.obj1->parent(), &jug);
  EXPECT_EQ(c.item1->parent(), &jug);
  EXPECT_FALSE(c.obj1->activeSelf()) << "the pouring picture shows only while it pours";
  EXPECT_TRUE(c.item1->activeSelf());

  auto& cam = component<eng::Camera>(obj("Main Camera"));
  EXPECT_FLOAT_EQ(cam.orthographicSize, 3.2f);
  // The bowl zone tested in mixing_drag_test.cpp, x from -5.67 to -3.25, lies around this camera
  // position. The machine is viewed from x = 4.8, where the mold tests put the camera.
  EXPECT_EQ(obj("Main Camera").transform().position(), glm::vec3(-4.8f, 0, -10)) << "starts on the left half";
}

TEST_F(LabContract, TheSoundManagerHoldsEveryClipTheLabPlays) {
  auto& sm = component<SoundManager>(obj("SoundManager"));
  const fs::path audio = fs::path(CW_SOURCE_DIR) / "assets" / "audio";
  // The list holds pointers to the manager's own strings. A clip is stored without folder or
  // extension, and the file name is made from it by adding ".ogg".
  for (const std::string* clip : {&sm.whistle, &sm.mixSound, &sm.onConveyorSound, &sm.bowlingSound, &sm.drippingSound,
                                  &sm.sparkSound, &sm.saltSound, &sm.beltSound}) {
    // Checked apart from the file, because an empty name would only be reported as a missing
    // ".ogg".
    EXPECT_FALSE(clip->empty());
    EXPECT_TRUE(fs::exists(audio / (*clip + ".ogg"))) << *clip;
  }
  EXPECT_FALSE(sm.arrayOfCheerUps.empty());
  EXPECT_FALSE(sm.arrayRandomSounds.empty());
  EXPECT_FALSE(component<eng::AudioSource>(obj("endtask")).clip.empty()) << "the end plays its own sound";
}

// The set roots have unique names and are found with obj(). What lies inside them shares its names
// with the other sets, so it has to be looked up with in() from the right root.
TEST_F(LabContract, EveryProductSetHoldsItsOwnObjectsUnderTheSharedNames) {
  for (const Product& p : kProducts) {
    SCOPED_TRACE("product " + std::to_string(p.n));
    const std::string n = std::to_string(p.n);
    GameObject& items = obj("items_selection" + n);
    GameObject& particles = obj("items" + n + "_particles");
    GameObject& bowl = obj("bowl" + n);
    for (int k = 1; k <= 3; ++k) {
      GameObject& item = in(items, "item" + std::to_string(k));
      EXPECT_EQ(item.transform().localScale().x, 0.0f) << item.name() << " scales in";
      // The drag test's sticker case shows what a third child would do: it keeps order 3 while the
      // two recorded children go to 56, so it would not follow its container.
      EXPECT_LE(item.childCount(), 2u) << "the drag records two child orders";
      // Nail polish's third container is not dragged itself, so the tag, collider and sprite
      // checks do not apply to it. Its scale and child count were still checked above, and its
      // draggable child "item3front" is checked after the loop.
      if (k == 3 && p.dropper) continue;
      EXPECT_TRUE(item.compareTag("items")) << item.name();
      component<eng::BoxCollider>(item);
      sprite(item);
    }
    expectParticles(particles, {"p1", "p2", "p3", "par1", "par2", "par3", "hit1", "hit2", "hit3"});
    expectLevel(in(bowl, "cheminbowl"));
    expectLevel(in(bowl, "greeninbowl"));
    if (p.oil) expectLevel(in(bowl, "oilinbowl"));
    // findIn() is used instead of in() because a set without oil may lack "oilinbowl". Where the
    // layer exists it must start at height 0 like the others.
    for (const char* level : {"cheminbowl", "greeninbowl", "oilinbowl"})
      if (GameObject* l = findIn(bowl, level)) {
        EXPECT_FLOAT_EQ(sprite(*l).size.y, 0.0f) << level << " starts empty";
      }
    EXPECT_FLOAT_EQ(alpha(in(bowl, "finalmixture")), 0.0f) << "the cross-fade counts its 34 steps from 0";
    GameObject& stir = in(bowl, p.stirring);
    EXPECT_FLOAT_EQ(alpha(stir), 0.0f);
    auto& anim = component<eng::Animator>(stir);
    EXPECT_FALSE(anim.enabled()) << "it turns only while stirring";
    // The animator's clip name must match one of its own clips. The assertion guards the next
    // line, which dereferences the result; a clip of one frame would show no movement.
    ASSERT_NE(anim.findClip(anim.clip), nullptr);
    EXPECT_GT(anim.findClip(anim.clip)->frames.size(), 1u);
    for (const Product& other : kProducts)
      if (other.n != p.n) {
        EXPECT_EQ(findIn(bowl, other.stirring), nullptr) << other.stirring;
      }
  }
  // What only one product has, in its own set.
  in(in(obj("items_selection1"), "item3"), "butter");
  in(obj("bowl1"), "bowl");
  EXPECT_GE(in(obj("items_selection2"), "item1").childCount(), 1u) << "blush-on's first cap moves away";
  GameObject& shadow = in(obj("items_selection3"), "item2");
  // The exact count and order matter because the drag code reaches these children by index: child
  // 0 is the level in front, and child 1 is the lid that flies off in the drag test.
  ASSERT_EQ(shadow.childCount(), 2u);
  EXPECT_EQ(shadow.child(0).name(), "item2front");
  expectLevel(shadow.child(0));
  GameObject& polish = obj("items_selection4");
  // in() also finds deeper descendants, as the next line does from the set's root, so the parent
  // is checked to pin the level directly under "item1".
  EXPECT_EQ(in(in(polish, "item1"), "item1front").parent()->name(), "item1");
  expectLevel(in(polish, "item1front"));
  expectLevel(in(polish, "item2front"));
  GameObject& dropper = in(in(polish, "item3"), "item3front");
  EXPECT_FALSE(dropper.compareTag("items")) << "the dropper is told apart by its name only";
  component<eng::BoxCollider>(dropper);
  ASSERT_GE(dropper.childCount(), 1u);
  expectLevel(dropper.child(0));
  EXPECT_FLOAT_EQ(alpha(in(polish, "pointer_dropper")), 0.0f);
}

TEST_F(LabContract, ButtonsHintsAndTheMachine) {
  // One row per button. The four valves share the operation "tapValve", and only the number tells
  // the controller which one was tapped.
  struct Binding {
    const char* name;
    const char* operation;
    int number;
  };
  for (const Binding& b :
       {Binding{"Start", "tapStart", 0}, Binding{"valve1", "tapValve", 1}, Binding{"valve2", "tapValve", 2},
        Binding{"valve3", "tapValve", 3}, Binding{"valve4", "tapValve", 4}, Binding{"next", "next", 0}}) {
    SCOPED_TRACE(b.name);
    auto& tap = component<TapButton>(obj(b.name));
    EXPECT_EQ(tap.TouchUp, b.operation);
    EXPECT_EQ(tap.ObjectNumber, b.number);
    EXPECT_EQ(tap.targetObject.get(), &obj("s1_Lipstick"));
  }
  EXPECT_EQ(obj("next").transform().localScale().x, 0.0f) << "\"next\" scales in at the end";
  EXPECT_FALSE(component<LeftArrowEffect>(obj("next")).enabled());
  for (const char* hint : {"pointer", "pointer1", "pointer_1", "pointer_2", "pointer_3", "pointer_4", "pointer_5"})
    EXPECT_FLOAT_EQ(alpha(obj(hint)), 0.0f) << hint << " starts hidden";
  for (const char* p : {"MixingPar", "PipePar", "task", "fire", "mixPar", "flare", "endtask"})
    component<eng::ParticleSystem>(obj(p));
  GameObject& mix = obj("Lipstick mix");
  expectLevel(mix);
  // A height of 0.79 or more at the start would leave the tank nothing to fill.
  EXPECT_LT(sprite(mix).size.y, 0.79f) << "the tank fills from below its limit";
  sprite(obj("needle1"));
  sprite(obj("needle2"));
  for (const char* lines : {"Lines", "Lines2"}) EXPECT_FALSE(component<eng::Animator>(obj(lines)).enabled()) << lines;
  EXPECT_GT(obj("gears").childCount(), 0u);
  EXPECT_GT(obj("gears2").childCount(), 0u);
}

TEST_F(LabContract, TheRepairGameAndTheMoldsAreThereForEveryProduct) {
  for (int k = 1; k <= 4; ++k) {
    // One number ties a repair step together: for 1 these are "crack1", its arrow "arrw1", the
    // loose "part1" and the outline "part1a" that the part must fit.
    const std::string n = std::to_string(k);
    SCOPED_TRACE(n);
    GameObject& crack = obj("crack" + n);
    EXPECT_EQ(crack.parent(), &obj("minigame"));
    component<DropTarget>(crack);
    component<eng::Rigidbody>(crack);
    EXPECT_TRUE(component<eng::BoxCollider>(crack).isTrigger);
    ASSERT_GE(crack.childCount(), 1u);
    sprite(crack.child(0));
    EXPECT_FLOAT_EQ(alpha(obj("arrw" + n)), 0.0f);
    GameObject& part = obj("part" + n);
    EXPECT_TRUE(part.compareTag("parts"));
    component<eng::BoxCollider>(part);
    EXPECT_EQ(part.transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(alpha(obj("part" + n + "a")), 0.0f);
  }
  // Both groups must start empty because finished pieces are moved into them. After one fit the
  // drag test expects exactly one child in "parts", so a leftover child would spoil the count.
  EXPECT_EQ(obj("cracks").childCount(), 0u);
  EXPECT_EQ(obj("parts").childCount(), 0u);
  GameObject& welder = obj("weldmachine");
  ASSERT_GE(welder.childCount(), 1u);
  EXPECT_LE(welder.childCount(), 2u);
  EXPECT_FLOAT_EQ(alpha(welder.child(0)), 0.0f) << "its flame shows while it is held";
  GameObject& flame = in(welder, "Flame");
  // The flame must be an object below the welder; a lookup that returned the welder itself would
  // pass the collider check for the wrong object.
  EXPECT_NE(&flame, &welder);
  component<eng::BoxCollider>(flame);

  GameObject& belt = obj("beltCol");
  EXPECT_FALSE(component<DropTarget>(belt).enabled()) << "the belt takes molds only during the choice";
  component<eng::Rigidbody>(belt);
  EXPECT_TRUE(component<eng::BoxCollider>(belt).isTrigger);
  EXPECT_EQ(obj("moldCount").childCount(), 0u);
  for (const char* rack : {"rack1", "rack2"}) {
    for (int i = 1; i <= 9; ++i) {
      // The names "mold1" to "mold9" occur in both racks, so the search starts from the rack.
      GameObject& mold = in(obj(rack), "mold" + std::to_string(i));
      SCOPED_TRACE(std::string(rack) + "/" + mold.name());
      EXPECT_TRUE(mold.compareTag("molds"));
      EXPECT_EQ(sprite(mold).spriteName(), mold.name()) << "the belt reads the number from the sprite's name";
      component<eng::BoxCollider>(mold);
    }
  }
  // The two molds show filling differently. The mixture in "actualMold1" fades in from alpha 0,
  // while the bottle in "actualMold2", used for nail polish, has a level that rises from height 0.
  EXPECT_FLOAT_EQ(alpha(in(obj("actualMold1"), "moldMix1")), 0.0f);
  GameObject& bottleMix = in(obj("actualMold2"), "moldMix2");
  expectLevel(bottleMix);
  EXPECT_FLOAT_EQ(sprite(bottleMix).size.y, 0.0f);
}

// These paths are put together while the game runs, so the scene file does not name them. Mold 7,
// for example, needs six files, one from each family, with "7.svg" added to the family's path.
TEST_F(LabContract, EveryResourceTheCodeLoadsByNumberExists) {
  for (int p = 1; p <= 4; ++p)
    EXPECT_TRUE(fs::exists(kResources / ("backgrounds/bg" + std::to_string(p) + ".svg"))) << p;
  for (int n = 1; n <= 9; ++n)
    for (const char* family :
         {"s1_Lipstick/Lipstick Mixing/mold", "s1_Lipstick/Lipstick Mixing/fill", "s1_Lipstick/Lipstick Mixing/color",
          "s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold", "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/fill",
          "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/color"})
      EXPECT_TRUE(fs::exists(kResources / (family + std::to_string(n) + ".svg"))) << family << n;
}

}  // namespace
