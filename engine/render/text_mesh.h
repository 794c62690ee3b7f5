#pragma once
// Text in the world, drawn with the bundled font: the characters are
// `fontSize` world units tall, aligned left, centre or right on the object's
// position and centred vertically on it. Changing `text` shows on the next frame.
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/drawable.h"

namespace eng {

class TextMesh : public Behaviour<TextMesh, Drawable> {
 public:
  static constexpr std::string_view kTypeName = "TextMesh";
  static void describe(ClassBuilder<TextMesh>& b) {
    b.field("text", &TextMesh::text)
        .field("color", &TextMesh::color)
        .field("fontSize", &TextMesh::fontSize, Bounds::above(0, 100))
        .field("alignment", &TextMesh::alignment)
        .field("sortingOrder", &TextMesh::sortingOrder)
        .message("SetText", &TextMesh::setText);
  }

  std::string text;
  Color color = Color::bytes(0x4a, 0x2c, 0x5a);
  float fontSize = 0.5f;
  std::string alignment = "center";  // "left", "center" or "right"
  int sortingOrder = 0;

  void setText(const std::string& t) { text = t; }
  int drawSortingOrder() const override { return sortingOrder; }
  void draw(DrawContext& ctx) override;
};

// The horizontal pivot of an alignment name: left 0, center 0.5, right 1.
float alignmentPivot(const std::string& alignment);

}  // namespace eng
