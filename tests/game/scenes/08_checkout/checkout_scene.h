#pragma once
// The checkout built in code: the controller, the counter, the calculator on
// a canvas, the bag, the wallet and panel, the receipt and the end buttons,
// with a sound manager on a recording backend and an ad manager, and a scene
// loader that only records which scene the game asks for. Art is left out.
//   The product starts at (-6.13, -2.41) and slides to the counter at
//   (-2.24, -2.41); the bag "col" is at (2.5, -1.5), 2 x 2.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/interaction.h"
#include "engine/platform/prefs.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_audio.h"
#include "tests/support/scene_test.h"

class CheckoutCounter;

namespace checkout_test {

class CheckoutScene : public testing_support::SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the cart, seeds the random numbers, builds the scene, runs a frame.
  void begin(std::vector<int> items = {3, 7, 1, 12, 5}, std::uint64_t seed = 7);

  CheckoutCounter& checkout();

  // A calculator key as the child presses it; false when it is switched off.
  bool key(const std::string& name);
  bool keyOn(const std::string& name);
  // Types text on the keys "key0".."key9" and "plus" ('+').
  void type(const std::string& keys);
  std::string display();
  std::string total();
  std::string price();

  // The pointer, in world units under the main camera.
  // The current product, once its price is accepted, dragged into the bag.
  void bagItem();
  // Types the price, accepts it ("equal" for the fifth) and bags it.
  void ringUp();
  void ringUpAll();

  // A tap on the tap button of NAME, as the button sends it (with its number).
  void tap(eng::GameObject& o);
  bool tapEnabled(eng::GameObject& o);

  // A log line written exactly so ("ok" is part of many lines).
  bool logged(const std::string& line) const;
  float alpha(const std::string& name);
  int started(const std::string& clip) const;

  static constexpr glm::vec2 kBag = {2.5f, -1.5f};
  static constexpr glm::vec2 kCounter = {-2.24f, -2.41f};

 private:
  void build();
  void hint(const std::string& name);
  eng::GameObject& uiKey(const std::string& name, const std::string& message, const std::string& argument);
  void endButton(const std::string& name);

  eng::GameObject* controller_ = nullptr;
  eng::GameObject* canvas_ = nullptr;
};

}  // namespace checkout_test
