#pragma once
// The order: everything one trip through the workshop hands from scene to
// scene (the product, its molds and colours, the cart and the counters). It
// is the only holder of that state: every scene reads and writes it here, and
// --state sets it before the first scene starts. The scene-file and state-file
// spellings of each field are in docs/glossary.md.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace game {

struct Order {
  static Order& get();

  // The product chosen on the selection screen (a game::Product); state key
  // "selBtn".
  std::int32_t product = 0;
  // Numbers (1..9) of the molds chosen in the mixing lab, in the order they
  // reached the belt; "moldNumber".
  std::vector<int> molds;
  // One colour per coloured mold, in mold order; "colorSel".
  std::vector<eng::Color> colours;
  // The colour last chosen and the number (1..6) of its button.
  eng::Color lastColour{0, 0, 0, 0};
  std::int32_t lastColourButton = 0;
  // Numbers of the products dropped in the shop's cart, in drop order;
  // "itemNmbr". The last one also as its text, as the cart read it.
  std::vector<int> cart;
  std::string lastCartItem;
  // How many times the shop offered the rate box; "currentaddnumber".
  std::int32_t rateOffers = 0;
  // The kit being packed (1..3, 4 once the third is in); "kitPack".
  std::int32_t kitInBox = 0;
  // The fridge slot of the mold on offer (1..3, 4 once the third is in);
  // "moldInFridge".
  std::int32_t fridgeSlot = 0;
  // Products packed since the main menu; earns the unlocks; "selUnlockCount".
  std::int32_t productsPacked = 0;
  // The bottle being capped and boxed (1..3), 0 outside bottling.
  std::int32_t bottle = 0;

  // Where the order is started again. Both clear the product, molds, cart and
  // counters; the main menu's also the bottle number. The colours and the rate
  // box count are kept.
  enum class From { MainMenu, Checkout };
  void reset(From from);

  // A scene started on its own: a product outside first..last becomes
  // lipstick (true when it did).
  bool ensureProduct(int last);
  // A mold list short of three is made up with the lowest unused numbers
  // (true when it was short).
  bool ensureThreeMolds();
};

}  // namespace game
