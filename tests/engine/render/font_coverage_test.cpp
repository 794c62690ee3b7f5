// The bundled font is cut down to the characters the game shows; a text
// added to a scene or a language without re-running tools/subset_font.py
// would draw boxes.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void collectTexts(const nlohmann::json& node, const std::string& where,
                  std::vector<std::pair<std::string, std::string>>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if ((key == "text" || key == "label") && value.is_string())
        out.emplace_back(where, value.get<std::string>());
      else
        collectTexts(value, where, out);
    }
  } else if (node.is_array()) {
    for (const auto& value : node) collectTexts(value, where, out);
  }
}

// Code points of a UTF-8 text (the scene files are UTF-8).
std::vector<char32_t> codePoints(const std::string& s) {
  std::vector<char32_t> cps;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = len == 1 ? c : c & (0x3F >> (len - 1));
    for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    cps.push_back(cp);
    i += len;
  }
  return cps;
}

class FontCoverage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    font_ = TTF_OpenFont(CW_SOURCE_DIR "/assets/fonts/DejaVuSans.ttf", 20);
    ASSERT_NE(font_, nullptr) << TTF_GetError();
  }
  void TearDown() override {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
  }
  bool has(char32_t cp) const { return TTF_GlyphIsProvided32(font_, cp) != 0; }
  TTF_Font* font_ = nullptr;
};

TEST_F(FontCoverage, EverySceneTextCanBeDrawn) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& entry : fs::directory_iterator(CW_SOURCE_DIR "/assets/scenes")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const auto scene = nlohmann::json::parse(in, nullptr, true, true);
    collectTexts(scene, entry.path().filename().string(), texts);
  }
  ASSERT_FALSE(texts.empty());
  for (const auto& [file, text] : texts)
    for (char32_t cp : codePoints(text))
      if (cp != '\n') {
        EXPECT_TRUE(has(cp)) << file << ": U+" << std::hex << static_cast<unsigned>(cp) << " of \"" << text << "\"";
      }
}

TEST_F(FontCoverage, EveryLanguagesTextsCanBeDrawn) {
  int tables = 0;
  for (const auto& entry : fs::directory_iterator(CW_SOURCE_DIR "/assets/texts")) {
    if (entry.path().extension() != ".json") continue;
    ++tables;
    std::ifstream in(entry.path());
    const auto table = nlohmann::json::parse(in);
    for (const auto& [key, text] : table.items()) {
      if (key.starts_with("_")) continue;
      for (char32_t cp : codePoints(text.get<std::string>()))
        EXPECT_TRUE(has(cp)) << entry.path().filename().string() << " " << key << ": U+" << std::hex
                             << static_cast<unsigned>(cp) << " of \"" << text.get<std::string>() << "\"";
    }
  }
  EXPECT_GE(tables, 10) << "English and at least nine translations";
}

TEST_F(FontCoverage, CodeTextsCanBeDrawn) {
  // Counters and prices are digits; parent texts are plain Latin with punctuation.
  for (char32_t cp = 0x20; cp < 0x7F; ++cp) EXPECT_TRUE(has(cp)) << "U+" << std::hex << static_cast<unsigned>(cp);
}

}  // namespace
