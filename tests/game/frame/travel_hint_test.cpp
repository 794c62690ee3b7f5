// The travelling hand of a drag step, on a thing with the generic drag and a
// target: it travels from one to the other, waits while the thing is held,
// returns when it is put back and goes when the step ends.
#include "game/frame/travel_hint.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/frame/drag.h"
#include "tests/support/scene_test.h"

namespace {

using game::TravelHint;

class TravelHintTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    startWorld(codeBuiltScene());
    mainCamera();
    thing = &make("thing", nullptr, {-2, -1, 0});
    thing->addComponent<eng::BoxCollider>();
    thing->addComponent<eng::SpriteRenderer>();
    thing->addComponent<Drag>();
    target = &make("target", nullptr, {2, 1, 0});
  }
  void TearDown() override { stopWorld(); }

  eng::GameObject& hand() { return obj("dragHint"); }
  float alpha() { return hand().getComponent<eng::SpriteRenderer>()->color.a; }
  // Where the finger tip is.
  glm::vec2 tip() {
    const glm::vec3 p = hand().transform().position();
    return {p.x + TravelHint::kTipX, p.y + TravelHint::kTipY};
  }

  eng::GameObject* thing = nullptr;
  eng::GameObject* target = nullptr;
};

TEST_F(TravelHintTest, TheHandTravelsFromTheThingToItsTargetAgainAndAgain) {
  EXPECT_EQ(game::travelHint(), nullptr);
  game::showTravelHint("thing", "target");
  ASSERT_NE(game::travelHint(), nullptr);
  EXPECT_EQ(hand().getComponent<eng::SpriteRenderer>()->sprite, "ui/pointer");
  run(TravelHint::kAppear);
  EXPECT_NEAR(tip().x, -2, 0.05f);
  EXPECT_NEAR(tip().y, -1, 0.05f);
  EXPECT_GT(alpha(), 0.9f);
  run(TravelHint::kTravel / 2);
  EXPECT_NEAR(tip().x, 0, 0.2f);  // half way, the eased middle
  run(TravelHint::kTravel / 2 + 0.05);
  EXPECT_NEAR(tip().x, 2, 0.02f);
  EXPECT_NEAR(tip().y, 1, 0.02f);
  run(TravelHint::kRest + TravelHint::kFade);
  EXPECT_NEAR(tip().x, -2, 0.05f) << "the next trip starts at the thing";
  // A target that moves is followed.
  target->transform().setPosition({3, 2, 0});
  run(TravelHint::kAppear + TravelHint::kTravel + 0.05);
  EXPECT_NEAR(tip().x, 3, 0.02f);
  EXPECT_NEAR(tip().y, 2, 0.02f);
  // A landing ends each trip that far from the target; a later hint without one does not keep it.
  game::showTravelHint(*thing, *target, {0.5f, -1, 0});
  run(TravelHint::kAppear + TravelHint::kTravel + 0.05);
  EXPECT_NEAR(tip().x, 3.5f, 0.02f);
  EXPECT_NEAR(tip().y, 1, 0.02f);
  game::showTravelHint("thing", "target");
  run(TravelHint::kAppear + TravelHint::kTravel + 0.05);
  EXPECT_NEAR(tip().x, 3, 0.02f);
  EXPECT_NEAR(tip().y, 2, 0.02f);
}

TEST_F(TravelHintTest, PickedUpItWaitsAndAWrongDropBringsItBack) {
  game::showTravelHint("thing", "target");
  run(0.5);
  press({-2, -1});
  EXPECT_TRUE(game::travelHint()->held);
  EXPECT_FALSE(game::travelHint()->shown());
  moveTo({0, 2});
  EXPECT_EQ(alpha(), 0.0f);
  release();
  EXPECT_TRUE(game::travelHint()->shown());
  run(0.5);
  EXPECT_GT(alpha(), 0.0f);
  // The step is done: no hand, and a later press changes nothing.
  game::endTravelHint();
  frame();
  EXPECT_EQ(game::travelHint(), nullptr);
  EXPECT_EQ(alpha(), 0.0f);
  press({0, 2});
  release();
  EXPECT_EQ(game::travelHint(), nullptr);
}

TEST_F(TravelHintTest, AMissingOrHiddenEndShowsNoHandAndLogsNothing) {
  game::showTravelHint("thing", "nowhere");
  EXPECT_EQ(game::travelHint(), nullptr);
  game::showTravelHint("thing", "target");
  target->setActive(false);
  run(0.5);
  EXPECT_FALSE(game::travelHint()->shown());
  EXPECT_EQ(alpha(), 0.0f);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
