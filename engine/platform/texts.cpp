/*
 * Reads one JSON table per language into the shared Texts object, looks keys up there with English
 * and then the key itself as fallbacks, and picks and stores the language to show. Switching takes
 * two steps: use() or load() changes the tables or the language, then applyTexts() makes each
 * LocalText fetch its text again. The references text() returns for found keys point into the
 * tables, so they must not be held across a load().
 */
#include "engine/platform/texts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "engine/render/image_cache.h"
#include "engine/render/text_mesh.h"

namespace eng {

namespace {
constexpr std::string_view kEnglish = "en";
constexpr std::uintmax_t kMaxTableBytes = 256 * 1024;

std::vector<std::string>& handedInLanguages() {
  static std::vector<std::string> v;
  return v;
}

// A table file's texts; false (logged) when it is no readable flat object.
bool readTable(const std::filesystem::path& file, std::map<std::string, std::string, std::less<>>& out) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  // The size is checked before parsing, so an oversized file is never read; exactly 262144 bytes
  // still passes.
  if (ec || size > kMaxTableBytes) {
    logError("texts " + file.string() + " cannot be read" + (ec ? ": " + ec.message() : ": too large"));
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  // With exceptions off, malformed JSON or a stream that did not open gives a discarded value,
  // which is no object, so the next check covers both.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) {
    logError("texts " + file.string() + " is no JSON object of key -> text");
    return false;
  }
  for (const auto& [key, value] : j.items()) {
    // The empty-key test must come first, since key[0] is looked at next; a skipped "_notes"
    // object would otherwise be logged as no text.
    if (key.empty() || key[0] == '_') continue;  // notes for translators
    if (value.is_string())
      out[key] = value.get<std::string>();
    else
      logError("texts " + file.string() + ": \"" + key + "\" is no text");
  }
  return true;
}
}  // namespace

Texts& Texts::get() {
  static Texts t;
  return t;
}

bool Texts::load(const std::string& folder, std::string_view language) {
  // Set before the outcome is known, so that after a load that finds no table text() does not load
  // again on its own.
  triedDefault_ = true;
  tables_.clear();
  codes_.clear();
  missingLogged_.clear();
  std::error_code ec;
  // With ec passed, a missing folder gives an empty iteration instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const auto& p = entry.path();
    // Only a name that is already a bare lower-case code passes: "de.json" is taken, while
    // "DE.json" (code "de") and "pt-BR.json" (code "pt") are skipped.
    if (p.extension() != ".json" || languageCode(p.stem().string()) != p.stem().string()) continue;
    Table t;
    // A table that fails to read is left out entirely, so has() is false for its language.
    if (readTable(p, t)) tables_[p.stem().string()] = std::move(t);
  }
  for (const auto& [code, t] : tables_) codes_.push_back(code);
  // The map yields sorted codes and the partition keeps that order: de, en, fr becomes en, de, fr.
  std::stable_partition(codes_.begin(), codes_.end(), [](const std::string& c) { return c == kEnglish; });
  const bool english = has(kEnglish);
  // A data folder without texts at all (a test's fixture) warns; one whose English is gone is broken.
  if (!english && !std::filesystem::is_directory(folder, ec))
    logWarning("texts: no folder " + folder + ": the texts show their keys");
  else if (!english)
    logError("texts: no English table in " + folder + ": the texts show their keys");
  // Becomes "en" even when English has no table; text() copes with a null table and shows the
  // keys.
  language_ = has(language) ? std::string(language) : std::string(kEnglish);
  return english;
}

bool Texts::use(std::string_view language) {
  if (!has(language)) return false;
  language_ = std::string(language);
  logInfo("texts: " + language_);
  return true;
}

const std::map<std::string, std::string, std::less<>>* Texts::table(std::string_view language) const {
  auto it = tables_.find(language);
  return it == tables_.end() ? nullptr : &it->second;
}

const std::string& Texts::text(std::string_view key) {
  // Nobody loaded tables (a test's own engine): English from the assets folder.
  if (tables_.empty() && !triedDefault_) {
    triedDefault_ = true;
    load(ImageCache::get().root() + "/texts", kEnglish);
  }
  if (const Table* t = table(language_))
    if (auto it = t->find(key); it != t->end()) return it->second;
  const Table* en = table(kEnglish);
  // The empty iterator only fills the place when there is no English table; the test of en below
  // keeps it from being compared.
  const auto english = en ? en->find(key) : Table::const_iterator{};
  const bool inEnglish = en && english != en->end();
  // insert() reports true only for a new entry, so a key asked for repeatedly logs once per
  // language until the next load().
  if (missingLogged_.insert(language_ + " " + std::string(key)).second) {
    if (inEnglish)
      logWarning("text \"" + std::string(key) + "\" missing in " + language_ + ": English shown");
    else
      logError("text \"" + std::string(key) + "\" is in no table: its key shown");
  }
  if (inEnglish) return english->second;
  return *unknownKeys_.insert(std::string(key)).first;  // kept: the reference stays valid
}

const std::string& text(std::string_view key) { return Texts::get().text(key); }

// Cuts at the first separator and lower-cases what stands before it: "de_DE.UTF-8" gives "de",
// "C.UTF-8" leaves one letter and gives "". Another non-letter before the cut, such as a digit,
// rejects the whole name.
std::string languageCode(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    if (!std::isalpha(static_cast<unsigned char>(c))) return "";
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // ISO 639 codes have two or three letters; "C" and "POSIX" are none.
  return code.size() == 2 || (code.size() == 3 && code != "c") ? code : "";
}

std::vector<std::string> systemLanguages(const std::function<const char*(const char*)>& getenv) {
  if (!handedInLanguages().empty()) return handedInLanguages();
  const auto read = getenv ? getenv : [](const char* name) { return static_cast<const char*>(std::getenv(name)); };
  // The first non-empty variable settles it, even if it names no language: LC_ALL=C with
  // LANG=de_DE gives {"C"}, and chooseLanguage() then ends at English.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = read(name); v && *v) return {v};
  return {};
}

void setSystemLanguages(std::vector<std::string> locales) { handedInLanguages() = std::move(locales); }

std::string chooseLanguage(std::string_view asked, std::string_view saved, const std::vector<std::string>& system,
                           const Texts& texts) {
  // An explicit request without a table goes straight to English; neither the saved choice nor the
  // system's languages are tried.
  if (!asked.empty()) {
    const std::string code = languageCode(asked);
    if (texts.has(code)) return code;
    logWarning("no texts in language \"" + std::string(asked) + "\": English shown");
    return std::string(kEnglish);
  }
  if (texts.has(saved)) return std::string(saved);
  for (const std::string& locale : system)
    if (const std::string code = languageCode(locale); texts.has(code)) return code;
  return std::string(kEnglish);
}

std::string savedLanguage(const Prefs& prefs) {
  for (const auto& [key, value] : prefs.values())
    if (key.starts_with(kLanguageKeyPrefix) && value == 1) return key.substr(kLanguageKeyPrefix.size());
  return "";
}

void saveLanguage(Prefs& prefs, std::string_view code) {
  // Keys are gathered first so that nothing is deleted while prefs.values() is being walked.
  std::vector<std::string> old;
  for (const auto& [key, value] : prefs.values())
    if (key.starts_with(kLanguageKeyPrefix)) old.push_back(key);
  const std::string key = std::string(kLanguageKeyPrefix) + std::string(code);
  for (const std::string& k : old)
    if (k != key) prefs.deleteKey(k);
  prefs.setInt(key, 1);
}

namespace {
// Goes on into the children whether or not this object has a LocalText, so labels at any depth are
// reached.
void applyUnder(GameObject& o) {
  if (auto* local = o.getComponent<LocalText>()) local->apply();
  for (std::size_t i = 0; i < o.childCount(); ++i) applyUnder(o.child(i));
}
}  // namespace

void applyTexts() {
  if (Engine* e = Engine::currentOrNull())
    for (GameObject* root : e->roots()) applyUnder(*root);
}

// The result always has at least one page: "" gives one empty page, "a\fb" gives two, and a
// trailing break adds an empty last page.
std::vector<std::string> pagesOf(const std::string& text) {
  std::vector<std::string> cut;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(kPageBreak, from);
    cut.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return cut;
    from = at + 1;
  }
}

void LocalText::describe(ClassBuilder<LocalText>& b) {
  b.field("key", &LocalText::key)
      .field("width", &LocalText::width, Bounds::from(0, 100))
      .field("height", &LocalText::height, Bounds::from(0, 100));
}

// compose wins over key; with neither set, the mesh keeps the text it has.
void LocalText::apply() {
  if (key.empty() && !compose) return;
  const std::vector<std::string> cut = pagesOf(compose ? compose() : text(key));
  pages_ = static_cast<int>(cut.size());
  // Page 3 of a four-page text becomes page 1 when the new language has only two. As pagesOf()
  // never returns an empty list, the upper bound is at least 0 and the index below is valid.
  page = std::clamp(page, 0, pages_ - 1);
  if (auto* t = gameObject().getComponent<TextMesh>()) t->text = cut[static_cast<std::size_t>(page)];
}

}  // namespace eng
