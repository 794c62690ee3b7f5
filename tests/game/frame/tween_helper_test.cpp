/*
 * Runs a TweenHelper inside a real engine and checks what its calls leave on a named object's
 * transform or sprite. The fixture builds one item under a moved and turned parent, plus a
 * receiver that counts completion messages. Tests start an operation by object name, step the
 * engine in sixtieths of a second, then compare values and the count. Instant setters are checked
 * without stepping, and bad names are checked through the error lines they log.
 */
#include "game/frame/tween_helper.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/frame/register_frame.h"

namespace {

using eng::Ease;
using Loop = eng::hashed::LoopType;

// Stands at the far end of a tween's completion call. Tweens are given the text "arrived" and this
// object, so the name bound in describe() must match the one the tests pass, or count stays at 0.
class Receiver : public eng::Behaviour<Receiver> {
 public:
  static constexpr std::string_view kTypeName = "HelperTestReceiver";
  static void describe(eng::ClassBuilder<Receiver>& b) { b.message("arrived", &Receiver::arrived); }
  void arrived() { ++count; }
  int count = 0;
};

class TweenHelperTest : public ::testing::Test {
 protected:
  // The item's z values, 7 for position and 5 for scale, differ from the usual 0 and 1, so an x/y
  // tween that also touched z would fail the checks.
  TweenHelperTest() {
    eng::installTweens(engine);
    // A rotated, shifted parent tells world from local values apart.
    auto& parent = engine.createObject("parent");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 0, 30});
    item = &engine.createObject("item", &parent);
    item->transform().setLocalPosition({0, 0, 7});
    item->transform().setLocalScale({1, 1, 5});
    sprite = &item->addComponent<eng::SpriteRenderer>();
    receiver = &engine.createObject("receiver").addComponent<Receiver>();
    helper = &engine.createObject("helper").addComponent<TweenHelper>();
  }
  // Adding 0.5 rounds to the nearest whole frame: 1.99 s gives 119.9, cut to 119 frames, and 0.01
  // s gives 1.1, cut to 1. Together they make exactly 120 frames, or 2 s.
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.frame(1.0 / 60);
  }
  // Line numbers count from the start of the log, but kept() begins at firstKept(), hence the
  // subtraction. Starting at the larger of the two keeps the index from going below zero once old
  // lines are dropped.
  std::size_t errorLines(std::size_t from) const {
    std::size_t n = 0;
    auto& log = eng::Log::get();
    for (std::size_t i = std::max(from, log.firstKept()); i < log.lineCount(); ++i)
      if (log.kept()[i - log.firstKept()].rfind("error: ", 0) == 0) ++n;
    return n;
  }

  eng::Engine engine;
  // These point at things created through the engine; the fixture only borrows them and never
  // deletes them.
  eng::GameObject* item = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  Receiver* receiver = nullptr;
  TweenHelper* helper = nullptr;
};

// The checks differ in space on purpose: Rotations and MovesSpeed are read in world values,
// RotationsSpeed and Moves in local ones. Speeds are picked to last near half a second: MovesSpeed
// goes from world (10, 0) to (1, 2), about 9.2 units at 20, so 0.46 s.
TEST_F(TweenHelperTest, TweenOperationsActOnTheirPropertyAndSpace) {
  struct Case {
    const char* op;
    std::function<void(TweenHelper&, eng::ObjectRef)> start;
    std::function<void(eng::GameObject&)> check;
  };
  const Case cases[] = {
      {"Rotations",
       [](TweenHelper& h, eng::ObjectRef r) { h.Rotations("item", 90, 0.5f, 0, Ease::Linear, "arrived", r); },
       [](eng::GameObject& o) { EXPECT_NEAR(o.transform().eulerAngles().z, 90.0f, 1e-3f); }},
      {"RotationsSpeed",
       [](TweenHelper& h, eng::ObjectRef r) { h.RotationsSpeed("item", 90, 180, 0, Ease::Linear, "arrived", r); },
       [](eng::GameObject& o) { EXPECT_EQ(o.transform().localEulerAngles(), glm::vec3(0, 0, 90)); }},
      {"Moves", [](TweenHelper& h, eng::ObjectRef r) { h.Moves("item", 1, 2, 0.5f, 0, Ease::OutBack, "arrived", r); },
       [](eng::GameObject& o) { EXPECT_EQ(o.transform().localPosition(), glm::vec3(1, 2, 7)); }},
      {"MovesSpeed",
       [](TweenHelper& h, eng::ObjectRef r) { h.MovesSpeed("item", 1, 2, 20, 0, Ease::Linear, "arrived", r); },
       [](eng::GameObject& o) {
         EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-4f);
         EXPECT_NEAR(o.transform().position().y, 2.0f, 1e-4f);
         EXPECT_NEAR(o.transform().position().z, 7.0f, 1e-4f);
       }},
      {"Scales", [](TweenHelper& h, eng::ObjectRef r) { h.Scales("item", 2, 3, 0.5f, 0, Ease::Linear, "arrived", r); },
       [](eng::GameObject& o) { EXPECT_EQ(o.transform().localScale(), glm::vec3(2, 3, 5)); }},
      {"ScalesSpeed",
       [](TweenHelper& h, eng::ObjectRef r) { h.ScalesSpeed("item", 2, 3, 5, 0, Ease::Linear, "arrived", r); },
       [](eng::GameObject& o) { EXPECT_EQ(o.transform().localScale(), glm::vec3(2, 3, 5)); }},
  };
  // Every case takes about half a second.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    // All cases share one item, so its start values and the count are put back first; otherwise a
    // case could begin at its own target or inherit an earlier completion.
    item->transform().setLocalPosition({0, 0, 7});
    item->transform().setLocalEulerAngles({0, 0, 0});
    item->transform().setLocalScale({1, 1, 5});
    receiver->count = 0;
    c.start(*helper, &receiver->gameObject());
    // At 0.25 s no case may have finished, and by 0.75 s each must have, exactly once.
    seconds(0.25);
    EXPECT_EQ(receiver->count, 0);
    seconds(0.5);
    c.check(*item);
    EXPECT_EQ(receiver->count, 1) << "completion by name on Obj";
  }
}

TEST_F(TweenHelperTest, LoopOperationsPassTheLoopThrough) {
  item->transform().setLocalEulerAngles({0, 0, 0});
  helper->ScalesLoop("item", 3, 3, 1.0f, 0, Ease::Linear, Loop::PingPong, "arrived", &receiver->gameObject());
  helper->RotationsLoop("item", -90, 90, 0, Ease::Linear, Loop::Loop, "", &receiver->gameObject());
  helper->MovesLoop("item", 11, 0, 1.0f, 0.5f, Ease::Linear, Loop::None, "arrived", &receiver->gameObject());
  // At 1.5 s the scale has gone 1 to 3 and half way back, giving 2. The turn to -90 at speed 90
  // takes 1 s, so its second pass is at -45. The move ends right now: 0.5 s delay plus 1 s.
  seconds(1.5);
  EXPECT_NEAR(item->transform().localScale().x, 2.0f, 1e-3f);          // on the way back
  EXPECT_NEAR(item->transform().localEulerAngles().z, -45.0f, 1e-3f);  // second turn, from 0 again
  EXPECT_NEAR(item->transform().position().x, 11.0f, 1e-3f);           // world x, after its delay
  EXPECT_EQ(receiver->count, 1);                                       // only the move ends
}

// One frame before the end the message must not have come, and on the 120th frame it must. The
// object has no parent, so the distance is plainly 4.
TEST_F(TweenHelperTest, HashStyleMoveWithSpeedTwoOverFourUnitsTakesTwoSeconds) {
  auto& free = engine.createObject("free");
  helper->MovesSpeed("free", 4, 0, 2, 0, Ease::Linear, "arrived", &receiver->gameObject());
  seconds(1.99);
  EXPECT_EQ(receiver->count, 0);
  seconds(0.01);
  EXPECT_EQ(receiver->count, 1);
  EXPECT_EQ(free.transform().position(), glm::vec3(4, 0, 0));
}

TEST_F(TweenHelperTest, InstantSettings) {
  helper->LocalScale("item", 2, 3);
  EXPECT_EQ(item->transform().localScale(), glm::vec3(2, 3, 0));  // z really is 0
  helper->LocalPosition("item", -1, 4);
  EXPECT_EQ(item->transform().localPosition(), glm::vec3(-1, 4, 0));
  helper->LocalRotation("item", 10, 20, 30);
  EXPECT_EQ(item->transform().localEulerAngles(), glm::vec3(10, 20, 30));
  helper->EulerAngleRotation("item", 0, 0, 90);
  EXPECT_NEAR(item->transform().localEulerAngles().z, 60.0f, 1e-3f);  // under the parent's 30

  // Starts from a colour that is not white, so the hue reset by Clr can be seen.
  sprite->color = {0.2f, 0.4f, 0.6f, 1.0f};
  helper->Clr("item", 0);
  EXPECT_EQ(sprite->color, (eng::Color{1, 1, 1, 0}));  // transparent, hue back to white
  helper->ClrIngredients("item", 255, 0, 0, 255);
  EXPECT_EQ(sprite->color, (eng::Color{1, 0, 0, 1}));
  // Channels are given on a 0 to 255 scale and stored as 0 to 1: 51 / 255 is 0.2 and 127.5 / 255
  // is 0.5, so fractions are accepted too.
  helper->ClrIngredients("item", 51, 102, 0, 127.5f);
  EXPECT_NEAR(sprite->color.r, 0.2f, 1e-6f);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-6f);
  helper->SortingOrders("item", -3);
  EXPECT_EQ(sprite->sortingOrder, -3);

  sprite->collection = {"s1_Lipstick/Lipstick Mixing/mold1", "s1_Lipstick/Lipstick Mixing/mold2"};
  // The short name picks the collection entry whose path ends in it, and the sprite then holds the
  // full path.
  helper->ChangeSprite("item", "mold2");
  EXPECT_EQ(sprite->sprite, "s1_Lipstick/Lipstick Mixing/mold2");
}

TEST_F(TweenHelperTest, MissingObjectsSpritesAndFramesAreReportedNotFatal) {
  // Taken after the fixture is built, so only errors from the three calls below are counted, one
  // for each.
  const std::size_t from = eng::Log::get().lineCount();
  helper->Moves("nobody", 1, 1, 1, 0, Ease::Linear, "arrived", &receiver->gameObject());
  helper->Clr("receiver", 1);  // no sprite there
  helper->ChangeSprite("item", "mold9");
  EXPECT_EQ(errorLines(from), 3u);
  // The move with no target must not leave a tween running, and the failed sprite change must
  // leave the sprite name as it was.
  EXPECT_EQ(eng::tweenCount(), 0u);
  EXPECT_TRUE(sprite->sprite.empty());
}

TEST(TweenHelperRegistry, SceneFilesCanCreateIt) {
  // Registration has to run before the lookup, which goes by the type name as text.
  game::registerFrame();
  EXPECT_NE(eng::ComponentRegistry::get().find("TweenHelper"), nullptr);
}

}  // namespace
