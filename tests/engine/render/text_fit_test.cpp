// A text with a width limit is drawn smaller rather than past its panel: the
// calculator's display at the longest a checkout can reach (five two-digit
// prices, then the largest total) stays within the limit, and the same text
// without one runs wider, so the probe sees the difference.
#include <gtest/gtest.h>

#include "tests/engine/render/render_fixture.h"

namespace {

class TextFit : public test::RenderFixture {
 protected:
  // Columns of the shot holding any lit pixel: the text's drawn width.
  int drawnWidth(const std::string& text, float maxWidth) {
    TearDown();
    shot_ = nullptr;  // freed with the old renderer
    SetUp();
    const std::string limit = maxWidth > 0 ? ", \"maxWidth\": " + std::to_string(maxWidth) : "";
    scene(R"({"name": "Canvas", "components": [{"type": "Canvas", "referenceSize": [1200, 800]}],
              "children": [{"name": "display", "position": [0, 0, 0],
                            "components": [{"type": "UIText", "text": ")" +
          text + R"(", "fontSize": 60, "color": "#ffffff")" + limit + "}]}]}");
    frame();
    shoot();
    int first = -1, last = -1;
    for (int x = 0; x < 480; ++x)
      for (int y = 0; y < 320; ++y)
        if (px(x, y).r > 60) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    return first < 0 ? 0 : last - first + 1;
  }
};

TEST_F(TextFit, TheLongestDisplayStaysWithinItsWidth) {
  // 420 canvas pixels at 1200 across a 480-pixel shot.
  const int limit = 420 * 480 / 1200;
  for (const char* text : {"14+14+14+14+14", "11+13+12+11+16+", "Total = 70"}) {
    SCOPED_TRACE(text);
    const int fitted = drawnWidth(text, 420);
    EXPECT_GT(fitted, limit / 2) << "still drawn, and not to a dot";
    EXPECT_LE(fitted, limit + 1);
  }
  EXPECT_GT(drawnWidth("14+14+14+14+14", 0), limit + 10) << "without the limit the text runs past it";
  EXPECT_EQ(drawnWidth("7+", 420), drawnWidth("7+", 0)) << "a short text keeps its size";
}

}  // namespace
