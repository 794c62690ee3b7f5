/*
 * Checks the easing curves as plain functions, with no engine running. A table of hand-worked
 * points pins the formulas, while loops over the whole enum check what the curves share: their end
 * values, holding outside [0, 1], and names that read back. The loops walk Ease from 0 up to
 * Count, so they need its values to be contiguous with Count last; a curve added before Count is
 * then covered by them, but gets no formula check until it has rows in the table.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using eng::Ease;

struct Sample {
  Ease curve;
  float t;
  float expected;  // from the curve's textbook formula, worked out by hand
};

// Two points per curve where the forms differ most (the middle and a quarter).
// clang-format off
const Sample kSamples[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InOutCirc, 0.75f, 0.9330127f},
    {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f}, {Ease::InOutElastic, 0.75f, 0.9880306f},
    {Ease::OutBounce, 0.2f, 0.3025f},   {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InBounce, 0.5f, 0.234375f},  {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::Spring, 0.5f, 1.0510158f},   {Ease::Punch, 0.5f, -0.0270633f},
    {Ease::Flash, 0.25f, 0.25f},  // one flash is linear
};
// clang-format on

TEST(Easing, MatchesTheStandardFormulas) {
  // The expected values are rounded to seven decimals and the curves run in float, hence a
  // tolerance instead of equality. The message carries curve and t because one loop serves the
  // whole table.
  for (const Sample& s : kSamples)
    EXPECT_NEAR(eng::ease(s.curve, s.t), s.expected, 2e-5f) << eng::easeName(s.curve) << " at " << s.t;
}

TEST(Easing, StartsAtZeroAndEndsAtOneWithoutJumps) {
  for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
    const auto e = static_cast<Ease>(i);
    const float end = e == Ease::Punch ? 0.0f : 1.0f;  // a punch settles back where it began
    EXPECT_NEAR(eng::ease(e, 0.0f), 0.0f, 1e-6f) << eng::easeName(e);
    EXPECT_NEAR(eng::ease(e, 1.0f), end, 1e-6f) << eng::easeName(e);
    // Continuous at the ends: a hair inside stays close (Circ is steepest there).
    EXPECT_NEAR(eng::ease(e, 1e-6f), 0.0f, 5e-3f) << eng::easeName(e);
    // The bound has to allow for that steepness: InCirc at t = 1 - 1e-6 is 1 - sqrt(1 - t * t),
    // still about 0.0014 short of 1.
    EXPECT_NEAR(eng::ease(e, 1.0f - 1e-6f), end, 5e-3f) << eng::easeName(e);
    // Outside [0, 1] the curve holds its end values.
    EXPECT_EQ(eng::ease(e, -0.5f), eng::ease(e, 0.0f)) << eng::easeName(e);
    // Compared exactly, and with the curve's own end value, so the same check fits Punch, which
    // ends at 0.
    EXPECT_EQ(eng::ease(e, 1.5f), eng::ease(e, 1.0f)) << eng::easeName(e);
  }
}

TEST(Easing, FlashCountAlternatesDirections) {
  // The count splits t into that many flashes: 0.25 * 2 = 0.5 is halfway up the first one.
  EXPECT_NEAR(eng::ease(Ease::Flash, 0.25f, 2), 0.5f, 1e-6f);
  EXPECT_NEAR(eng::ease(Ease::Flash, 0.75f, 2), 0.5f, 1e-6f);  // second flash runs back
  EXPECT_EQ(eng::ease(Ease::Flash, 1.0f, 2), 0.0f);            // even count ends at the start
  // 0.4 * 3 = 1.2 lies 0.2 into the second flash, which runs back from 1, so 0.8. An odd count
  // finishes on an upward flash and therefore ends at 1.
  EXPECT_NEAR(eng::ease(Ease::Flash, 0.4f, 3), 0.8f, 1e-5f);
  EXPECT_EQ(eng::ease(Ease::Flash, 1.0f, 3), 1.0f);
}

TEST(Easing, NamesParseFromSceneTexts) {
  // clang-format off
  const std::pair<const char*, Ease> cases[] = {
      {"easeOutBack", Ease::OutBack},   {"OutBack", Ease::OutBack},         {"linear", Ease::Linear},
      {"Linear", Ease::Linear},         {"easeInOutSine", Ease::InOutSine}, {"OutBounce", Ease::OutBounce},
      {"easeOutElastic", Ease::OutElastic}, {"easeOutExpo", Ease::OutExpo}, {"spring", Ease::Spring},
      {"punch", Ease::Punch},           {"flash", Ease::Flash},             {"Flash", Ease::Flash},
      {"OutQuad", Ease::OutQuad},       {"easeinoutback", Ease::InOutBack}, {"OutSine", Ease::OutSine},
  };
  // clang-format on
  for (auto& [text, curve] : cases) {
    auto parsed = eng::parseEase(text);
    // Must be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, curve) << text;
  }
  // The whole text has to match: a bare prefix, one letter too many or only the front part of a
  // name is refused.
  for (const char* bad : {"", "ease", "OutBackk", "wobble", "InOut"}) EXPECT_FALSE(eng::parseEase(bad)) << bad;
  // Every curve's own name reads back as itself.
  for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
    const auto e = static_cast<Ease>(i);
    // Comparing the optional itself is enough, since an empty one never equals a value and fails
    // here without being dereferenced.
    EXPECT_EQ(eng::parseEase(eng::easeName(e)), e);
    EXPECT_EQ(eng::parseEase("ease" + std::string(eng::easeName(e))), e);
  }
}

}  // namespace
