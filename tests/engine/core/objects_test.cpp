/*
 * Checks how the engine's objects are looked up, referred to and placed in a hierarchy. Each test
 * builds its own engine, so names and slots from one test do not reach the next. Lookups by name
 * and tag answer with active objects, handles keep answering for an object until the frame that
 * removes it, and transforms turn local values into world values through the parent's scale,
 * rotation and position, in that order.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/engine.h"

namespace {

void expectNear(const glm::vec3& got, const glm::vec3& want) {
  // The tolerance is absolute and applies to each component, so angles of 0 and 360 count as
  // different here.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(got, want, 1e-4f)))
      << "got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x << ", " << want.y << ", " << want.z
      << ")";
}

TEST(Find, SkipsInactiveObjectsAndFindsTheNextOfTheSameName) {
  eng::Engine e;
  auto& a = e.createObject("twin");
  auto& b = e.createObject("twin");
  EXPECT_EQ(e.find("twin"), &a);
  a.setActive(false);
  EXPECT_EQ(e.find("twin"), &b);
  auto& parent = e.createObject("box");
  auto& child = e.createObject("lid", &parent);
  // The child's own flag is untouched; the parent's alone hides it from the lookup and brings it
  // back.
  parent.setActive(false);
  EXPECT_EQ(e.find("lid"), nullptr) << "inactive in the hierarchy";
  parent.setActive(true);
  EXPECT_EQ(e.find("lid"), &child);
  child.setName("cap");
  EXPECT_EQ(e.find("lid"), nullptr);
  EXPECT_EQ(e.find("cap"), &child);
}

TEST(Find, ByTagInCreationOrder) {
  eng::Engine e;
  auto& a = e.createObject("a");
  auto& b = e.createObject("b");
  a.setTag("molds");
  b.setTag("molds");
  EXPECT_EQ(e.findAllWithTag("molds"), (std::vector<eng::GameObject*>{&a, &b}));
  b.setActive(false);
  EXPECT_EQ(e.findAllWithTag("molds"), (std::vector<eng::GameObject*>{&a}));
}

TEST(Handles, DeadAfterDestructionAndNotReusedBySlotRecycling) {
  eng::Engine e;
  auto& a = e.createObject("a");
  eng::ObjectRef ref = a.ref();
  EXPECT_EQ(ref.get(), &a);
  e.destroy(a);
  EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
  e.frame(1.0 / 60);
  EXPECT_FALSE(ref);
  auto& b = e.createObject("b");  // takes the freed slot
  // Proves the slot really was reused; without it the next check could pass merely because the
  // index differs.
  EXPECT_EQ(b.id().index, ref.id().index);
  EXPECT_FALSE(ref) << "the old handle must not see the new occupant";
  EXPECT_THROW(ref->name(), eng::MissingObject);
}

TEST(Handles, MissingFindNamesTheObjectWhenDereferenced) {
  eng::Engine e;
  eng::ObjectRef r = eng::find("Popup");
  EXPECT_FALSE(r);
  try {
    r->setActive(true);
    FAIL() << "expected MissingObject";
  } catch (const eng::MissingObject& ex) {
    // The message carries the name that was searched for, so the failed lookup can be traced from
    // the later dereference.
    EXPECT_STREQ(ex.what(), "missing object \"Popup\"");
  }
}

TEST(Transform, WorldFollowsParentsAndEulerAnglesStayUnreduced) {
  eng::Engine e;
  auto& p = e.createObject("p");
  auto& c = e.createObject("c", &p);
  p.transform().setLocalPosition({1, 2, 0});
  p.transform().setLocalScale({2, 2, 1});
  c.transform().setLocalPosition({1, 0, 0});
  expectNear(c.transform().position(), {3, 2, 0});
  p.transform().setLocalEulerAngles({0, 0, 90});
  // The offset (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and added to (1, 2).
  expectNear(c.transform().position(), {1, 4, 0});
  c.transform().setPosition({0, 0, 0});
  expectNear(c.transform().position(), {0, 0, 0});
  auto& root = e.createObject("r");
  root.transform().setLocalEulerAngles({0, 0, -360});
  // A full turn looks like none, but the number must survive: angles rebuilt from a rotation would
  // come back as 0.
  expectNear(root.transform().eulerAngles(), {0, 0, -360});
  root.transform().setEulerAngles({0, 0, 720});
  expectNear(root.transform().localEulerAngles(), {0, 0, 720});
}

TEST(Transform, SetParentKeepsWorldPlacementAndAppendsLast) {
  eng::Engine e;
  auto& p = e.createObject("p");
  auto& first = e.createObject("first", &p);
  p.transform().setLocalPosition({5, 1, 0});
  p.transform().setLocalEulerAngles({0, 0, 90});
  p.transform().setLocalScale({2, 2, 2});
  auto& obj = e.createObject("obj");
  obj.transform().setLocalPosition({1, 1, 0});
  obj.transform().setLocalEulerAngles({0, 0, 30});
  obj.setParent(&p);
  EXPECT_EQ(p.children(), (std::vector<eng::GameObject*>{&first, &obj}));
  expectNear(obj.transform().position(), {1, 1, 0});
  expectNear(obj.transform().eulerAngles(), {0, 0, 30});
  // Under a parent scaled by 2, a world scale of 1 means the local scale became 0.5.
  expectNear(obj.transform().lossyScale(), {1, 1, 1});
  obj.setParent(nullptr);
  expectNear(obj.transform().localPosition(), {1, 1, 0});
  expectNear(obj.transform().localEulerAngles(), {0, 0, 30});
  // Without keeping world placement the local values stay.
  obj.setParent(&p, false);
  expectNear(obj.transform().localPosition(), {1, 1, 0});
  // (1, 1) doubles to (2, 2), turns to (-2, 2) and lands on (3, 3) from the parent's (5, 1).
  expectNear(obj.transform().position(), {3, 3, 0});
}

TEST(Transform, ChildLookupByIndexAndPath) {
  eng::Engine e;
  auto& p = e.createObject("p");
  auto& a = e.createObject("a", &p);
  auto& b = e.createObject("b", &a);
  EXPECT_EQ(&p.child(0), &a);
  EXPECT_THROW(p.child(1), eng::MissingObject);
  EXPECT_EQ(p.findChild("a/b"), &b);
  EXPECT_EQ(p.findChild("a/x"), nullptr);
}

}  // namespace
