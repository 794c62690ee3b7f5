#pragma once
// The texts shown to grown-ups (the consent question, the privacy notice, the
// parental gate, the parent corner, the ads' labels) in the parent's
// language. One table per language, <assets>/texts/CODE.json, a flat JSON
// object of key -> text that a translator edits; en.json is the reference and
// holds every key, with a "_notes" object saying where each text stands and
// how much room it has. Keys starting with "_" are no texts.
//
// Code names keys, never sentences: text("gate.title"). The app loads the
// tables at start; without that, the first text asked for loads English from
// the image cache's assets folder. A key missing from
// the table in use shows the English text, with one log line naming the key
// and the language; a key English lacks too shows the key itself.
//
// The language: --lang CODE, else the parent corner's saved choice, else the
// system's (LC_ALL, LC_MESSAGES, LANG on the desktop; navigator.languages in
// the browser, handed in by the page), else English.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace eng {

class Prefs;

class Texts {
 public:
  static Texts& get();

  // Reads the tables in FOLDER and shows `language` (English when it has no
  // table). False when English cannot be read; the texts then show their keys.
  bool load(const std::string& folder, std::string_view language);
  // Switches to another loaded table; false (and nothing changes) without one.
  bool use(std::string_view language);
  const std::string& text(std::string_view key);

  const std::string& language() const { return language_; }
  // The codes that have a table, English first, then in alphabetical order.
  const std::vector<std::string>& languages() const { return codes_; }
  bool has(std::string_view language) const { return tables_.count(std::string(language)) > 0; }
  // The table of one language as read (tests compare the keys).
  const std::map<std::string, std::string, std::less<>>* table(std::string_view language) const;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Table, std::less<>> tables_;
  std::vector<std::string> codes_;
  std::string language_ = "en";
  bool triedDefault_ = false;
  std::set<std::string, std::less<>> missingLogged_;  // "LANG KEY", logged once each
  std::set<std::string, std::less<>> unknownKeys_;
};

// Texts::get().text(key).
const std::string& text(std::string_view key);

// The language code of a locale name: "de" from "de_DE.UTF-8", "pt-BR" or
// "DE"; "" from "C", "POSIX", "" or anything that is no language.
std::string languageCode(std::string_view locale);

// The system's languages in order of preference. Desktop: the first of
// LC_ALL, LC_MESSAGES, LANG that is set and not empty (as the C library
// reads them); a list handed in by setSystemLanguages (the browser's) wins.
std::vector<std::string> systemLanguages(const std::function<const char*(const char*)>& getenv = nullptr);
void setSystemLanguages(std::vector<std::string> locales);

// The language to show: `asked` when given (English when it has no table),
// else `saved` when it has a table, else the first system language with one,
// else English.
std::string chooseLanguage(std::string_view asked, std::string_view saved, const std::vector<std::string>& system,
                           const Texts& texts);

// The parent corner's choice, saved as "language.CODE" = 1 (one such key).
inline constexpr std::string_view kLanguageKeyPrefix = "language.";
std::string savedLanguage(const Prefs& prefs);
void saveLanguage(Prefs& prefs, std::string_view code);

// Every LocalText of the running engine, shown or not, shows its key's text
// again (after a switch of language).
void applyTexts();

// Shows the text of `key` on its object's text mesh, at awake and whenever
// apply() is called; or, when code sets `compose`, the text it makes of the
// tables (the privacy text with its folder). `width` and `height` are the
// room the text has in its box (world units, before the object's scale;
// height 0: one line): the layout test fails a text of any language that
// needs more. A text too long for one box is cut into pages at form feeds
// ('\f', kPageBreak); the box shows `page` (kept within the pages there are,
// which a switch of language may change).
inline constexpr char kPageBreak = '\f';
std::vector<std::string> pagesOf(const std::string& text);

class LocalText : public Behaviour<LocalText> {
 public:
  static constexpr std::string_view kTypeName = "LocalText";
  static void describe(ClassBuilder<LocalText>& b);

  std::string key;
  float width = 0.0f;
  float height = 0.0f;
  std::function<std::string()> compose;
  int page = 0;

  void awake() override { apply(); }
  void apply();
  int pages() const { return pages_; }

 private:
  int pages_ = 1;
};

}  // namespace eng
