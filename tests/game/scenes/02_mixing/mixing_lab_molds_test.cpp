/*
 * Checks the choice of three molds on the belt, their filling one by one with valve 4, and the
 * step to the next scene. The chosen numbers go into the shared Order in the order they reach the
 * belt, and the filling reads them back by index to pick the sprites. The tests therefore compare
 * that list, the sprite paths and the log lines that mark a filled mold and the end of the scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/animation.h"
#include "engine/render/sprite.h"
#include "game/frame/drop_target.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/02_mixing/belt_and_cracks.h"
#include "game/scenes/02_mixing/mixing_drag.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "tests/game/scenes/02_mixing/lab_scene.h"

namespace {

using lab_test::LabScene;

class Molds : public LabScene {
 protected:
  // The lab at the mold popup, the camera already at the machine.
  void openChoice(int product) {
    begin(product);
    // Skips the camera's move to the machine. Pointer positions are converted through this camera,
    // so it must be in place before a mold is dragged.
    obj("Main Camera").transform().setLocalPosition({4.8f, 0, -10});
    lab().showMold();
    // A failed assertion here leaves only this helper, not the test that called it; a caller that
    // must stop has to check HasFatalFailure().
    ASSERT_TRUE(runUntil([&] { return hasDrag("mold9"); }, 3));
  }
  std::string sprite(const std::string& name) { return game::spriteOf(obj(name)).sprite; }
};

TEST_F(Molds, TheChoiceClosesAtTheThirdMoldEvenWithAnotherOneHeld) {
  openChoice(game::kLipstick);
  chooseMolds({7, 2});
  run(0.5);
  EXPECT_FALSE(lab().moldCheck);
  EXPECT_TRUE(hasDrag("mold5"));
  EXPECT_NE(obj("beltCol").getComponent<DropTarget>(), nullptr);

  // One finger holds mold 4 away from the belt while another drops mold 5.
  eng::GameObject& held = obj("mold4");
  const glm::vec3 home = held.transform().position();
  // The belt's centre is at y = -1 and it is 1 unit high, so y = 0.5 keeps the mold well clear of
  // it.
  dragTo("mold4", {4, 0.5f});
  EXPECT_EQ(order("mold4"), 60);
  EXPECT_EQ(alpha("pointer_5"), 1.0f);
  // The test's pointer is busy holding mold 4, so the second finger's drop is made by calling the
  // belt's handler directly.
  game::mixing::beltEnter(*obj("beltCol").getComponent<DropTarget>(), obj("mold5"));
  frame();

  EXPECT_TRUE(lab().moldCheck);
  EXPECT_EQ(game::Order::get().molds, (std::vector<int>{7, 2, 5}));
  // The molds that were never touched must lose their drag too, or a fourth one could still be
  // picked up.
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(hasDrag("mold" + std::to_string(i))) << i;
  // The held mold is put back as a release would, and the belt hint goes.
  EXPECT_EQ(held.transform().position(), home);
  EXPECT_EQ(order("mold4"), 0);
  EXPECT_FALSE(held.getComponent<eng::BoxCollider>()->isTrigger);
  EXPECT_EQ(alpha("pointer_5"), 0.0f);
  eng::GameObject& belt = obj("beltCol");
  // The belt's parts are removed, not just disabled, so later lookups must expect null.
  EXPECT_EQ(belt.getComponent<DropTarget>(), nullptr);
  EXPECT_EQ(belt.getComponent<eng::Rigidbody>(), nullptr);
  EXPECT_EQ(belt.getComponent<eng::BoxCollider>(), nullptr);

  // Taken once the choice is closed and compared after 0.3 seconds; a pulse still running would
  // have changed the scale by then.
  const glm::vec3 pulse = obj("mold1").transform().localScale();
  moveTo({6, 1});
  release();
  run(0.3);
  // The popup may have begun to move, so the mold's home moves along with it. With the popup at
  // 7.5, the mold would be expected at home.x + 2; the late pointer move must add nothing.
  EXPECT_EQ(held.transform().position().x, home.x + (obj("Popup").transform().position().x - 5.5f));
  EXPECT_EQ(obj("mold1").transform().localScale(), pulse);  // the pulses stopped
  EXPECT_EQ(log.count("mold filled with mixture"), 0u);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Molds, MoldsAreFilledInBeltOrderWithTheirOwnSprites) {
  struct Case {
    int product;
    std::vector<int> molds;
    std::string moldPath, fillPath, mixture;
  };
  // The lists are out of numerical order on purpose of the check: {7, 2, 5} must give "mold7",
  // "mold2", "mold5". Nail polish starts with 3, the one wide bottle, so the change back to the
  // narrow size is covered as well.
  const Case cases[] = {
      {game::kLipstick, {7, 2, 5}, "s1_Lipstick/Lipstick Mixing/mold", "s1_Lipstick/Lipstick Mixing/fill", "moldMix1"},
      {game::kNailPolish,
       {3, 1, 9},
       "s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold",
       "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/fill",
       "moldMix2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("product " + std::to_string(c.product));
    TearDown();
    SetUp();
    openChoice(c.product);
    // Stops before the molds are used if openChoice() failed, since its own assertion cannot end
    // this test.
    ASSERT_FALSE(HasFatalFailure());
    chooseMolds(c.molds);
    const std::string mold = c.product == game::kNailPolish ? "actualMold2" : "actualMold1";
    float gear = 0;
    for (int m = 0; m < 3; ++m) {
      const int n = c.molds[static_cast<std::size_t>(m)];
      // Valve 4 becomes tappable only when a mold has arrived under it, so this is the signal that
      // position and sprites can be checked.
      ASSERT_TRUE(runUntil([&] { return tapEnabled("valve4"); }, 10));
      EXPECT_EQ(obj(mold).transform().localPosition(), glm::vec3(7.9f, -1.9f, 0));
      EXPECT_EQ(sprite(mold), c.moldPath + std::to_string(n));
      EXPECT_EQ(sprite(c.mixture), c.fillPath + std::to_string(n));
      if (m == 0) gear = obj("gearA").transform().localEulerAngles().z;
      EXPECT_EQ(obj("gearA").transform().localEulerAngles().z, gear);  // stopped and staying so
      EXPECT_FALSE(obj("Lines2").getComponent<eng::Animator>()->enabled());
      EXPECT_EQ(alpha("pointer_4"), 1.0f);
      tap("valve4");
      EXPECT_FALSE(tapEnabled("valve4"));
      if (c.product == game::kNailPolish) {
        // Waits until the level is partly up, so that width and offset are read during the
        // filling. Bottle 3 needs 0.88 and 0.1, the others 0.66 and -0.017.
        ASSERT_TRUE(runUntil([&] { return height("moldMix2") > 0.4f; }, 5));
        const bool wide = n == 3;
        EXPECT_FLOAT_EQ(game::drawnSize(obj("moldMix2")).x, wide ? 0.88f : 0.66f);
        EXPECT_FLOAT_EQ(obj("moldMix2").transform().localPosition().x, wide ? 0.1f : -0.017f);
      }
      // The log keeps its lines for the whole case, so the count to wait for grows with the mold:
      // 1, 2, then 3.
      ASSERT_TRUE(runUntil([&] { return log.count("mold filled with mixture") == static_cast<std::size_t>(m + 1); }));
      if (c.product == game::kNailPolish)
        EXPECT_GT(height("moldMix2"), 0.81f);
      else
        EXPECT_GE(alpha("moldMix1"), 1.0f);
      // Sent on, then back at the start of the belt, empty and small.
      ASSERT_TRUE(runUntil([&] { return obj(mold).transform().localScale().x < 1.0f; }, 3));
      // The same mold object is used three times, so its mixture must be emptied in between: the
      // bottle by height, the other mold by alpha.
      if (c.product == game::kNailPolish) {
        EXPECT_EQ(height("moldMix2"), 0.0f);
        EXPECT_EQ(log.count("show"), static_cast<std::size_t>(m + 1));
      } else {
        EXPECT_EQ(alpha("moldMix1"), 0.0f);
      }
    }
    ASSERT_TRUE(runUntil([&] { return log.contains("scene completed"); }, 3));
    // The index ends one past the last mold, which is how the lab knows that none is left.
    EXPECT_EQ(lab().arrayIndexCount, 3);
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

TEST_F(Molds, AMoldListShorterThanThreeEndsTheSceneInsteadOfReadingPastIt) {
  openChoice(game::kLipstick);
  // One entry with the index at 1 points just past the end of the list. The scene must end within
  // the call itself, as no frame is run, and log exactly one error.
  game::Order::get().molds = {6};
  lab().arrayIndexCount = 1;
  lab().showMoldsToFill();
  EXPECT_TRUE(log.contains("scene completed"));
  EXPECT_EQ(errors().size(), 1u);
}

TEST_F(LabScene, NextLoadsTheMoldColouringScene) {
  begin(game::kEyeshadow);
  std::string loaded;
  // The list is counted from 0, so expecting "s3" below means that next() asks for build index 3.
  engine->scenes().setBuildList({"s0", "s1", "s2", "s3", "s4"});
  engine->scenes().setLoader([&](const std::string& path, std::string&) {
    loaded = path;
    return false;  // refused, as while the colouring scene is not built
  });
  lab().next();
  // The load is checked only after a frame, which gives a request made by next() time to reach the
  // loader.
  frame();
  EXPECT_EQ(loaded, "s3");
}

}  // namespace
