#pragma once
// Lines of a text as the bundled font lays them out: the text's own line
// breaks, and, given a width, breaks at spaces so that no line is wider. The
// text mesh draws these lines, and the layout test measures the same ones.
#include <string>
#include <vector>

namespace eng {

// Width in world units of one line drawn `fontSize` units tall at
// `pixelsPerUnit` (0 when the font cannot be opened).
float lineWidth(const std::string& line, float fontSize, float pixelsPerUnit);

// The lines of `text`; with wrapWidth > 0 each is at most that wide, except a
// single word wider than it, which stays whole on its own line.
std::vector<std::string> layoutLines(const std::string& text, float fontSize, float wrapWidth, float pixelsPerUnit);

}  // namespace eng
