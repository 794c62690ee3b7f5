/*
 * Reads, checks and writes the list of finished products as JSON. At construction the text goes
 * from the saved file through parse and parseEntry into memory; after that, each change to the
 * list ends in save, which writes the whole list anew. Colours are rounded to whole bytes on the
 * way in, so memory and file hold the same values. A file that exists but cannot be read switches
 * saving off for the run.
 */
#include "game/frame/shelf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/saved_file.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"

namespace game {

using nlohmann::json;

namespace {
Shelf* g_shelf = nullptr;

// Clamped before scaling, so a channel outside 0..1 still fits two hex digits; 0.5 gives 127.5,
// which rounds to 128.
int byte(float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); }

std::string hex(const eng::Color& c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

bool fromHex(const json& v, eng::Color& out) {
  if (!v.is_string()) return false;
  const std::string s = v.get<std::string>();
  if (s.size() != 7 || s[0] != '#') return false;
  int rgb[3];
  for (int i = 0; i < 3; ++i) {
    const std::string pair = s.substr(1 + 2 * i, 2);
    // Both digits are tested because stoi alone is too lenient: it would take "+5" as 5 and stop
    // quietly at the g of "5g".
    if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
      return false;
    rgb[i] = std::stoi(pair, nullptr, 16);
  }
  out = eng::Color::bytes(rgb[0], rgb[1], rgb[2]);
  return true;
}

bool whole(const json& v, long long lo, long long hi, std::int32_t& out) {
  if (!v.is_number_integer()) return false;
  // An unsigned number too big for long long would turn negative in the conversion below, so it is
  // compared as unsigned first. This needs hi to be zero or more.
  if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) return false;
  const long long n = v.get<long long>();
  if (n < lo || n > hi) return false;
  out = static_cast<std::int32_t>(n);
  return true;
}

constexpr long long kMostMade = 2147483647;
}  // namespace

Shelf& Shelf::get() {
  static Shelf memoryOnly;
  // With no shelf installed, callers share one without a path, so save writes nothing.
  return g_shelf ? *g_shelf : memoryOnly;
}

// The pointer is not owned: the shelf must outlive its use here, or be replaced before it is
// destroyed.
void Shelf::setCurrent(Shelf* s) { g_shelf = s; }

Shelf::Shelf(const std::string& dir) : path_((std::filesystem::path(dir) / "shelf.json").string()) { load(); }

// Fills e key by key, so a refused entry may be left half filled. Pass a fresh one.
bool Shelf::parseEntry(const json& j, ShelfEntry& e, std::string& why) {
  if (!j.is_object()) return why = "a product is not an object", false;
  for (auto& [k, v] : j.items()) {
    if (k == "n") {
      if (!whole(v, 1, kMostMade, e.number)) return why = "\"n\" is not a whole number 1 or more", false;
    } else if (k == "product") {
      if (!whole(v, kLipstick, kNailPolish, e.product)) return why = "\"product\" is not 1..4", false;
    } else if (k == "molds") {
      if (!v.is_array() || v.size() != 3) return why = "\"molds\" is not a list of three", false;
      for (std::size_t i = 0; i < 3; ++i) {
        std::int32_t m = 0;
        if (!whole(v[i], 1, 9, m)) return why = "a mold is not 1..9", false;
        e.molds[i] = m;
      }
    } else if (k == "colours") {
      if (!v.is_array() || v.size() != 3) return why = "\"colours\" is not a list of three", false;
      for (std::size_t i = 0; i < 3; ++i)
        if (!fromHex(v[i], e.colours[i])) return why = "a colour is not \"#rrggbb\"", false;
    } else {
      return why = "unknown key \"" + k + "\" in a product", false;
    }
  }
  // Zero is the starting value of a fresh entry, so it shows the key was absent. Molds and colours
  // may be absent and keep their defaults.
  if (e.number == 0 || e.product == 0) return why = "a product without \"n\" or \"product\"", false;
  return true;
}

bool Shelf::parse(std::string_view text, std::vector<ShelfEntry>& entries, std::int32_t& made, std::string& why) {
  // Entries sit at depth 3 (object, list, entry, its lists); anything deeper
  // is refused while parsing, so a deeply nested file is never built.
  json::parser_callback_t shallow = [](int depth, json::parse_event_t, json&) {
    // The numbers in a product's molds list are reported at depth 4, the deepest a valid file
    // goes. The throw ends the parse and becomes the reason in the catch below.
    if (depth > 4) throw std::runtime_error("nested deeper than a shelf");
    return true;
  };
  json doc;
  try {
    doc = json::parse(text, shallow);
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
  if (!doc.is_object()) return why = "not a JSON object", false;
  // Collected in locals, so entries and made stay untouched when anything is refused.
  std::vector<ShelfEntry> got;
  std::int32_t count = 0;
  for (auto& [k, v] : doc.items()) {
    if (k == "made") {
      if (!whole(v, 0, kMostMade, count)) return why = "\"made\" is not a whole number", false;
    } else if (k == "products") {
      if (!v.is_array() || v.size() > kMaxEntries)
        return why = "\"products\" is not a list of at most " + std::to_string(kMaxEntries), false;
      for (auto& item : v) {
        ShelfEntry e;
        if (!parseEntry(item, e, why)) return false;
        got.push_back(e);
      }
    } else {
      return why = "unknown key \"" + k + "\"", false;
    }
  }
  // Gaps are fine, duplicates are not: 5, 6, 9 passes and 5, 5 fails.
  for (std::size_t i = 1; i < got.size(); ++i)
    if (got[i].number <= got[i - 1].number) return why = "products out of the order made", false;
  // add numbers the next product made + 1; with a last "n" of 7 and "made" of 5 it would hand out
  // 6, out of order.
  if (!got.empty() && count < got.back().number) return why = "\"made\" is less than the last product's \"n\"", false;
  entries = std::move(got);
  made = count;
  return true;
}

std::string Shelf::serialise(const std::vector<ShelfEntry>& entries, std::int32_t made) {
  // Made an array explicitly, so an empty shelf is written as [] and not null, which parse
  // refuses.
  json list = json::array();
  for (const ShelfEntry& e : entries)
    list.push_back({{"n", e.number},
                    {"product", e.product},
                    {"molds", {e.molds[0], e.molds[1], e.molds[2]}},
                    {"colours", {hex(e.colours[0]), hex(e.colours[1]), hex(e.colours[2])}}});
  return json{{"made", made}, {"products", list}}.dump() + "\n";
}

std::string Shelf::describe(const ShelfEntry& e) {
  std::string s = "product " + std::to_string(e.product) + " molds";
  for (int m : e.molds) s += " " + std::to_string(m);
  s += " colours";
  for (const eng::Color& c : e.colours) s += " " + hex(c);
  return s;
}

void Shelf::load() {
  std::string text, why;
  switch (eng::saved_file::read(path_, text, why)) {
    case eng::saved_file::Read::Missing:
      return;
    case eng::saved_file::Read::Unreadable:
      // The file may still be good, so save must not overwrite it.
      readOnly_ = true;
      eng::logError("shelf file " + path_ + " cannot be read (" + why +
                    "); left as it is, starting with an empty shelf that this run does not save");
      return;
    case eng::saved_file::Read::Ok:
      // Text that parses badly is handled below like a damaged file, with the reason from parse.
      if (parse(text, entries_, made_, why)) return;
      break;
    case eng::saved_file::Read::Damaged:
      break;
  }
  std::string keptWhy;
  const std::string aside = eng::saved_file::keepAside(path_, keptWhy);
  const std::string kept =
      aside.empty() ? "not kept aside (" + keptWhy + "), so the next save replaces it" : "kept as " + aside;
  eng::logError("shelf file " + path_ + " is unreadable (" + why + "); " + kept + ", starting with an empty shelf");
}

void Shelf::save() {
  if (path_.empty() || readOnly_) return;
  std::string why;
  const bool ok = eng::saved_file::write(path_, serialise(entries_, made_), why);
  // Only the first of a row of failures is logged; a save that works arms the message again.
  if (!ok && saveOk_) eng::logError("shelf not saved to " + path_ + ": " + why);
  saveOk_ = ok;
}

void Shelf::add(ShelfEntry e) {
  // Kept as the file keeps it, so this run shows what a later run reads.
  for (eng::Color& c : e.colours) c = eng::Color::bytes(byte(c.r), byte(c.g), byte(c.b));
  if (made_ < kMostMade) ++made_;
  e.number = made_;
  entries_.push_back(e);
  // Removing one is enough, as parse and set also keep to the limit.
  if (entries_.size() > kMaxEntries) entries_.erase(entries_.begin());
  save();
  eng::logInfo("shelf: kept number " + std::to_string(e.number) + ", " + describe(e) + "; " +
               std::to_string(entries_.size()) + " on the shelf");
}

void Shelf::addFromOrder() {
  const Order& order = Order::get();
  ShelfEntry e;
  e.product = std::clamp<std::int32_t>(order.product, kLipstick, kNailPolish);
  bool short_ = order.product != e.product || order.molds.size() < 3 || order.colours.size() < 3;
  std::vector<int> molds = order.molds;
  // Fills up with the lowest numbers not yet used: 4 alone becomes 4, 1, 2.
  for (int n = 1; molds.size() < 3; ++n)
    if (std::find(molds.begin(), molds.end(), n) == molds.end()) molds.push_back(n);
  for (std::size_t i = 0; i < 3; ++i) {
    // Held to the range parseEntry accepts, since one mold outside it would make the next load
    // refuse the whole file.
    e.molds[i] = std::clamp(molds[i], 1, 9);
    if (i < order.colours.size()) e.colours[i] = order.colours[i];
  }
  if (short_) eng::logInfo("shelf: the order was short of a product, molds or colours; made up");
  add(e);
}

void Shelf::clear() {
  // The count of products made stays, so after 12 products the next is still number 13.
  entries_.clear();
  save();
  eng::logInfo("shelf: cleared");
}

void Shelf::set(std::vector<ShelfEntry> entries) {
  // The newest are last, so the front goes: of 65 entries the first 5 are dropped and the rest
  // numbered 1 to 60.
  if (entries.size() > kMaxEntries) entries.erase(entries.begin(), entries.end() - kMaxEntries);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].number = static_cast<std::int32_t>(i + 1);
  for (ShelfEntry& e : entries)
    for (eng::Color& c : e.colours) c = eng::Color::bytes(byte(c.r), byte(c.g), byte(c.b));
  entries_ = std::move(entries);
  // Equal to the last number given, as parse requires.
  made_ = static_cast<std::int32_t>(entries_.size());
  save();
}

}  // namespace game
