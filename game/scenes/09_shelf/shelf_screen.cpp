/*
 * Lays the finished products out on two scrolling shelves and turns touches into scrolling or a
 * large view. start builds boards and items once under "shelfRows" and works out the scroll limit.
 * A touch then runs through press, drag and release, which share the pressed item, the starting
 * positions and the dragging flag. Item numbers count from 1 for the newest product, and start and
 * showLarge must turn them into entries in the same way.
 */
#include "game/scenes/09_shelf/shelf_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/shelf.h"
#include "game/frame/tap_button.h"
#include "game/scenes/09_shelf/product_picture.h"
#include "game/scenes/09_shelf/shelf_touch.h"

namespace game::shelf {

namespace {
// Two shelves whose boards' tops are at these heights; the columns are this
// far apart, the first one clear of the house button; four fit on screen.
constexpr float kBoardTop[2] = {0.1f, -2.35f};
constexpr float kFirstX = -2.45f;
constexpr float kColumn = 2.05f;
constexpr int kColumnsShown = 4;
// What a tap on an item hits: its whole place on the shelf, larger than the
// picture in it.
constexpr glm::vec2 kPlace = {1.95f, 1.25f};
constexpr float kKitScale = 0.6f, kBottleScale = 0.5f;
constexpr float kLargeScale = 1.35f;
// A finger that moves more than this is scrolling, not tapping.
constexpr float kDragSlop = 0.2f;
constexpr int kItemOrder = 10, kLargeOrder = 62;

float itemScale(int product) { return product == kNailPolish ? kBottleScale : kKitScale; }
}  // namespace

// Makes both methods reachable as messages by name, so showLarge can be called with a number that
// did not come from release.
void ShelfScreen::describe(eng::ClassBuilder<ShelfScreen>& b) {
  b.message("showLarge", &ShelfScreen::showLarge).message("closeLarge", &ShelfScreen::closeLarge);
}

void ShelfScreen::start() {
  setMainCameraAspect();
  const auto& entries = Shelf::get().entries();
  eng::GameObject& rows = *eng::find("shelfRows");
  const int n = static_cast<int>(entries.size());
  // Two products share a column, rounded up: 9 products need 5 columns. With 8 or fewer the boards
  // still fill the four shown.
  const int columns = std::max(kColumnsShown, (n + 1) / 2);
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < 2; ++r) {
      eng::GameObject& board = eng::createObject("board", &rows);
      board.transform().setLocalPosition({kFirstX + kColumn * static_cast<float>(c), kBoardTop[r] - 0.15f, 0.5f});
      auto& s = board.addComponent<eng::SpriteRenderer>();
      s.sprite = "shelf/board";
      s.sortingOrder = 2;
    }
  // Newest first: down each column, then to the next one.
  for (int i = 0; i < n; ++i) {
    const ShelfEntry& e = entries[static_cast<std::size_t>(n - 1 - i)];
    // Item index 3 lands in column 1, lower row.
    const int c = i / 2, r = i % 2;
    const float scale = itemScale(e.product);
    const glm::vec2 size = productSize(e.product) * scale;
    eng::GameObject& item = eng::createObject("item" + std::to_string(i + 1), &rows);
    // Raised by half its height so the picture's bottom edge rests on the board. A kit is 1.2 *
    // 0.6 = 0.72 tall and sits 0.36 above it.
    item.transform().setLocalPosition({kFirstX + kColumn * static_cast<float>(c), kBoardTop[r] + size.y / 2, 0});
    item.transform().setLocalScale({scale, scale, 1});
    buildProduct(item, e, kItemOrder);
    auto& box = item.addComponent<eng::BoxCollider>();
    // The collider scales with the item, so world sizes are divided by the scale to come out as
    // kPlace.
    box.size = {kPlace.x / scale, kPlace.y / scale, 0.2f};
    // Lifts the taller box so its bottom also meets the board: for a kit (1.25 - 0.72) / 2 = 0.265
    // in world units, on top of the 0.36 above.
    box.center = {0, (kPlace.y - size.y) / 2 / scale, 0};
    item.addComponent<ShelfTouch>().item = i + 1;
  }
  // Five columns with four shown give -2.05, one column of travel; four columns give 0.
  scrollMin_ = -kColumn * static_cast<float>(columns - kColumnsShown);
  if (n == 0)
    showHint("emptyHint");
  else
    hideHint("emptyHint");
  // The reference is kept because later calls need the view while it is inactive.
  big_ = eng::find("bigView");
  big_->setActive(false);
  eng::logInfo("shelf shown: " + std::to_string(n) + " products");
}

void ShelfScreen::update() {
  forceLandscapeLeft();
  if (!eng::Input::get().keyDown(eng::Key::Back)) return;
  if (big_ && big_->activeSelf())
    closeLarge();
  else
    eng::loadScene(kSceneSelection);
}

// Without a main camera this gives 0 for every position, so a drag measures no distance.
float ShelfScreen::worldX(glm::vec2 screen) const {
  eng::Camera* cam = eng::Camera::main();
  return cam ? cam->screenToWorldPoint({screen.x, screen.y, 0}).x : 0.0f;
}

// Limits the shelves to the range from scrollMin_ to 0, so neither end can be dragged past its
// edge.
void ShelfScreen::scrollTo(float x) {
  eng::GameObject& rows = *eng::find("shelfRows");
  glm::vec3 at = rows.transform().localPosition();
  at.x = std::clamp(x, scrollMin_, 0.0f);
  rows.transform().setLocalPosition(at);
}

// Stores where the finger and the shelves were, both in x, as the fixed starting point for the
// whole drag.
void ShelfScreen::press(glm::vec2 screen, int item) {
  pressed_ = item;
  dragging_ = false;
  pressX_ = worldX(screen);
  rowsAtPress_ = eng::find("shelfRows")->transform().localPosition().x;
}

void ShelfScreen::drag(glm::vec2 screen) {
  if (pressed_ < 0) return;
  // Measured from the press, not from the last event, so the shelves follow the finger without
  // adding up errors. From a press at 1.0 to 0.5 the shelves move 0.5 to the left of where they
  // stood.
  const float dx = worldX(screen) - pressX_;
  // Once set, the flag holds until release, so a finger that returns to its start still does not
  // count as a tap.
  if (!dragging_ && std::abs(dx) > kDragSlop) dragging_ = true;
  if (dragging_) scrollTo(rowsAtPress_ + dx);
}

void ShelfScreen::release(int item) {
  // Worked out before the state is cleared below. The finger must have been pressed on the same
  // item, and item 0, the shelf itself, opens nothing.
  const bool tap = pressed_ == item && !dragging_;
  pressed_ = -1;
  if (dragging_)
    eng::logInfo("shelf scrolled to " + std::to_string(eng::find("shelfRows")->transform().localPosition().x));
  dragging_ = false;
  if (tap && item > 0) showLarge(item);
}

void ShelfScreen::showLarge(int item) {
  const auto& entries = Shelf::get().entries();
  const int n = static_cast<int>(entries.size());
  if (item < 1 || item > n || !big_) return;
  // Same mapping as in start: of 5 products, item 1 is entry 4, the newest. It holds only while
  // the number of entries is the one start laid out.
  const ShelfEntry& e = entries[static_cast<std::size_t>(n - item)];
  big_->setActive(true);
  eng::GameObject* old = big_->findChild("bigProduct");
  // Takes away the picture of the previous showing, so two products do not pile up in the view.
  if (old) eng::destroy(*old);
  eng::GameObject& picture = eng::createObject("bigProduct", big_.get());
  picture.transform().setLocalPosition({0, 0.1f, -0.1f});
  picture.transform().setLocalScale({kLargeScale, kLargeScale, 1});
  buildProduct(picture, e, kLargeOrder);
  successCue();
  eng::logInfo("shelf: showing number " + std::to_string(e.number) + " large");
}

// Does nothing when the view is already closed.
void ShelfScreen::closeLarge() {
  if (!big_ || !big_->activeSelf()) return;
  big_->setActive(false);
  eng::logInfo("shelf: large view closed");
}

}  // namespace game::shelf
