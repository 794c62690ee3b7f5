#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace {

using eng::BoxCollider;
using eng::GameObject;
using eng::Ray;
using eng::RaycastHit;

class Raycasts : public ::testing::Test {
 protected:
  BoxCollider& box(const std::string& name, glm::vec3 at, glm::vec3 size = {1, 1, 0.2f}) {
    auto& o = engine.createObject(name);
    o.transform().setPosition(at);
    auto& c = o.addComponent<BoxCollider>();
    c.size = size;
    return c;
  }
  // The camera's ray through world point (x, y), from z = -10 along +z.
  static Ray through(float x, float y) { return {{x, y, -10}, {0, 0, 1}}; }
  std::string hitName(const Ray& r, float maxDistance = eng::kInfiniteDistance) {
    RaycastHit h;
    return world.raycast(r, h, maxDistance) ? h.collider->gameObject().name() : "-";
  }

  eng::Engine engine;
  eng::PhysicsWorld world{engine};
};

TEST_F(Raycasts, NearestSurfaceAlongTheRayWins) {
  box("Back", {0, 0, 2});
  box("Front", {0, 0, -1});
  box("Aside", {3, 0, -5});
  RaycastHit h;
  ASSERT_TRUE(world.raycast(through(0.2f, -0.3f), h));
  EXPECT_EQ(h.collider->gameObject().name(), "Front");
  EXPECT_FLOAT_EQ(h.distance, 8.9f);  // front face at z = -1.1
  EXPECT_FLOAT_EQ(h.point.z, -1.1f);
  EXPECT_EQ(hitName(through(0.6f, 0)), "-");
  EXPECT_EQ(hitName(through(0.2f, 0), 8.0f), "-");  // limited short of every box
}

TEST_F(Raycasts, ANearerColliderOccludesAButton) {
  // The tap button's test: its own collider is hit, and a scene ray cast
  // limited to just before that hit must find nothing.
  BoxCollider& button = box("Button", {0, 0, 0});
  BoxCollider& cover = box("Cover", {0.4f, 0, -1});
  auto occluded = [&](glm::vec2 at) {
    RaycastHit own, other;
    const Ray r = through(at.x, at.y);
    if (!button.raycast(r, own, 1e8f)) return std::string("missed");
    return world.raycast(r, other, own.distance - 0.01f) ? other.collider->gameObject().name() : std::string("free");
  };
  EXPECT_EQ(occluded({0.0f, 0.0f}), "Cover");
  EXPECT_EQ(occluded({-0.3f, 0.0f}), "free");  // left of the cover
  EXPECT_EQ(occluded({0.7f, 0.0f}), "missed");
  cover.setEnabled(false);
  EXPECT_EQ(occluded({0.0f, 0.0f}), "free");
  cover.setEnabled(true);
  cover.gameObject().setActive(false);
  EXPECT_EQ(occluded({0.0f, 0.0f}), "free");
  // A collider at the same depth does not occlude.
  box("Neighbour", {0.4f, 0, 0});
  EXPECT_EQ(occluded({0.0f, 0.0f}), "free");
}

TEST_F(Raycasts, TiesGoToTheHigherSortKeyThenTheLaterObject) {
  box("First", {0, 0, 0});
  box("Second", {0.2f, 0, 0});
  EXPECT_EQ(hitName(through(0.1f, 0)), "Second");
  box("Raised", {-0.2f, 0, 0}).gameObject().setTag("raised");
  world.setSortKey([](const GameObject& o) { return o.tag() == "raised" ? 5 : 0; });
  EXPECT_EQ(hitName(through(0.1f, 0)), "Raised");
  box("Nearer", {0, 0, -0.5f});
  EXPECT_EQ(hitName(through(0.1f, 0)), "Nearer");
}

TEST_F(Raycasts, RotatedAndScaledBoxesAreHitWhereTheyAre) {
  BoxCollider& c = box("Diamond", {0, 0, 0});
  EXPECT_EQ(hitName(through(0.65f, 0)), "-");
  c.gameObject().transform().setLocalEulerAngles({0, 0, 45});  // reaches x = 0.707
  EXPECT_EQ(hitName(through(0.65f, 0)), "Diamond");
  EXPECT_EQ(hitName(through(0.45f, 0.45f)), "-");  // the corner that was

  auto& parent = engine.createObject("Parent");
  parent.transform().setPosition({4, 1, 0});
  parent.transform().setLocalScale({2, 2, 1});
  BoxCollider& child = box("Child", {0, 0, 0});
  child.center = {0.5f, 0, 0};
  child.gameObject().setParent(&parent, false);
  EXPECT_EQ(hitName(through(5.9f, 1.9f)), "Child");  // centre x 5, half size 1
  EXPECT_EQ(hitName(through(6.1f, 1.0f)), "-");
  // Flattened to nothing: never hit.
  parent.transform().setLocalScale({0, 2, 1});
  EXPECT_EQ(hitName(through(4.0f, 1.0f)), "-");
}

TEST_F(Raycasts, ARayStartingInsideABoxHitsItAtOnce) {
  box("Deep", {0, 0, -10}, {1, 1, 4});
  RaycastHit h;
  ASSERT_TRUE(world.raycast(through(0, 0), h));
  EXPECT_FLOAT_EQ(h.distance, 0.0f);
}

}  // namespace
