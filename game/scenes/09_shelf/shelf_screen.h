#pragma once
// The shelf screen (scene 9, opened from the selection): every product the
// child finished, newest first, standing on two shelves that scroll sideways
// by drag when there are more than fit. A tap shows one large with a small
// cheer; a tap on the large view, or the back key, puts it back. The house
// button and the back key lead to the selection. An empty shelf points the
// hint hand at the house, the way to make a product.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game::shelf {

class ShelfScreen : public eng::Behaviour<ShelfScreen> {
 public:
  static constexpr std::string_view kTypeName = "ShelfScreen";
  static void describe(eng::ClassBuilder<ShelfScreen>& b);

  void start() override;
  void update() override;

  void press(glm::vec2 screen, int item);
  void drag(glm::vec2 screen);
  void release(int item);

  void showLarge(int item);
  void closeLarge();

  // The scroll range: how far left the shelves may move (0 when all fit).
  float scrollMin() const { return scrollMin_; }

 private:
  float worldX(glm::vec2 screen) const;
  void scrollTo(float x);

  eng::ObjectRef big_;
  float scrollMin_ = 0.0f;
  float pressX_ = 0.0f, rowsAtPress_ = 0.0f;
  int pressed_ = -1;  // the item pressed (0 the shelf), -1 none
  bool dragging_ = false;
};

}  // namespace game::shelf
