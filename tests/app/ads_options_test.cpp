/*
 * Checks how parseOptions handles the ad options: the defaults from an empty command line, the
 * values given by flags, and the refusal of bad input with an error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

TEST(AdsOptions, DefaultsAndValues) {
  app::Options o;
  std::string err;
  ASSERT_TRUE(app::parseOptions({}, o, err));
  EXPECT_DOUBLE_EQ(o.adsFill, 1.0);
  EXPECT_DOUBLE_EQ(o.adsDelay, 0.5);
  EXPECT_FALSE(o.adsOff);
  EXPECT_FALSE(o.adsTestPanel);
  // Each value differs from its default, so a flag that is ignored fails the test.
  ASSERT_TRUE(app::parseOptions({"--ads-fill", "0.25", "--ads-delay", "0", "--ads", "off", "--ads-test-panel"}, o, err))
      << err;
  EXPECT_DOUBLE_EQ(o.adsFill, 0.25);
  EXPECT_DOUBLE_EQ(o.adsDelay, 0.0);
  EXPECT_TRUE(o.adsOff);
  EXPECT_TRUE(o.adsTestPanel);
}

TEST(AdsOptions, RefusesValuesOutOfRange) {
  // The one-element lists cover a flag whose value is missing.
  const std::vector<std::vector<std::string>> bad = {
      {"--ads-fill", "1.5"}, {"--ads-fill", "-0.1"}, {"--ads-fill", "nan"}, {"--ads-fill"},
      {"--ads-delay", "-1"}, {"--ads-delay", "inf"}, {"--ads", "maybe"},    {"--ads"},
  };
  for (const auto& args : bad) {
    app::Options o;
    std::string err;
    EXPECT_FALSE(app::parseOptions(args, o, err)) << args[0];
    EXPECT_FALSE(err.empty());
  }
}

}  // namespace
