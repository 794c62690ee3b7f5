/*
 * Tests the text tables, the choice of a language and the component that shows a text. One fixture
 * loads the shipped tables and compares them with English; the other writes small tables to a
 * temporary folder to see how gaps and broken files are handled. The choice turns locale names
 * into two-letter codes, then ranks the asked, saved and system languages against the loaded
 * tables. The fixtures hold their own Texts, while the component test switches the shared one and
 * sets it back to English.
 */
#include "engine/platform/texts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "engine/render/text_mesh.h"
#include "tests/support/log_capture.h"

namespace fs = std::filesystem;

namespace {

// The tests of the shipped tables loop over this list, so they check a new language only once its
// code is added here.
const char* const kShipped[] = {"en", "de", "fr", "es", "it", "pt", "nl", "pl", "tr", "ru"};

class ShippedTexts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(texts.load(CW_SOURCE_DIR "/assets/texts", "en")); }
  eng::Texts texts;
};

TEST_F(ShippedTexts, EveryTableHoldsEveryEnglishKeyAndNoOther) {
  const auto* en = texts.table("en");
  ASSERT_NE(en, nullptr);
  ASSERT_FALSE(en->empty());
  for (const char* code : kShipped) {
    const auto* t = texts.table(code);
    ASSERT_NE(t, nullptr) << code << ".json is missing or unreadable";
    for (const auto& [key, english] : *en) {
      auto it = t->find(key);
      // Notes the gap and goes on, so one run names each missing key and the end iterator is not
      // read.
      if (it == t->end()) {
        ADD_FAILURE() << code << ".json lacks \"" << key << "\" (English: \"" << english << "\")";
        continue;
      }
      EXPECT_FALSE(it->second.empty()) << code << " " << key;
      EXPECT_EQ(it->second.find('\n'), std::string::npos) << code << " " << key << ": the layout breaks lines";
    }
    // The other direction: a key found here but not in English would leave the other languages no
    // English text to fall back on.
    for (const auto& [key, text] : *t)
      EXPECT_TRUE(en->count(key)) << code << ".json has \"" << key << "\", English not";
  }
  EXPECT_EQ(texts.languages().front(), "en");
}

// The browser page's own messages (loading, failures) come in every language
// the game's texts do.
TEST_F(ShippedTexts, ThePagesMessagesAreInEveryLanguage) {
  std::ifstream in(CW_SOURCE_DIR "/tools/web/page_texts.json");
  const auto page = nlohmann::json::parse(in);
  ASSERT_TRUE(page.contains("en"));
  for (const char* code : kShipped) {
    // `page` is const, and operator[] on a const json needs the key to be there, so this must stop
    // the test before the lookups below.
    ASSERT_TRUE(page.contains(code)) << "page_texts.json has no \"" << code << "\"";
    for (const auto& [key, english] : page["en"].items()) {
      EXPECT_TRUE(page[code].contains(key)) << code << " lacks \"" << key << "\"";
      EXPECT_FALSE(page[code].value(key, "").empty()) << code << " " << key;
    }
    for (const auto& [key, text] : page[code].items()) EXPECT_TRUE(page["en"].contains(key)) << code << " " << key;
  }
}

// The gate names its digits in words: a child who cannot read must not be
// able to match them to the keys, in any language.
TEST_F(ShippedTexts, TheGatesWordsAreNineDifferentWordsWithoutDigits) {
  static const char* const kDigits[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  std::set<std::string> names;
  for (const char* code : kShipped) {
    ASSERT_TRUE(texts.use(code));
    std::set<std::string> words;
    for (const char* d : kDigits) {
      const std::string w = texts.text(std::string("gate.") + d);
      // The gate joins its three words with ", ", so a space or comma inside a word would blur
      // where it ends.
      EXPECT_EQ(w.find_first_of("0123456789 ,"), std::string::npos) << code << " " << d << ": \"" << w << "\"";
      // A key answers to "gate WORD" and to its English name: no word may be another key's English name.
      for (const char* other : kDigits)
        EXPECT_TRUE(w != other || std::string(other) == d) << code << ": \"" << w << "\" names the key " << other;
      words.insert(w);
    }
    EXPECT_EQ(words.size(), 9u) << code << ": two digits share a word";
    names.insert(texts.text("language.name"));
  }
  EXPECT_EQ(names.size(), std::size(kShipped)) << "each language is named apart in the parent corner";
}

class TextFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cw_texts_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // The temporary stream is closed at the end of the statement, so the file is complete before
  // load() reads it.
  void write(const std::string& file, const std::string& body) { std::ofstream(dir / file) << body; }
  fs::path dir;
  eng::Texts texts;
};

TEST_F(TextFolder, AMissingKeyShowsEnglishAndIsLoggedOnceWithItsLanguage) {
  write("en.json", R"({"_notes": {"a": "x"}, "a": "Apple", "b": "Bear"})");
  write("de.json", R"({"a": "Apfel", "b": 3})");  // a number is no text
  write("notes.json", R"({"a": "not a language"})");
  testing_support::LogCapture log;
  ASSERT_TRUE(texts.load(dir.string(), "de"));
  EXPECT_TRUE(log.contains("\"b\" is no text"));
  // notes.json sits in the same folder but gives no language, and English leads although "de"
  // sorts before it.
  EXPECT_EQ(texts.languages(), (std::vector<std::string>{"en", "de"}));
  EXPECT_EQ(texts.text("a"), "Apfel");
  EXPECT_EQ(texts.text("b"), "Bear");
  EXPECT_EQ(texts.text("b"), "Bear");
  EXPECT_EQ(log.count("text \"b\" missing in de"), 1u) << log.all();
  EXPECT_EQ(texts.text("_notes"), "_notes") << "notes are no texts";
  EXPECT_EQ(texts.text("zebra"), "zebra") << "a key no table has shows itself";
  EXPECT_TRUE(log.contains("\"zebra\" is in no table"));
}

TEST_F(TextFolder, AnUnknownLanguageIsEnglishAndBrokenTablesAreLeftOut) {
  write("en.json", R"({"a": "Apple"})");
  write("fr.json", "{ \"a\": ");  // cut off
  testing_support::LogCapture log;
  // English alone is enough for load() to succeed; the asked French table is broken, so the
  // language falls back.
  ASSERT_TRUE(texts.load(dir.string(), "fr"));
  EXPECT_EQ(texts.language(), "en");
  EXPECT_TRUE(log.contains("fr.json is no JSON object"));
  EXPECT_FALSE(texts.use("xx"));
  EXPECT_EQ(texts.text("a"), "Apple");
  fs::remove(dir / "en.json");
  // Now just the broken French table is left: load() fails, and the Apple of the earlier load is
  // gone.
  EXPECT_FALSE(texts.load(dir.string(), "en"));
  EXPECT_EQ(texts.text("a"), "a");
}

// The part before '_', '-', '.' or '@' counts if it is two letters, and comes out in lower case:
// RU_ru gives ru, while english is too long, C too short and 12 has no letters.
TEST(LanguageChoice, LocaleNamesGiveTheirLanguage) {
  const std::map<std::string, std::string> cases = {{"de_DE.UTF-8", "de"},
                                                    {"pt-BR", "pt"},
                                                    {"fr", "fr"},
                                                    {"RU_ru", "ru"},
                                                    {"nl_BE@euro", "nl"},
                                                    {"C", ""},
                                                    {"C.UTF-8", ""},
                                                    {"POSIX", ""},
                                                    {"", ""},
                                                    {"12_34", ""},
                                                    {"tr_TR.ISO-8859-9", "tr"},
                                                    {"english", ""}};
  for (const auto& [locale, code] : cases) EXPECT_EQ(eng::languageCode(locale), code) << locale;
}

TEST(LanguageChoice, TheDesktopReadsLcAllThenLcMessagesThenLang) {
  std::map<std::string, std::string> env;
  // Reads from the map, so the real environment is neither used nor changed; as with the real
  // function, nullptr means unset.
  auto getenv = [&](const char* n) -> const char* {
    auto it = env.find(n);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_TRUE(eng::systemLanguages(getenv).empty());
  env["LANG"] = "pl_PL.UTF-8";
  EXPECT_EQ(eng::systemLanguages(getenv), std::vector<std::string>{"pl_PL.UTF-8"});
  env["LC_MESSAGES"] = "it_IT";
  env["LC_ALL"] = "";  // set but empty counts as unset
  EXPECT_EQ(eng::systemLanguages(getenv), std::vector<std::string>{"it_IT"});
  env["LC_ALL"] = "C";  // the C locale wins, and means English
  EXPECT_EQ(eng::systemLanguages(getenv), std::vector<std::string>{"C"});
  eng::setSystemLanguages({"es-MX", "en-US"});  // the browser's list
  EXPECT_EQ(eng::systemLanguages(getenv), (std::vector<std::string>{"es-MX", "en-US"}));
  // The list outlives this test, so it is emptied again for the tests after it.
  eng::setSystemLanguages({});
}

TEST_F(ShippedTexts, TheAskedLanguageComesBeforeTheSavedOneAndTheSystems) {
  struct Case {
    const char* asked;
    const char* saved;
    std::vector<std::string> system;
    const char* shown;
  };
  const Case cases[] = {
      {"", "", {}, "en"},
      {"", "", {"C"}, "en"},
      {"", "", {"xx_XX", "de-AT", "fr"}, "de"},  // the first with a table
      {"", "tr", {"de_DE"}, "tr"},
      {"", "xx", {"de_DE"}, "de"},  // a saved code without a table counts for nothing
      {"ru", "tr", {"de_DE"}, "ru"},
      {"pt_BR.UTF-8", "", {}, "pt"},
      {"xx", "tr", {"de"}, "en"},  // asked for, but no table: English
  };
  // An asked language without a table ends the search at English, but a saved one is passed over:
  // xx asked with tr saved gives en, while xx saved with de_DE as the system's gives de.
  for (const Case& c : cases)
    EXPECT_EQ(eng::chooseLanguage(c.asked, c.saved, c.system, texts), c.shown)
        << "asked " << c.asked << ", saved " << c.saved;
}

// The code sits in the key's name with the value 1, so saving ru has to remove language.de, or two
// choices would stand at once.
TEST(LanguageChoice, TheSavedChoiceIsOneKeyUnderItsOwnPrefix) {
  eng::Prefs prefs;
  EXPECT_EQ(eng::savedLanguage(prefs), "");
  prefs.setInt("parentCorner.music", 0);
  eng::saveLanguage(prefs, "de");
  eng::saveLanguage(prefs, "ru");
  EXPECT_EQ(eng::savedLanguage(prefs), "ru");
  EXPECT_FALSE(prefs.hasKey("language.de"));
  EXPECT_EQ(prefs.getInt("language.ru"), 1);
  // The default of 1 tells a kept 0 from a lost key.
  EXPECT_EQ(prefs.getInt("parentCorner.music", 1), 0) << "other keys stay";
}

TEST(LocalTextComponent, ShowsItsKeysTextAndFollowsASwitch) {
  eng::Texts& texts = eng::Texts::get();
  ASSERT_TRUE(texts.load(CW_SOURCE_DIR "/assets/texts", "de"));
  eng::Engine engine;
  auto& o = engine.createObject("label");
  auto& mesh = o.addComponent<eng::TextMesh>();
  auto& local = o.addComponent<eng::LocalText>();
  local.key = "parent.music";
  // apply() puts the key's text into the mesh on the same object; it is called by hand here, as no
  // frame runs.
  local.apply();
  EXPECT_EQ(mesh.text, "Musik");
  texts.use("fr");
  local.apply();
  EXPECT_EQ(mesh.text, "Musique");
  texts.use("en");
}

}  // namespace
