// The machine carries the product's mixture: the tank, the bubbles in the
// pipe from the bowl and the drops from the filler show the colour of the
// cream the bowl's art has for that product, not one pink for all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "tests/game/scenes/02_mixing/lab_file.h"
#include "tests/support/scene_wiring.h"

namespace {

// Hue in degrees and saturation 0..1 of a colour.
struct Shade {
  float hue, saturation;
};

Shade shadeOf(float r, float g, float b) {
  const float hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
  if (d <= 0) return {0, 0};
  float h = hi == r ? std::fmod((g - b) / d, 6.0f) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
  if (h < 0) h += 6;
  return {h * 60, hi > 0 ? d / hi : 0};
}

Shade shadeOf(const eng::Color& c) { return shadeOf(c.r, c.g, c.b); }

float hueApart(float a, float b) {
  const float d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

// The first gradient stop of the product's final mixture in the bowl.
Shade creamOf(const std::string& folder) {
  std::ifstream in(testing_support::gameAssets() / "Resources/s1_Lipstick/Lab" / folder / "finalmixture.svg");
  std::stringstream text;
  text << in.rdbuf();
  std::smatch m;
  const std::string s = text.str();
  if (!std::regex_search(s, m, std::regex("stop-color=\"#([0-9a-fA-F]{6})\""))) return {-1, 0};
  const int rgb = std::stoi(m[1].str(), nullptr, 16);
  return shadeOf((rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f);
}

struct ProductCase {
  int product;
  const char* folder;  // of the bowl's art
};

class TankColour : public lab_file_test::LabFile, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(TankColour, TankPipeAndFillerShowTheCreamOfTheBowl) {
  enter(GetParam().product);
  const Shade cream = creamOf(GetParam().folder);
  ASSERT_GE(cream.hue, 0) << "no gradient in " << GetParam().folder << "/finalmixture.svg";
  const eng::Color tank = obj("Lipstick mix").getComponent<eng::SpriteRenderer>()->color;
  EXPECT_GT(shadeOf(tank).saturation, 0.3f) << "the tank is not coloured";
  EXPECT_LT(hueApart(shadeOf(tank).hue, cream.hue), 12) << "tank hue " << shadeOf(tank).hue << ", cream " << cream.hue;
  EXPECT_EQ(tank.a, 1.0f);
  for (const char* name : {"PipePar", "mixPar"}) {
    const eng::Color c = obj(name).getComponent<eng::ParticleSystem>()->startColor;
    EXPECT_TRUE(c.r == tank.r && c.g == tank.g && c.b == tank.b)
        << name << " starts in " << c.r << "," << c.g << "," << c.b << ", the tank is " << tank.r << "," << tank.g
        << "," << tank.b;
  }
}

INSTANTIATE_TEST_SUITE_P(Products, TankColour,
                         ::testing::Values(ProductCase{game::kLipstick, "lipstick"},
                                           ProductCase{game::kBlushOn, "blush"},
                                           ProductCase{game::kEyeshadow, "eyeshadow"},
                                           ProductCase{game::kNailPolish, "nailpolish"}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
