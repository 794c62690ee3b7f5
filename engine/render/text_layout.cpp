/*
 * Breaks a text into lines and places them vertically. Line breaks in the text split it into
 * paragraphs, and with a positive wrap width and an open font each paragraph is broken again at
 * spaces by its measured pixel width. The resulting lines then feed the offsets and the total
 * height, which need no font.
 */
#include "engine/render/text_layout.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/render/fonts.h"

namespace eng {

namespace {
int pixels(float units, float ppu) { return static_cast<int>(std::lround(units * ppu)); }

int widthPx(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

void wrapInto(TTF_Font* f, const std::string& paragraph, int maxPx, std::vector<std::string>& out) {
  std::string line;
  std::size_t at = 0;
  // The end itself is visited too, so an empty paragraph still gives one empty line.
  while (at <= paragraph.size()) {
    std::size_t space = paragraph.find(' ', at);
    if (space == std::string::npos) space = paragraph.size();
    const std::string word = paragraph.substr(at, space - at);
    const std::string longer = line.empty() ? word : line + " " + word;
    // A word that starts a line is taken unmeasured, so one wider than maxPx stays whole and the
    // loop still moves on.
    if (!line.empty() && widthPx(f, longer) > maxPx) {
      out.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    at = space + 1;
  }
  out.push_back(line);
}
}  // namespace

float lineWidth(const std::string& line, float fontSize, float pixelsPerUnit) {
  TTF_Font* f = Fonts::get().font(pixels(fontSize, pixelsPerUnit));
  return f ? static_cast<float>(widthPx(f, line)) / pixelsPerUnit : 0.0f;
}

std::vector<std::string> layoutLines(const std::string& text, float fontSize, float wrapWidth, float pixelsPerUnit) {
  std::vector<std::string> lines;
  TTF_Font* f = wrapWidth > 0.0f ? Fonts::get().font(pixels(fontSize, pixelsPerUnit)) : nullptr;
  std::size_t at = 0;
  // Text ending in a line break gives a last empty line: "a\n" becomes "a" and "".
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string paragraph = text.substr(at, end - at);
    if (f)  // rounded down: a line never passes the width at any size
      wrapInto(f, paragraph, static_cast<int>(std::floor(wrapWidth * pixelsPerUnit + 1e-3f)), lines);
    else
      lines.push_back(paragraph);
    at = end + 1;
  }
  return lines;
}

std::vector<float> lineOffsets(const std::vector<std::string>& lines, float fontSize, float lineSpacing) {
  std::vector<float> at;
  float y = 0.0f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The step belongs to the line it leads to. With size 0.5 and spacing 1.4, the lines "a", "",
    // "b" sit at 0, 0.35 and 1.05.
    if (i > 0) y += (lines[i].empty() ? 0.5f : 1.0f) * lineSpacing * fontSize;
    at.push_back(y);
  }
  return at;
}

float textHeight(const std::vector<std::string>& lines, float fontSize, float lineSpacing) {
  // Offsets run between line middles, so half a font size is added at either end.
  return lines.empty() ? 0.0f : lineOffsets(lines, fontSize, lineSpacing).back() + fontSize;
}

}  // namespace eng
