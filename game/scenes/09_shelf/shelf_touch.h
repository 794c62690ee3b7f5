#pragma once
// Hands the presses on a shelf item (item > 0) or on the shelf itself (0) to
// the shelf screen, which tells a drag that scrolls from a tap that shows.
#include "engine/core/component.h"

namespace game::shelf {

class ShelfTouch : public eng::Behaviour<ShelfTouch> {
 public:
  static constexpr std::string_view kTypeName = "ShelfTouch";
  static void describe(eng::ClassBuilder<ShelfTouch>& b) { b.field("item", &ShelfTouch::item); }

  int item = 0;

  void onPointerDown(const eng::PointerEvent& ev) override;
  void onPointerDrag(const eng::PointerEvent& ev) override;
  void onPointerUp(const eng::PointerEvent& ev) override;
};

}  // namespace game::shelf
