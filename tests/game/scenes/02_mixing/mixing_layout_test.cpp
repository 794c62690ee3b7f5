// The lab's layout as a child meets it, on the real scene file: the places
// the controller moves things to land inside the camera's view of that
// moment, everything to touch is big enough, at least as large as its art,
// and below the banner strip; the belt never touches a mold that waits.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "tests/game/scenes/02_mixing/lab_file.h"

namespace {

using eng::GameObject;

struct Box {
  glm::vec2 lo, hi;
  glm::vec2 size() const { return hi - lo; }
  glm::vec2 centre() const { return (lo + hi) * 0.5f; }
  bool inside(const Box& o) const { return lo.x >= o.lo.x && lo.y >= o.lo.y && hi.x <= o.hi.x && hi.y <= o.hi.y; }
  bool overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

// The two views of the lab and the strip at the top a banner may cover.
constexpr Box kLeftView = {{-9.6f, -3.2f}, {0.0f, 3.2f}};
constexpr Box kRightView = {{0.0f, -3.2f}, {9.6f, 3.2f}};
constexpr float kBannerBottom = 2.4f;
constexpr float kFingertip = 1.2f;  // the smallest thing a child should have to hit
constexpr Box kBowlZone = {{-5.67f, -0.56f}, {-3.25f, 0.89f}};

class LabLayout : public lab_file_test::LabFile {
 protected:
  void SetUp() override {
    LabFile::SetUp();
    loadFile();
  }
  // The collider's box in the world at `scale` (its file scale when 0 means
  // "scaled in later"); rotation is not used by these objects at rest.
  Box collider(GameObject& o, float scale = -1) {
    auto& box = component<eng::BoxCollider>(o);
    const glm::vec2 s = scale >= 0 ? glm::vec2(scale) : glm::vec2(o.transform().lossyScale());
    const glm::vec2 c = glm::vec2(o.transform().position()) + glm::vec2(box.center) * s;
    const glm::vec2 h = glm::vec2(box.size) * s * 0.5f;
    return {c - h, c + h};
  }
  glm::vec2 art(GameObject& o) { return component<eng::SpriteRenderer>(o).naturalSize(); }
  // Something the child presses: inside the view, under the banner, big
  // enough, and covering its picture.
  void expectTouchable(GameObject& o, const Box& view, float scale = -1) {
    SCOPED_TRACE(o.name());
    const Box b = collider(o, scale);
    EXPECT_TRUE(b.inside(view)) << "collider " << b.lo.x << "," << b.lo.y << " .. " << b.hi.x << "," << b.hi.y;
    EXPECT_LE(b.hi.y, kBannerBottom) << "under the banner strip";
    EXPECT_GE(std::min(b.size().x, b.size().y), kFingertip - 1e-4f);
    const glm::vec2 a = art(o) * (scale >= 0 ? scale : o.transform().lossyScale().x);
    EXPECT_GE(b.size().x + 1e-4f, a.x) << "narrower than its art";
    EXPECT_GE(b.size().y + 1e-4f, a.y) << "lower than its art";
  }
  void moveTo(const std::string& name, glm::vec3 local) { obj(name).transform().setLocalPosition(local); }
};

TEST_F(LabLayout, IngredientsWaitInViewAndArePouredOverTheBowl) {
  const float bowlX = obj("bowl1").transform().position().x;
  EXPECT_GT(bowlX, kBowlZone.lo.x);
  EXPECT_LT(bowlX, kBowlZone.hi.x) << "the bowl sits where the zone is";
  struct Pour {
    int product;
    glm::vec3 at;  // where the drag places a container, in its group
  };
  for (const Pour& p :
       {Pour{1, {2.03f, 1.9f, 0}}, Pour{2, {2.03f, 2.07f, 0}}, Pour{3, {2.03f, 2.07f, 0}}, Pour{4, {1.6f, 2.17f, 0}}}) {
    SCOPED_TRACE("product " + std::to_string(p.product));
    GameObject& group = obj("items_selection" + std::to_string(p.product));
    for (int k = 1; k <= 3; ++k) {
      GameObject& item = in(group, "item" + std::to_string(k));
      if (p.product == 4 && k == 3) continue;
      expectTouchable(item, kLeftView, 1.0f);
      const glm::vec2 home(item.transform().position());
      EXPECT_FALSE(home.x > kBowlZone.lo.x && home.x < kBowlZone.hi.x && home.y > kBowlZone.lo.y &&
                   home.y < kBowlZone.hi.y)
          << item.name() << " would arrive without being moved";
    }
    // Tilted clockwise, a container held here pours from its mouth into the bowl.
    const glm::vec3 pour = group.transform().transformPoint(p.at);
    EXPECT_GT(pour.x, bowlX - 1.3f);
    EXPECT_LT(pour.x, bowlX);
    EXPECT_GT(pour.y, kBowlZone.lo.y) << "above the bowl's rim";
    EXPECT_LT(pour.y + 0.8f, kBannerBottom + 0.8f);
  }
  // The dropper drips from its bottle's (4.21, 2.04): over the bowl.
  GameObject& bottle = in(obj("items_selection4"), "item3");
  GameObject& dropper = in(bottle, "item3front");
  expectTouchable(dropper, kLeftView, 1.0f);
  const glm::vec3 drip = bottle.transform().position() + glm::vec3(4.21f, 2.04f, 0);  // once scaled in
  EXPECT_GT(drip.x, kBowlZone.lo.x);
  EXPECT_LT(drip.x, kBowlZone.hi.x);
  expectTouchable(obj("Start"), kLeftView);
  expectTouchable(obj("valve1"), kLeftView);
}

TEST_F(LabLayout, TheRepairGameLandsOverTheBowlWithItsTargetsInReach) {
  moveTo("minigame", {-4.96f, 0, 1});  // where it drops in
  moveTo("weldmachine", {-8.48f, -1.35f, 1});
  expectTouchable(obj("weldmachine"), kLeftView);
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    GameObject& crack = obj("crack" + n);
    SCOPED_TRACE(crack.name());
    const Box c = collider(crack);
    EXPECT_TRUE(c.inside(kLeftView));
    EXPECT_LE(c.hi.y, kBannerBottom);
    EXPECT_GE(c.size().x + 1e-4f, art(crack).x) << "the flame counts wherever the crack shows";
    EXPECT_GE(c.size().y + 1e-4f, art(crack).y);
    // The welder, flame on the crack, is still held below the banner.
    const glm::vec3 grip = obj("weldmachine").transform().position() - obj("Flame").transform().position();
    EXPECT_LE(c.centre().y + grip.y, kBannerBottom);
    expectTouchable(obj("part" + n), kLeftView, 1.0f);
    // The outline marks the middle of its well: the part is aimed there.
    EXPECT_EQ(glm::vec2(obj("part" + n + "a").transform().position()),
              glm::vec2(obj("slot" + n).transform().position()));
    const glm::vec3 goal = obj("part" + n + "a").transform().position();
    EXPECT_TRUE((Box{glm::vec2(goal), glm::vec2(goal)}.inside(kLeftView)));
    EXPECT_FALSE(collider(obj("part" + n), 1.0f).overlaps({glm::vec2(goal) - 0.5f, glm::vec2(goal) + 0.5f}))
        << "a part must not start where it already fits";
  }
}

TEST_F(LabLayout, TheMachineAndTheMoldPopupSitInTheRightHalf) {
  EXPECT_TRUE((Box{glm::vec2(4.75f, 0.04f), glm::vec2(4.75f, 0.04f)}.inside(kRightView))) << "task after the pan";
  for (const char* valve : {"valve2", "valve3", "valve4"}) expectTouchable(obj(valve), kRightView);
  obj("next").transform().setLocalScale({1, 1, 1});
  expectTouchable(obj("next"), {{0, -3.2f}, {9.6f - 0.2f, 3.2f}});  // its arrow effect bobs 0.2 to the right

  moveTo("Popup", {5.5f, 0, 0});
  const Box belt = collider(obj("beltCol"));
  EXPECT_TRUE(belt.inside(kRightView));
  for (const char* rack : {"rack1", "rack2"}) {
    for (int i = 1; i <= 9; ++i) {
      GameObject& mold = in(obj(rack), "mold" + std::to_string(i));
      SCOPED_TRACE(std::string(rack) + "/" + mold.name());
      expectTouchable(mold, kRightView);
      EXPECT_FALSE(collider(mold).overlaps(belt)) << "the belt would take a mold nobody moved";
      EXPECT_LE(collider(mold).size().x, belt.size().x);
    }
  }
  // A mold taken by the belt glides to its local x 5.11 under "moldCount":
  // out of view, so three molds never pile up in sight.
  const float end = obj("moldCount").transform().transformPoint({5.11f, 0, 0}).x;
  EXPECT_GT(end - 0.7f, kRightView.hi.x);

  // The filled mold appears at 3.76, fills at 7.9 and leaves at 12.
  for (const char* name : {"actualMold1", "actualMold2"}) {
    GameObject& mold = obj(name);
    const glm::vec2 half = art(mold) * 0.5f;
    for (float x : {3.76f, 7.9f}) {
      const glm::vec3 at =
          mold.parent() ? mold.parent()->transform().transformPoint({x, -1.9f, 0}) : glm::vec3(x, -1.9f, 0);
      EXPECT_TRUE((Box{glm::vec2(at) - half, glm::vec2(at) + half}.inside(kRightView))) << name << " at " << x;
    }
    EXPECT_GT(12.0f - half.x, kRightView.hi.x) << name << " leaves the view";
  }
}

// Home rides with the camera; in both halves it stays clear of everything
// else to press and of where the welder is held.
TEST_F(LabLayout, HomeSitsInAFreeCornerOfBothHalves) {
  GameObject& home = obj("homeButton");
  ASSERT_EQ(home.parent(), &obj("Main Camera"));
  const glm::vec3 local = home.transform().localPosition();
  const Box homeBox = {glm::vec2(local) - 0.65f, glm::vec2(local) + 0.65f};  // 1.3 across, from the view's centre
  auto fromView = [](const Box& b, float cameraX) {
    return Box{b.lo - glm::vec2(cameraX, 0), b.hi - glm::vec2(cameraX, 0)};
  };
  EXPECT_LE(homeBox.hi.y, 3.2f - 0.5f);
  std::vector<std::pair<std::string, Box>> left, right;
  for (const char* n : {"Start", "valve1"}) left.push_back({n, collider(obj(n))});
  for (int p = 1; p <= 4; ++p)
    for (int k = 1; k <= 3; ++k) {
      GameObject& item = in(obj("items_selection" + std::to_string(p)), "item" + std::to_string(k));
      GameObject& pressed = p == 4 && k == 3 ? in(item, "item3front") : item;
      left.push_back({pressed.name(), collider(pressed, 1.0f)});
    }
  moveTo("minigame", {-4.96f, 0, 1});
  for (int k = 1; k <= 4; ++k) {
    left.push_back({"part" + std::to_string(k), collider(obj("part" + std::to_string(k)), 1.0f)});
    // The welder held with its flame on a crack.
    const Box crack = collider(obj("crack" + std::to_string(k)));
    const glm::vec2 grip = glm::vec2(obj("weldmachine").transform().position() - obj("Flame").transform().position());
    const Box welder = collider(obj("weldmachine"));
    const glm::vec2 half = welder.size() * 0.5f;
    left.push_back(
        {"welder on crack" + std::to_string(k), {crack.centre() + grip - half, crack.centre() + grip + half}});
  }
  obj("next").transform().setLocalScale({1, 1, 1});
  moveTo("Popup", {5.5f, 0, 0});
  // (The belt's bay is dropped on, never pressed: home may cover its corner.)
  for (const char* n : {"valve2", "valve3", "valve4", "next"}) right.push_back({n, collider(obj(n))});
  for (const char* rack : {"rack1", "rack2"})
    for (int i = 1; i <= 9; ++i)
      right.push_back({std::string(rack) + " mold", collider(in(obj(rack), "mold" + std::to_string(i)))});
  for (auto& [name, box] : left) EXPECT_FALSE(fromView(box, -4.8f).overlaps(homeBox)) << name << " under home";
  for (auto& [name, box] : right) EXPECT_FALSE(fromView(box, 4.8f).overlaps(homeBox)) << name << " under home";
}

// The layers the pours raise end inside their bowl, each on the one below
// (limits and widths as the pours fill them; the bowl's inside is 2.0 wide at
// its floor, local y -1.04, and 2.3 at its rim, 0.1).
TEST_F(LabLayout, EveryPouredLayerEndsInsideItsBowlOnTheLayerBelow) {
  struct Layer {
    int product;
    const char* name;
    float limit, width;
  };
  const Layer layers[] = {
      {1, "cheminbowl", 0.25f, 1.28f},  {1, "greeninbowl", 0.16f, 0.84f}, {2, "cheminbowl", 0.37f, 1.28f},
      {2, "greeninbowl", 0.39f, 1.51f}, {2, "oilinbowl", 0.18f, 0.83f},   {3, "cheminbowl", 0.347f, 0.9f},
      {3, "greeninbowl", 0.4f, 1.51f},  {3, "oilinbowl", 0.2f, 0.83f},    {4, "cheminbowl", 0.41f, 1.63f},
      {4, "greeninbowl", 0.2f, 0.53f},  {4, "oilinbowl", 0.15f, 0.4f},
  };
  constexpr float kFloor = -1.04f, kRim = 0.1f, kStep = 0.1f / 60;  // one frame past the limit
  float top = kFloor;
  int product = 0;
  for (const Layer& l : layers) {
    SCOPED_TRACE(std::to_string(l.product) + " " + l.name);
    if (l.product != product) top = kFloor, product = l.product;
    const glm::vec3 at = in(obj("bowl" + std::to_string(l.product)), l.name).transform().localPosition();
    EXPECT_NEAR(at.y, top, 0.02f) << "on the layer below";
    top = at.y + l.limit + kStep;
    EXPECT_LT(top, kRim);
    const float inside = 2.0f + 0.3f * (top - kFloor) / (kRim - kFloor);
    EXPECT_LE(std::abs(at.x) + l.width / 2, inside / 2) << "wider than the bowl at that height";
  }
}

// Every product's set is what its lookups reach once the lab has started.
TEST_F(LabLayout, EnteringTheLabShowsOnlyTheChosenProduct) {
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    enter(p);
    for (int other = 1; other <= 4; ++other) {
      const std::string n = std::to_string(other);
      for (const std::string& group : {"items_selection" + n, "items" + n + "_particles", "bowl" + n})
        EXPECT_EQ(obj(group).activeSelf(), other == p) << group;
    }
    GameObject* item = eng::findObject("item1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parent()->name(), "items_selection" + std::to_string(p));
    EXPECT_EQ(eng::findObject("mold3")->parent()->name(), p == game::kNailPolish ? "rack2" : "rack1");
    EXPECT_EQ(component<eng::SpriteRenderer>(obj("bg")).spriteName(), "bg" + std::to_string(p));
  }
}

}  // namespace
