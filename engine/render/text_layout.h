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

// Where each line's middle sits below the first one's, in world units: one
// step of lineSpacing font sizes per line, half a step for an empty line (a
// paragraph's gap).
std::vector<float> lineOffsets(const std::vector<std::string>& lines, float fontSize, float lineSpacing);

// From the top of the first line to the bottom of the last.
float textHeight(const std::vector<std::string>& lines, float fontSize, float lineSpacing);

}  // namespace eng
