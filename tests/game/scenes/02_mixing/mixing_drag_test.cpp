/*
 * Drags containers and pipe parts with the simulated pointer and checks where they may be dropped
 * and what a release puts back. A test begins a product, waits until the object carries its drag
 * component and runs a frame so that the component can record its starting state. It then presses,
 * moves and releases, comparing position, sorting order, hint alpha and collider state at each
 * stage. Losing the drag component is the sign that an object has arrived.
 */
#include "game/scenes/02_mixing/mixing_drag.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/scene_helpers.h"
#include "tests/game/scenes/02_mixing/lab_scene.h"

namespace {

using lab_test::LabScene;

// Neither lookup is checked before use, so the name must belong to a present object that has a
// particle system.
bool playing(const std::string& name) {
  return eng::findObject(name)->getComponent<eng::ParticleSystem>()->isPlaying();
}

// Keeps the order of the children, so entry i of an expected list belongs to child(i).
std::vector<int> childOrders(eng::GameObject& o) {
  std::vector<int> out;
  for (auto* c : o.children()) out.push_back(game::spriteOf(*c).sortingOrder);
  return out;
}

TEST_F(LabScene, TheBowlZoneIsStrictAndAContainerArrivesWhileTheFingerIsDown) {
  begin(game::kLipstick);
  ASSERT_TRUE(runUntil([&] { return hasDrag("item1"); }, 2));
  frame();  // it starts: home taken
  eng::GameObject& item = obj("item1");
  // Held from the screen centre, whose world point is exactly (0, 0): the
  // container then stands exactly where it was put.
  item.getComponent<eng::BoxCollider>()->size = {14, 14, 0.2f};
  // Read before the loop moves the container, so it equals the home that the component has just
  // recorded and that a release returns to.
  const glm::vec3 home = item.transform().position();
  struct Case {
    glm::vec3 at;
    bool arrives;
  };
  // The zone is -5.67 < x < -3.25 and -0.56 < y < 0.89. The first four rows sit exactly on one
  // edge with the other coordinate inside, so they must miss; the last is 0.01 inside two edges.
  // It has to come last, because arriving removes the drag component.
  const Case cases[] = {
      {{-5.67f, 0.2f, 0}, false}, {{-3.25f, 0.2f, 0}, false}, {{-4.5f, -0.56f, 0}, false},
      {{-4.5f, 0.89f, 0}, false}, {{-5.66f, 0.88f, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.at.x << ", " << c.at.y);
    item.transform().setPosition(c.at);
    press({0, 0});
    frame();  // a drag step without moving
    EXPECT_EQ(hasDrag("item1"), !c.arrives);
    if (!c.arrives) {
      // Exact comparison is possible because the pointer was pressed and never moved, so the drag
      // adds no offset.
      EXPECT_EQ(item.transform().position(), c.at);
      EXPECT_EQ(alpha("pointer"), 1.0f);
      release();
      EXPECT_EQ(item.transform().position(), home);
      EXPECT_EQ(alpha("pointer"), 0.0f);
      EXPECT_TRUE(playing("p1"));
      continue;
    }
    // Arrived under the finger: placed for pouring, and the release that
    // follows puts nothing back.
    EXPECT_EQ(lab().checkItems.get(), &item);
    EXPECT_EQ(item.transform().localPosition(), glm::vec3(2.03f, 1.9f, 0));
    EXPECT_EQ(order("item1"), 20);
    EXPECT_EQ(childOrders(item), (std::vector<int>{21, 21}));
    EXPECT_EQ(loopClip(), "dripping");
    release();
    // The container must stay at its pouring place: a release that still ran would send it home to
    // be poured again.
    EXPECT_EQ(item.transform().localPosition(), glm::vec3(2.03f, 1.9f, 0));
    EXPECT_EQ(order("item1"), 20);
    EXPECT_EQ(alpha("pointer"), 0.0f);
    EXPECT_FALSE(playing("p1"));
  }
}

TEST_F(LabScene, ChildOrdersWhileHeldAndAfterAReleaseAndLidsStayAway) {
  struct Case {
    int product;
    std::string item;
    bool extraChild;  // a third child: beyond what the component records
    std::vector<int> held, released;
    int lid;  // the child that flies off at the first press, -1 none
  };
  // The held and released columns list the children in order. Lipstick's two go from 56 to 6,
  // while the added sticker stays at 3 throughout.
  const Case cases[] = {
      {game::kBlushOn, "item1", false, {61}, {16}, 0},  // no orders recorded for blush-on
      {game::kEyeshadow, "item2", false, {56, 61}, {6, 7}, 1},
      {game::kNailPolish, "item1", false, {61}, {0}, -1},
      {game::kLipstick, "item1", false, {56, 56}, {6, 6}, -1},
      {game::kLipstick, "item1", true, {56, 56, 3}, {6, 6, 3}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("product " + std::to_string(c.product) + " " + c.item);
    // Google Test sets the fixture up once per test, so it is rebuilt by hand to give each row a
    // fresh lab. The lids make this necessary, as they do not come back.
    TearDown();
    SetUp();
    begin(c.product);
    ASSERT_TRUE(runUntil([&] { return hasDrag("item1"); }, 2));
    // Only the first container can be dragged at the start; this call hands the drag on to the
    // second without playing a pour.
    if (c.item == "item2") lab().dragItems();  // as after the first pour
    eng::GameObject& item = obj(c.item);
    // The extra child has to exist before the frame below, in which the component records the
    // child orders.
    if (c.extraChild) {
      eng::GameObject& sticker = engine->createObject("sticker", &item);
      sticker.addComponent<eng::SpriteRenderer>().sortingOrder = 3;
    }
    frame();  // the component starts and records

    // x = 2 is far right of the bowl zone, which ends at -3.25, so the container stays held
    // instead of arriving.
    dragTo(c.item, {2, 0});
    run(0.7);  // the lid's flight
    EXPECT_EQ(order(c.item), 60);
    EXPECT_EQ(childOrders(item), c.held);
    if (c.lid >= 0) {
      EXPECT_EQ(item.child(c.lid).transform().localPosition(), glm::vec3(0, -10, 1));
    }
    release();
    EXPECT_EQ(order(c.item), 5);
    EXPECT_EQ(childOrders(item), c.released);
    // Leaves time for a return flight, to show that the release does not start one.
    run(0.7);
    if (c.lid >= 0) {
      EXPECT_EQ(item.child(c.lid).transform().localPosition(), glm::vec3(0, -10, 1));
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

TEST_F(LabScene, APipePartFitsOnlyStrictlyWithinHalfAUnitOfItsOutline) {
  begin(game::kBlushOn);
  obj("minigame").transform().setLocalPosition({-4.96f, 0, 1});  // the panel in place
  lab().showAllParts();
  ASSERT_TRUE(runUntil([&] { return hasDrag("part4"); }, 2));
  eng::GameObject& part = obj("part1");
  eng::GameObject& outline = obj("part1a");
  // Shrunk so that the growth to full size after a fit can be seen; the check for scale 1 below
  // would otherwise prove nothing.
  outline.transform().setLocalScale({0.5f, 0.5f, 1});
  // Home and target are world positions, so they are read only after the panel has been put in
  // place.
  const glm::vec3 home = part.transform().position();
  const glm::vec3 target = outline.transform().position();
  const glm::vec2 misses[] = {{0.52f, 0}, {0, -0.52f}, {-0.52f, 0.3f}};
  for (glm::vec2 d : misses) {
    SCOPED_TRACE(testing::Message() << "off by " << d.x << ", " << d.y);
    dragTo("part1", {target.x + d.x, target.y + d.y});
    EXPECT_EQ(alpha("part1a"), 0.5f);
    EXPECT_EQ(order("part1"), 60);
    EXPECT_TRUE(part.getComponent<eng::BoxCollider>()->isTrigger);
    release();
    EXPECT_EQ(part.transform().position(), home);
    EXPECT_EQ(alpha("part1a"), 0.0f);
    EXPECT_FALSE(part.getComponent<eng::BoxCollider>()->isTrigger);
    EXPECT_TRUE(hasDrag("part1"));
  }
  dragTo("part1", {target.x + 0.45f, target.y - 0.45f});
  EXPECT_FALSE(hasDrag("part1"));
  // The fit is complete during the drag, before the finger lifts: the outline becomes the visible
  // part and the dragged one turns invisible.
  EXPECT_EQ(outline.parent(), &obj("parts"));
  EXPECT_EQ(alpha("part1a"), 1.0f);
  EXPECT_EQ(alpha("part1"), 0.0f);
  release();
  run(0.6);
  EXPECT_EQ(part.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_NEAR(outline.transform().localScale().x, 1.0f, 1e-4f);
  // Moving the outline under "parts" must not shift it in the world.
  EXPECT_EQ(outline.transform().position(), target);
  EXPECT_EQ(obj("parts").childCount(), 1u);
  EXPECT_FALSE(lab().pipeParts);
}

}  // namespace
