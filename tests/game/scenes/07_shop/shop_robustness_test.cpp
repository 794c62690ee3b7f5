// Random taps, holds and drags through the shop from its scene file. Nothing
// may crash or log an error, except the refused load of the checkout, which
// is not built yet; and however the input falls, the cart never holds more
// than the five products the checkout sells.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "game/frame/order.h"
#include "game/scenes/07_shop/shop_floor.h"

namespace {

namespace fs = std::filesystem;

// Aims at the shelves, the cart's lane and the buttons more than at random.
std::string randomScript(unsigned seed, int commands) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(-4.7f, 4.7f), y(-3.1f, 3.1f), shelfY(-0.5f, 2.2f), laneY(-2.2f, -0.8f),
      pause(0.05f, 1.2f);
  std::uniform_int_distribution<int> kind(0, 99);
  auto point = [&](std::uniform_real_distribution<float>& ys) {
    char b[48];
    std::snprintf(b, sizeof b, "%.2f,%.2f", x(rng), ys(rng));
    return std::string(b);
  };
  std::string s = "wait 6\n";  // past the bar and the walk-in
  for (int i = 0; i < commands; ++i) {
    const int k = kind(rng);
    if (k <= 9)
      s += "tap " + point(y) + "\n";
    else if (k <= 29)
      s += "drag " + point(shelfY) + " to " + point(laneY) + " over 0.3\n";
    else if (k <= 37)
      s += std::string("hold ") + (k % 2 ? "-4.05,-2.45" : "4.05,-2.45") + " " + std::to_string(pause(rng)) + "\n";
    else if (k <= 41)
      s += "drag " + point(y) + " to " + point(y) + " over 0.2\n";
    else
      s += "wait " + std::to_string(pause(rng) / 4) + "\n";
  }
  return s;
}

TEST(ShopRobustness, RandomInputThroughTheShopLogsNoErrorsAndSellsFive) {
  const fs::path dir = fs::temp_directory_path() / ("cw_shop_robust_" + std::to_string(::getpid()));
  int filled = 0;
  for (unsigned seed = 31; seed < 37; ++seed) {
    SCOPED_TRACE(seed);
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    std::ofstream(dir / "random.play") << randomScript(seed, 250);
    game::Order::get().cart.clear();
    std::vector<std::string> log;
    const int id = eng::Log::get().addListener([&](const std::string& l) { log.push_back(l); });
    app::Options o;
    o.headless = true;
    o.script = (dir / "random.play").string();
    o.prefsDir = (dir / "prefs").string();
    o.stateFile = std::string(CW_SOURCE_DIR) + "/tests/e2e/state/nail_polish_shop.json";
    o.scene = 7;
    o.seed = seed;
    o.maxSeconds = 600;
    const int status = app::runGame(o);
    eng::Log::get().removeListener(id);
    for (const auto& l : log)
      if (l.rfind("error: ", 0) == 0 && l.find("scene 8 not loaded") == std::string::npos) ADD_FAILURE() << l;
    EXPECT_EQ(status, 0);
    EXPECT_LE(game::Order::get().cart.size(), 5u);
    filled += game::Order::get().cart.size() == 5;
  }
  EXPECT_GT(filled, 0) << "no run filled the cart: the input explores too little";
  std::printf("runs that filled the cart: %d of 6\n", filled);
  game::Order::get().cart.clear();
  fs::remove_all(dir);
}

}  // namespace
