#pragma once
// Text in the world, drawn with the bundled font: the characters are
// `fontSize` world units tall, aligned left, centre or right on the object's
// position and centred vertically on it. Changing `text` shows on the next frame.
// With a wrap width the text is broken at spaces into lines no wider than it
// (see text_layout.h): the first line is centred on the position and the
// others follow below, `lineSpacing` font sizes apart (an empty line, a
// paragraph's gap, half that).
#include <string>
#include <vector>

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
        .field("wrapWidth", &TextMesh::wrapWidth, Bounds::from(0, 1000))
        .field("lineSpacing", &TextMesh::lineSpacing, Bounds::above(0, 10))
        .message("SetText", &TextMesh::setText);
  }

  std::string text;
  Color color = Color::bytes(0x4a, 0x2c, 0x5a);
  float fontSize = 0.5f;
  std::string alignment = "center";  // "left", "center" or "right"
  int sortingOrder = 0;
  float wrapWidth = 0.0f;    // world units; 0: one line per line break of the text
  float lineSpacing = 1.4f;  // wrapped lines' distance, in font sizes

  void setText(const std::string& t) { text = t; }
  int drawSortingOrder() const override { return sortingOrder; }
  void draw(DrawContext& ctx) override;

 private:
  void drawLine(DrawContext& ctx, const std::string& line, int px, float y);
  // The wrapped lines of the last draw, kept while text, size and width stay.
  std::string laidText_;
  int laidPx_ = 0;
  float laidWidth_ = 0.0f;
  std::vector<std::string> lines_;
};

// The horizontal pivot of an alignment name: left 0, center 0.5, right 1.
float alignmentPivot(const std::string& alignment);

}  // namespace eng
