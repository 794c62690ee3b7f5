#pragma once
// The shop built in code with its controller, a sound manager on a recording
// backend and a scene loader that records every load (the checkout is not
// built; its load only counts). Art is left out (empty sprites draw 1 x 1).
//   Shelf products, tag "items", 1 x 1 colliders, sorting order 10 + k:
//   "item07" (-3, 1.5) showing the sprite of item 3, "item12" (-1.5, 1.5),
//   "item03" (0, 1.5), "item01" (1.5, 1.5), "item05" (3, 1.5),
//   "item09" (-3, 0), "item10" (1.5, 0).
//   The cart "col" (trigger, 2 x 1.2) and "shopItems" at (0, -2); walk
//   buttons at (+-4, -2.6), "next" at (3.5, -1), the rate box "rateBox" at
//   (0, 0) in front of everything with its answers "rateYes", "rateNo".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/interaction.h"
#include "engine/platform/prefs.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_audio.h"
#include "tests/support/scene_test.h"

class ShopFloor;

namespace shop_test {

class ShopScene : public testing_support::SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the shop and runs its first frame; the bar starts at barWidth.
  void begin(float barWidth = 1.7f);
  // Runs until the walk buttons are on and the products draggable.
  void untilShopping();
  ShopFloor& shop();

  // The pointer, in world units under the main camera; each runs a frame.
  // Press on the product's centre, move it onto `to`, one more frame.
  void dragTo(const std::string& name, glm::vec2 to);
  // Drags it into the cart and lets go.
  void dropInCart(const std::string& name);
  // The release message of NAME's tap button, as the button sends it.
  void tapUp(const std::string& name);
  bool walking();
  float characterX();
  int order(const std::string& name);

  static constexpr glm::vec2 kCart = {0, -2};

 private:
  void build(float barWidth);
  void buildRateBox();
  eng::GameObject& button(const std::string& name, eng::GameObject* target, const std::string& down,
                          const std::string& up, glm::vec3 at);
  eng::GameObject* controller_ = nullptr;
};

}  // namespace shop_test
