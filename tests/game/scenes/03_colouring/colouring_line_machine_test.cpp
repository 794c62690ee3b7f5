/*
 * Follows the machine that takes each fill from the mold to its kit slot, and the packing after
 * the third one. The first test plays three full rounds through begin and colourMold, then steps
 * single frames to catch the pick, the set-down and the pan back. The second skips the rounds: it
 * sets the index and calls moldPlaced itself, then watches the button, the gears and the kit. Both
 * judge progress by object positions and parents and by the log.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/scenes/03_colouring/colouring_line.h"
#include "tests/game/scenes/03_colouring/colour_scene.h"

namespace {

using colour_test::ColourScene;

class Machine : public ColourScene {
 protected:
  float x(const std::string& name) { return obj(name).transform().localPosition().x; }
  // A pick shows as a change of parent: the fill hangs from the Placer until the set-down returns
  // it to the mold.
  bool carrying() { return obj("colorMold").parent() == &obj("Placer"); }
  // The first two set-downs log "mold pos" and the third logs "scene completed", so the sum grows
  // by one with each.
  std::size_t placed() { return log.count("mold pos") + log.count("scene completed"); }
  bool robotLoop() {
    eng::AudioSource& s = *SoundManager::instance->loopSource;
    return s.isPlaying() && s.clip == "robot";
  }
};

TEST_F(Machine, EachFillIsCarriedToItsSlotAndTheNextMoldIsPreparedBeforeThePanBack) {
  struct Slot {
    float carriageX;
    bool carriageMoves;  // between the pick and the set-down
  };
  // The pick happens with the carriage at 0.75, which is also the place for slot 1, so only slots
  // 2 and 3 need a move.
  const Slot slots[3] = {{0.75f, false}, {1.7f, true}, {2.46f, true}};
  const std::vector<int> molds = {6, 2, 9};
  begin(game::kEyeshadow, molds);
  glm::vec3 placerHome{};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("slot " + std::to_string(k + 1));
    colourMold(k + 1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(runUntil([&] { return carrying(); }, 12));
    EXPECT_NEAR(obj("Main Camera").transform().localPosition().x, 4.8f, 1e-4f);
    EXPECT_TRUE(robotLoop());
    // Stored at the first pick, so the comparison below starts to tell something in the second
    // round.
    if (k == 0) placerHome = obj("Placer").transform().localPosition();
    EXPECT_EQ(obj("Placer").transform().localPosition(), placerHome);  // the gripper rose back after the last set-down
    float lo = x("Top"), hi = lo;
    const std::size_t before = placed();
    // Stops in the very frame that logs the set-down, so the checks after it see that moment; the
    // limit of 600 frames turns a stuck machine into a failure.
    for (int f = 0; f < 600 && placed() == before; ++f) {
      frame();
      lo = std::min(lo, x("Top"));
      hi = std::max(hi, x("Top"));
    }
    ASSERT_EQ(placed(), before + 1);
    EXPECT_NEAR(x("Top"), slots[k].carriageX, 1e-4f);
    EXPECT_EQ(hi > lo, slots[k].carriageMoves);
    EXPECT_FALSE(robotLoop());
    EXPECT_EQ(colours().arrayIndexCount, k + 1);  // raised with the set-down, the camera still at the machine
    EXPECT_NEAR(obj("Main Camera").transform().localPosition().x, 4.8f, 1e-4f);
    EXPECT_EQ(obj("colorMold").parent(), &obj("actualMold1"));
    EXPECT_EQ(localPos("colorMold"), glm::vec3(0, 0.06f, 0));
    EXPECT_EQ(obj("colorMold").transform().localEulerAngles(), glm::vec3(0));
    EXPECT_EQ(alpha("colorMold"), 0.0f);
    // The third mold has no successor. After the first round k + 1 is 1, so the next mold is
    // molds[1] = 2 and its slot is moldShape2.
    if (k < 2) {
      EXPECT_EQ(alpha("moldMix"), 1.0f);
      ASSERT_TRUE(runUntil([&] { return obj("Main Camera").transform().localPosition().x < -4.79f; }, 4));
      // The start after the pan prepared the next mold and its slot.
      const std::string next = std::to_string(molds[static_cast<std::size_t>(k + 1)]);
      EXPECT_EQ(sprite("actualMold1"), "s1_Lipstick/Lipstick Mixing/mold" + next);
      EXPECT_EQ(sprite("moldShape" + std::to_string(k + 2)), "s2_MoldColors/Kits/Lipstick Kit/Moulds/shape" + next);
      EXPECT_EQ(alpha("moldShape" + std::to_string(k + 2)), 1.0f);
    }
  }
  // After the third the camera stays, the carriage parks and the pack button is offered.
  ASSERT_TRUE(runUntil([&] { return tapEnabled("Btn"); }, 2));
  EXPECT_NEAR(x("Top"), 0.74f, 1e-4f);
  EXPECT_NEAR(obj("Main Camera").transform().localPosition().x, 4.8f, 1e-4f);
  EXPECT_EQ(alpha("pointer"), 1.0f);
  EXPECT_EQ(colours().arrayIndexCount, 3);
  EXPECT_EQ(log.count("mold pos"), 2u);
  EXPECT_EQ(audio->count(eng::RecordingAudio::Event::Start, "cheer_great"), 5u);  // three pours, two set-downs
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Machine, ThePackButtonIsUnflippedWhenTappedAndFlippedWhenTheKitHasLeft) {
  // This product uses the second kit, hence lipstickKit2 and kitPack2 below.
  begin(game::kBlushOn, {1, 2, 3});
  colours().arrayIndexCount = 2;  // the third fill is being set down
  // Counts the index from 2 to 3, which ends the colouring and brings the pack button without a
  // pour or a swing.
  colours().moldPlaced();
  ASSERT_TRUE(runUntil([&] { return tapEnabled("Btn"); }, 2));
  ASSERT_TRUE(game::spriteOf(obj("Btn")).flipY);  // as the last visit left it
  // The gear's angle tells whether the line runs: it changes after the tap and must stay exactly
  // equal once the kit has left.
  const float gear = obj("gearA").transform().localEulerAngles().z;
  tap("Btn");
  EXPECT_FALSE(game::spriteOf(obj("Btn")).flipY);
  run(1);
  EXPECT_NE(obj("gearA").transform().localEulerAngles().z, gear);  // the line runs the kit off
  ASSERT_TRUE(runUntil([&] { return game::spriteOf(obj("Btn")).flipY; }, 6));
  EXPECT_NEAR(obj("lipstickKit2").transform().localPosition().x, 6.37f, 1e-4f);
  EXPECT_NEAR(obj("kitPack2").transform().localPosition().x, 11.5f, 1e-4f);
  const float stopped = obj("gearA").transform().localEulerAngles().z;
  run(0.5);
  EXPECT_EQ(obj("gearA").transform().localEulerAngles().z, stopped);
  EXPECT_NEAR(obj("next").transform().localScale().x, 1.0f, 1e-3f);
  EXPECT_TRUE(playing("endtask"));
}

}  // namespace
