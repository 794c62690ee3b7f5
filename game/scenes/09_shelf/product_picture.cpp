/*
 * Builds a product's picture as a small tree of sprites under a given parent. buildProduct
 * branches on the product: a kit gets a case, three wells and three fills, the nail polish three
 * bottles with fill and cap. Both branches draw through the sprite helper and tintedFill, and take
 * their shapes and colours from the shelf entry. All places are local, so the caller can move or
 * scale the parent as a whole.
 */
#include "game/scenes/09_shelf/product_picture.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "game/frame/game_rules.h"
#include "game/frame/scene_helpers.h"

namespace game::shelf {

namespace {
constexpr const char* kKitFill = "s1_Lipstick/Lipstick Mixing/color";
constexpr const char* kKitWell = "s2_MoldColors/Kits/Lipstick Kit/Moulds/shape";
constexpr const char* kBottle = "s1_Lipstick/Nail Polish Mixing/Empty Bottles/mold";
constexpr const char* kBottleFill = "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/color";
// Where the colouring line puts the wells in a kit, and the bottling line the
// fill in a bottle (lower in the tall bottle, mold 3).
constexpr float kWellX[3] = {-0.855f, 0.095f, 0.855f};
constexpr float kWellY = 0.118f;
constexpr glm::vec3 kFill = {-0.098f, -0.56f, 0.01f};
constexpr glm::vec3 kTallFill = {-0.008f, -0.568f, 0.01f};
constexpr float kBottleGap = 1.3f;

// Creates one child with a sprite. Rotation is in degrees about z, and the scale leaves z at 1.
eng::GameObject& sprite(eng::GameObject& parent, const std::string& name, const std::string& path, int order,
                        glm::vec3 at, float rotation = 0.0f, float scale = 1.0f) {
  eng::GameObject& o = eng::createObject(name, &parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles({0, 0, rotation});
  o.transform().setLocalScale({scale, scale, 1});
  auto& s = o.addComponent<eng::SpriteRenderer>();
  s.sprite = path;
  s.sortingOrder = order;
  return o;
}
}  // namespace

// The fill starts at the parent's origin, so the caller places it, either through the parent or
// afterwards. Alpha is forced to 1, whatever the chosen colour carries.
eng::GameObject& tintedFill(eng::GameObject& parent, int n, const eng::Color& c, bool bottle, int order) {
  eng::GameObject& o = sprite(parent, "fill", resourcePath(bottle ? kBottleFill : kKitFill, n), order, {0, 0, 0});
  auto& s = spriteOf(o);
  s.color = {c.r, c.g, c.b, 1.0f};
  if (bottle) s.pivot = {0.37727f, 0.0f};
  return o;
}

glm::vec2 productSize(int product) { return product == kNailPolish ? glm::vec2{3.8f, 1.9f} : glm::vec2{3.0f, 1.2f}; }

void buildProduct(eng::GameObject& parent, const ShelfEntry& e, int order) {
  if (e.product != kNailPolish) {
    sprite(parent, "kitCase", resourcePath("s2_MoldColors/Kits/kit", e.product), order, {0, 0, 0.02f});
    for (int i = 0; i < 3; ++i) {
      // The wells sit 0.1 lower than kWellY, at 0.018.
      const glm::vec3 at{kWellX[i], kWellY - 0.1f, 0.0f};
      sprite(parent, "well" + std::to_string(i + 1), resourcePath(kKitWell, e.molds[i]), order + 1, at, 2.45f, 0.8f);
      // The holder repeats the well's place, tilt and scale, because tintedFill takes none of
      // them. Change both together, or the fill no longer lines up with its well.
      eng::GameObject& holder = eng::createObject("shape" + std::to_string(i + 1), &parent);
      holder.transform().setLocalPosition({at.x, at.y, -0.01f});
      holder.transform().setLocalEulerAngles({0, 0, 2.45f});
      holder.transform().setLocalScale({0.8f, 0.8f, 1});
      tintedFill(holder, e.molds[i], e.colours[i], false, order + 2);
    }
    return;
  }
  for (int i = 0; i < 3; ++i) {
    // The three bottles stand at -1.3, 0 and 1.3, centred on the parent.
    const float x = (static_cast<float>(i) - 1.0f) * kBottleGap;
    eng::GameObject& b =
        sprite(parent, "bottle" + std::to_string(i + 1), resourcePath(kBottle, e.molds[i]), order + 2, {x, 0, 0});
    // The fill draws two layers below its bottle, so it shows through from behind the glass.
    eng::GameObject& fill = tintedFill(b, e.molds[i], e.colours[i], true, order);
    fill.transform().setLocalPosition(e.molds[i] == 3 ? kTallFill : kFill);
    // The cap goes by the bottle's place in the row, 1 to 3, not by its mold or colour.
    sprite(b, "cap", resourcePath("s5_Nailpolish/cap", i + 1), order + 3, {0, 0.74f, -0.02f}, 0.0f, 1.15f);
  }
}

}  // namespace game::shelf
