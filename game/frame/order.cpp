/*
 * Holds the one shared order, clears it between trips and fills in what a scene started on its own
 * would lack.
 */
#include "game/frame/order.h"

#include <algorithm>

#include "game/frame/game_rules.h"

namespace game {

Order& Order::get() {
  static Order* order = new Order();  // lives until the process ends
  return *order;
}

void Order::reset(From from) {
  kitInBox = 0;
  product = 0;
  fridgeSlot = 0;
  productsPacked = 0;
  molds.clear();
  cart.clear();
  if (from == From::MainMenu) bottle = 0;
}

bool Order::ensureProduct(int last) {
  if (product >= kLipstick && product <= last) return false;
  product = kLipstick;
  return true;
}

bool Order::ensureThreeMolds() {
  if (molds.size() >= 3) return false;
  // Present entries keep their places and taken numbers are skipped: {2} becomes {2, 1, 3}.
  for (int n = 1; molds.size() < 3; ++n)
    if (std::find(molds.begin(), molds.end(), n) == molds.end()) molds.push_back(n);
  return true;
}

}  // namespace game
