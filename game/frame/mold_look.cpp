/*
 * Dresses an object as the order's i-th mold: number and colour are looked up separately, each
 * with its own logged fallback, then both are put on the sprite.
 */
#include "game/frame/mold_look.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"

namespace game {

int moldOfOrder(std::size_t i) {
  const auto& molds = Order::get().molds;
  // i counts from 0, and the size test must come first because it guards the indexing.
  if (i < molds.size() && molds[i] >= 1 && molds[i] <= 9) return molds[i];
  eng::logInfo("no mold " + std::to_string(i + 1) + " in the order: mold " + std::to_string(i + 1) + " shown");
  // The remainder keeps the fallback within 1..9: i = 2 gives 3, i = 9 gives 1 again.
  return static_cast<int>(i % 9) + 1;
}

eng::Color colourOfOrder(std::size_t i) {
  const auto& colours = Order::get().colours;
  if (i < colours.size()) return colours[i];
  eng::logInfo("no colour for mold " + std::to_string(i + 1) + " in the order: shown white");
  return eng::Color::white();
}

void showColouredMold(eng::GameObject& obj, int mold, eng::Color colour) {
  if (mold < 1 || mold > 9) {
    eng::logError("no mold " + std::to_string(mold) + ": mold 1 shown on " + obj.name());
    mold = 1;
  }
  setResourceSprite(obj, kColouredMoldPath, mold);
  spriteOf(obj).color = colour;
}

void showOrderedMold(eng::GameObject& obj, std::size_t i) { showColouredMold(obj, moldOfOrder(i), colourOfOrder(i)); }

}  // namespace game
