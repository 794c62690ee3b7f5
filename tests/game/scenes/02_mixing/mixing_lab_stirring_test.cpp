/*
 * Drives the mixing lab through its later stages: the cross-fade after the pours, the welding of
 * four cracks, the fitting of four parts and the valves up to the molds. The tests begin a
 * product, then call tapStart, showWelder or showAllParts directly, so a stage is reached without
 * pouring first. From there they alternate bounded waits with drags and taps, because the lab
 * moves on over many frames. Results are read from the scene by object name and from the fixture's
 * log, audio and engine clock.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/animation.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/travel_hint.h"
#include "game/scenes/02_mixing/mixing_drag.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "tests/game/scenes/02_mixing/lab_scene.h"

namespace {

using lab_test::LabScene;

// The object must be in the scene and carry a ParticleSystem, since both lookups are followed
// without a check.
bool playing(const std::string& name) {
  return eng::findObject(name)->getComponent<eng::ParticleSystem>()->isPlaying();
}

TEST_F(LabScene, TheCrossFadeTakesThirtyFourStepsAndOpensValveOne) {
  begin(game::kLipstick);
  // item1 getting its drag marks the end of the scene's opening; tapStart is called only after
  // that, with no ingredient poured.
  ASSERT_TRUE(runUntil([&] { return hasDrag("item1"); }, 2));
  lab().tapStart();
  EXPECT_EQ(alpha("lipstickmix"), 1.0f);
  EXPECT_TRUE(obj("lipstickmix").getComponent<eng::Animator>()->enabled());
  EXPECT_EQ(loopClip(), "mix");
  int steps = 0;
  float last = alpha("finalmixture");
  const double started = engine->time().time;
  ASSERT_TRUE(runUntil(
      [&] {
        // The wait's condition is also the counter. It runs over and over while the alpha stays
        // put between steps, so only a changed value counts as a step.
        if (alpha("finalmixture") != last) ++steps;
        last = alpha("finalmixture");
        return log.contains("final mixture ready");
      },
      6));
  EXPECT_EQ(steps, 34);
  // 0.5 + 34 * 0.1 = 3.9 s. The tolerance of 0.05 is half a step, so one wait too many or too few
  // fails.
  EXPECT_NEAR(engine->time().time - started, 0.5 + 34 * 0.1, 0.05);  // the last wait ends it
  // 34 steps of 0.03 add up to 1.02, which is also why the layers that fade from 1 end at 1 - 1.02
  // = -0.02.
  EXPECT_NEAR(alpha("finalmixture"), 1.02f, 1e-3f);
  for (const char* faded : {"cheminbowl", "greeninbowl", "butter", "lipstickmix"})
    EXPECT_NEAR(alpha(faded), -0.02f, 1e-3f) << faded;  // past 0, not clamped
  EXPECT_FALSE(playing("MixingPar"));
  EXPECT_TRUE(playing("PipePar"));
  EXPECT_FALSE(obj("lipstickmix").getComponent<eng::Animator>()->enabled());
  EXPECT_EQ(loopClip(), "");
  EXPECT_EQ(alpha("pointer_1"), 1.0f);
  EXPECT_TRUE(tapEnabled("valve1"));
}

// "" when the travelling hand shows the way from `from` to `to`; else what it shows.
std::string handFromTo(const std::string& from, const std::string& to, bool shown = true) {
  // A match gives an empty string, so that EXPECT_EQ against "" prints what the hand really shows
  // when it fails, for example "weldmachine -> crack2 (waiting)".
  const game::TravelHint* h = game::travelHint();
  if (!h) return "no hand";
  const std::string got = h->from->name() + " -> " + h->to->name() + (h->shown() ? "" : " (waiting)");
  return got == from + " -> " + to + (shown ? "" : " (waiting)") ? "" : got;
}

bool arrowShown(int k) {
  const eng::GameObject* arrow = eng::findObject("arrw" + std::to_string(k));
  // An arrow that cannot be found counts as hidden, just like one with alpha 0.
  return arrow && arrow->getComponent<eng::SpriteRenderer>()->color.a > 0;
}

TEST_F(LabScene, CrackByCrackTheHandLeadsOnTheArrowsGoAndTheFourthEndsTheWeldingWhileHeld) {
  begin(game::kBlushOn);
  // showWelder is called on its own here, so the test itself puts the board where the game would
  // have dropped it.
  obj("minigame").transform().setLocalPosition({-4.96f, 0, 1});
  lab().showWelder();
  ASSERT_TRUE(runUntil([&] { return hasDrag("weldmachine"); }, 2));
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(arrowShown(k));
  eng::GameObject& welder = obj("weldmachine");
  const glm::vec3 flame = obj("Flame").transform().localPosition();
  for (int k = 1; k <= 4; ++k) {
    const std::string crackName = "crack" + std::to_string(k);
    SCOPED_TRACE(crackName);
    const glm::vec3 crack = obj(crackName).transform().position();
    // The drag places the welder, not its flame. Taking the flame's local offset away from the
    // crack gives the welder position at which the flame touches the crack.
    const glm::vec2 flameOnCrack = {crack.x - flame.x, crack.y - flame.y};
    EXPECT_EQ(handFromTo("weldmachine", crackName), "");
    // The hand ends where the welder puts its flame on the crack.
    const glm::vec3 end = crack + game::travelHint()->landing;
    EXPECT_NEAR(end.x, flameOnCrack.x, 1e-4f);
    EXPECT_NEAR(end.y, flameOnCrack.y, 1e-4f);
    dragTo("weldmachine", flameOnCrack);
    EXPECT_EQ(alpha("flamePicture"), 1.0f);
    EXPECT_EQ(loopClip(), "spark");
    // "cracks" must hold exactly k children after the k-th weld, so a weld that counted twice
    // would run into the time limit.
    ASSERT_TRUE(runUntil([&] { return obj("cracks").childCount() == static_cast<std::size_t>(k); }, 4));
    // After crack 2, for example, arrows 1 and 2 are gone while 3 and 4 still show.
    for (int a = 1; a <= 4; ++a) EXPECT_EQ(arrowShown(a), a > k) << "arrow " << a;
    // The fourth crack skips this branch, so the welder is still held when the checks after the
    // loop run.
    if (k < 4) {
      const std::string next = "crack" + std::to_string(k + 1);
      EXPECT_EQ(handFromTo("weldmachine", next, false), "") << "on to the next, waiting while held";
      EXPECT_TRUE(hasDrag("weldmachine"));
      release();
      EXPECT_EQ(alpha("flamePicture"), 0.0f);
      EXPECT_EQ(loopClip(), "");
    }
  }
  EXPECT_EQ(game::travelHint(), nullptr);
  frame();  // the check of the next frame at the latest
  EXPECT_TRUE(lab().weldingDone);
  EXPECT_FALSE(hasDrag("weldmachine"));
  EXPECT_EQ(welder.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(loopClip(), "");
  // Taken before the release, to show that letting go after the welding has ended no longer moves
  // the welder.
  const glm::vec3 held = welder.transform().position();
  release();
  EXPECT_EQ(welder.transform().position(), held);              // no put-back
  ASSERT_TRUE(runUntil([&] { return hasDrag("part4"); }, 4));  // flown out, the parts scaled in
  EXPECT_NEAR(welder.transform().localPosition().x, -12.0f, 1e-4f);
  EXPECT_FALSE(tapEnabled("valve1"));
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(LabScene, TheHandShowsAPartItsWellAgainAfterAWrongDropAndMovesOnWhenOneFits) {
  begin(game::kBlushOn);
  obj("minigame").transform().setLocalPosition({-4.96f, 0, 1});
  lab().showAllParts();
  ASSERT_TRUE(runUntil([&] { return hasDrag("part4"); }, 2));
  EXPECT_EQ(handFromTo("part1", "part1a"), "");
  const auto well = [&](int k) {
    const glm::vec3 p = obj("part" + std::to_string(k) + "a").transform().position();
    return glm::vec2(p.x, p.y);
  };
  // Part 3 over well 1 is the wrong pair, so the release has to count as a failed drop.
  dragTo("part3", well(1));
  EXPECT_EQ(handFromTo("part1", "part1a", false), "") << "gone while a part is held";
  release();
  EXPECT_EQ(handFromTo("part3", "part3a"), "") << "the way for the part the child chose";
  dragTo("part1", well(1));
  // The hand goes to part 2, the lowest part not yet placed, and not back to part 3, which was
  // tried last.
  EXPECT_EQ(handFromTo("part2", "part2a"), "") << "on at once, the finger still down";
  release();
  dragTo("part2", well(2));
  release();
  EXPECT_EQ(handFromTo("part3", "part3a"), "");
  // Part 4 goes in before part 3, so the hand must vanish when no part is left and not merely when
  // the highest number is placed.
  dragTo("part4", well(4));
  release();
  dragTo("part3", well(3));
  EXPECT_EQ(game::travelHint(), nullptr);
  release();
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(LabScene, ValvesOpenOneAfterAnotherAndEachTapClosesItsOwn) {
  begin(game::kEyeshadow);
  lab().tapStart();
  ASSERT_TRUE(runUntil([&] { return tapEnabled("valve1"); }, 6));
  EXPECT_FALSE(tapEnabled("valve2"));
  // This call leaves one error in the log, which the last check of the test counts.
  lab().tapValve(7);  // no such valve: nothing changes
  EXPECT_TRUE(tapEnabled("valve1"));

  tap("valve1");
  EXPECT_FALSE(tapEnabled("valve1"));
  EXPECT_EQ(alpha("pointer_1"), 0.0f);
  EXPECT_EQ(obj("task").transform().localPosition(), glm::vec3(4.75f, 0.04f, 0));
  ASSERT_TRUE(runUntil([&] { return tapEnabled("valve2"); }, 4));
  EXPECT_FLOAT_EQ(obj("valve1").transform().localEulerAngles().z, -360.0f);  // a whole turn
  EXPECT_NEAR(obj("Main Camera").transform().localPosition().x, 4.8f, 1e-4f);
  EXPECT_GT(height("Lipstick mix"), 0.79f);
  // The tank may pass its limit of 0.79 by at most 0.005, so growth has to stop as soon as the
  // limit is crossed.
  EXPECT_LE(height("Lipstick mix"), 0.795f + 1e-4f);
  EXPECT_EQ(alpha("pointer_2"), 1.0f);

  // Cleared so that the exact comparison below sees only the sounds started by the tap on valve 2.
  audio->clearEvents();
  tap("valve2");
  EXPECT_EQ(audio->started(), std::vector<std::string>{"bowling"});
  ASSERT_TRUE(runUntil([&] { return tapEnabled("valve3"); }, 2));
  EXPECT_FLOAT_EQ(obj("valve2").transform().localEulerAngles().z, -74.0f);
  EXPECT_TRUE(playing("fire"));
  EXPECT_EQ(alpha("pointer_3"), 1.0f);

  tap("valve3");
  EXPECT_FALSE(tapEnabled("valve3"));
  ASSERT_TRUE(runUntil([&] { return hasDrag("mold1"); }, 4));
  EXPECT_NEAR(obj("needle1").transform().localEulerAngles().z, -34.0f, 1e-3f);
  EXPECT_NEAR(obj("needle2").transform().localEulerAngles().z, -34.0f, 1e-3f);
  EXPECT_FALSE(tapEnabled("valve4"));
  EXPECT_EQ(errors().size(), 1u);  // the refused valve 7
}

}  // namespace
