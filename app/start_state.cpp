/*
 * Turns a JSON object of state keys into a StartState and later copies that into the game's Order
 * and Shelf. Text and file input meet in mapStartState, which hands each key to a Reader; the
 * Reader finds it in a table or a special case, checks the value and stores it. Parsing touches no
 * game state, so a refused file changes nothing there. applyStartState walks the same counter
 * table, so one row serves both reading and applying.
 */
#include "app/start_state.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "app/json_input.h"
#include "engine/core/log.h"
#include "game/frame/order.h"
#include "game/frame/shelf.h"

namespace app {

namespace {

using nlohmann::json;

// A state file is a few hundred bytes of flat keys and short lists.
constexpr JsonLimits kLimits{64u << 10, 8};
// The game counts on from these (one more each shop visit, one more each
// packed kit), so what a file may set leaves them far from the int's end.
constexpr long long kMostCounted = 1'000'000;

using game::Order;

// One row ties a JSON name to the StartState member it is read into and the Order member it is
// applied to. Both bounds are inclusive.
struct CounterKey {
  std::string_view name;
  std::optional<std::int32_t> StartState::*field;
  std::int32_t Order::*target;
  long long lo, hi;
};
// The packing and fridge counters reach 4 once their third item is in;
// the game sets them back to 0 before it counts them up again.
const CounterKey kCounters[] = {
    {"selBtn", &StartState::selBtn, &Order::product, 0, 4},
    {"currentaddnumber", &StartState::currentaddnumber, &Order::rateOffers, 0, kMostCounted},
    {"kitPack", &StartState::kitPack, &Order::kitInBox, 0, 4},
    {"moldInFridge", &StartState::moldInFridge, &Order::fridgeSlot, 0, 4},
    {"selUnlockCount", &StartState::selUnlockCount, &Order::productsPacked, 0, kMostCounted},
};

// Here lo and hi bound each element and most bounds the length; shorter lists pass. There is no
// target member, so a new row also needs its own line in applyStartState.
struct ListKey {
  std::string_view name;
  std::optional<std::vector<int>> StartState::*field;
  long long lo, hi;
  std::size_t most;
};
// Three molds are chosen in the mixing lab, five items go into the cart.
const ListKey kLists[] = {
    {"moldNumber", &StartState::moldNumber, 1, 9, 3},
    {"itemNmbr", &StartState::itemNmbr, 0, 99, 5},
};
constexpr std::size_t kMostColours = 3;

std::string shown(const json& v) { return shownJson(v); }

std::string range(long long lo, long long hi) { return std::to_string(lo) + ".." + std::to_string(hi); }

// Needs hi to be zero or more, since it is cast to unsigned below. A number written as 3.0 is
// refused because JSON holds it as a float. The value of out counts only when the result is true.
bool wholeIn(const json& v, long long lo, long long hi, long long& out) {
  if (!v.is_number_integer()) return false;
  // Must come before the signed conversion: 18446744073709551615 would otherwise turn into -1 and
  // be compared as that.
  if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) return false;
  out = v.get<long long>();
  return out >= lo && out <= hi;
}

bool hexColour(const std::string& s, eng::Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  int vals[4] = {0, 0, 0, 255};
  // Seven characters give three pairs and nine give four, so without an alpha pair vals[3] stays
  // 255. "#e04070" becomes 224, 64, 112, 255.
  for (std::size_t i = 0; i < (s.size() - 1) / 2; ++i) {
    std::size_t used = 0;
    const std::string pair = s.substr(1 + 2 * i, 2);
    // Both characters are checked first because stoi would take a sign or a leading space, and
    // throws when it finds no digit. The cast keeps negative char values out of isxdigit.
    if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
      return false;
    vals[i] = std::stoi(pair, &used, 16);
  }
  out = eng::Color::bytes(vals[0], vals[1], vals[2], vals[3]);
  return true;
}

bool colour(const json& v, eng::Color& out) {
  if (v.is_string()) return hexColour(v.get<std::string>(), out);
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
  float c[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    const double d = v[i].get<double>();
    // Put as a negated range so that a NaN, which fails every comparison, is refused as well.
    if (!(d >= 0.0 && d <= 1.0)) return false;
    c[i] = static_cast<float>(d);
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

class Reader {
 public:
  // Keeps references only, so all three arguments must outlive the Reader.
  Reader(const std::string& source, StartState& out, std::string& error) : src_(source), out_(out), err_(error) {}

  bool key(const std::string& k, const json& v) {
    for (auto& c : kCounters)
      if (c.name == k) return counter(c, v);
    for (auto& l : kLists)
      if (l.name == k) return list(l, v);
    if (k == "colorSel") return colours(v);
    if (k == "shelf") return shelf(v);
    return fail("unknown key " + shown(json(k)) +
                " (known: selBtn, moldNumber, colorSel, itemNmbr, currentaddnumber, kitPack, moldInFridge, "
                "selUnlockCount, shelf)");
  }

 private:
  // Returns false so that callers can set the message and give up in one statement.
  bool fail(const std::string& what) {
    err_ = src_ + ": " + what;
    return false;
  }
  bool bad(std::string_view k, const std::string& needs, const json& v) {
    return fail("key \"" + std::string(k) + "\": needs " + needs + ", got " + shown(v));
  }
  bool counter(const CounterKey& c, const json& v) {
    long long n = 0;
    if (!wholeIn(v, c.lo, c.hi, n)) return bad(c.name, "a whole number " + range(c.lo, c.hi), v);
    out_.*c.field = static_cast<std::int32_t>(n);
    return true;
  }
  bool list(const ListKey& l, const json& v) {
    const std::string needs = "a list of at most " + std::to_string(l.most) + " whole numbers " + range(l.lo, l.hi);
    if (!v.is_array() || v.size() > l.most) return bad(l.name, needs, v);
    // Gathered aside so that the field is set only once every element has passed. On failure the
    // message shows the offending element, not the list: [3, 12] for moldNumber reports 12. An
    // empty list passes and counts as given.
    std::vector<int> got;
    for (auto& e : v) {
      long long n = 0;
      if (!wholeIn(e, l.lo, l.hi, n)) return bad(l.name, needs, e);
      got.push_back(static_cast<int>(n));
    }
    out_.*l.field = std::move(got);
    return true;
  }
  bool colours(const json& v) {
    const std::string needs = "a list of at most " + std::to_string(kMostColours) +
                              " colours (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] from 0 to 1)";
    if (!v.is_array() || v.size() > kMostColours) return bad("colorSel", needs, v);
    std::vector<eng::Color> got;
    for (auto& e : v) {
      eng::Color c;
      if (!colour(e, c)) return bad("colorSel", needs, e);
      got.push_back(c);
    }
    out_.colorSel = std::move(got);
    return true;
  }

  // The shelf's products, oldest first, as shelf.json holds them ("n" may
  // be left out: they are numbered in list order).
  bool shelf(const json& v) {
    const std::string needs =
        "a list of at most " + std::to_string(game::Shelf::kMaxEntries) +
        " products {\"product\": 1..4, \"molds\": [three 1..9], \"colours\": [three \"#rrggbb\"]}";
    if (!v.is_array() || v.size() > game::Shelf::kMaxEntries) return bad("shelf", needs, v);
    std::vector<game::ShelfEntry> got;
    for (auto& e : v) {
      // Copied because v is const and a number may have to be added. The first product without one
      // gets 1, the second entry 2; a number already there is kept for parseEntry to judge.
      json entry = e;
      if (entry.is_object() && !entry.contains("n")) entry["n"] = got.size() + 1;
      game::ShelfEntry item;
      std::string why;
      if (!game::Shelf::parseEntry(entry, item, why)) return bad("shelf", needs + " (" + why + ")", e);
      got.push_back(item);
    }
    out_.shelf = std::move(got);
    return true;
  }

  const std::string& src_;
  StartState& out_;
  std::string& err_;
};

// Gives "[3,1,7]" for three numbers and "[]" for none.
std::string numbers(const std::vector<int>& v) {
  std::string s = "[";
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}

}  // namespace

namespace {
bool mapStartState(const json& doc, const std::string& source, StartState& out, std::string& error) {
  if (!doc.is_object()) {
    error = source + ": needs a JSON object of state keys, got " + shown(doc);
    return false;
  }
  // Filled aside and moved to out after the last key, so a failure halfway leaves the caller's
  // state as it was. An empty object succeeds with every optional unset.
  StartState parsed;
  parsed.source = source;
  Reader reader(source, parsed, error);
  for (auto& [k, v] : doc.items())
    if (!reader.key(k, v)) return false;
  out = std::move(parsed);
  return true;
}
}  // namespace

bool parseStartState(std::string_view text, const std::string& source, StartState& out, std::string& error) {
  json doc;
  // The mapping runs only if parsing succeeded, so error keeps the parser's message.
  return parseJsonInput(text, source, kLimits, doc, error) && mapStartState(doc, source, out, error);
}

bool loadStartState(const std::string& path, StartState& out, std::string& error) {
  json doc;
  if (!readJsonInput(path, kLimits, doc, error)) {
    error = "the state file " + error;
    return false;
  }
  return mapStartState(doc, path, out, error);
}

void applyStartState(const StartState& s) {
  auto& order = Order::get();
  std::string what;
  auto note = [&what](std::string_view k, const std::string& v) {
    what += (what.empty() ? "" : ", ") + std::string(k) + " " + v;
  };
  for (auto& c : kCounters)
    if (auto& v = s.*c.field) {
      order.*c.target = *v;
      note(c.name, std::to_string(*v));
    }
  // The assignment inside the argument does the work; its result is then printed for the log.
  if (s.moldNumber) note("moldNumber", numbers(order.molds = *s.moldNumber));
  if (s.itemNmbr) note("itemNmbr", numbers(order.cart = *s.itemNmbr));
  if (s.colorSel) {
    order.colours = *s.colorSel;
    note("colorSel", std::to_string(s.colorSel->size()) + " colours");
  }
  // An empty list still counts as given and is passed on to the shelf, while a missing key leaves
  // the shelf alone.
  if (s.shelf) {
    game::Shelf::get().set(*s.shelf);
    note("shelf", std::to_string(s.shelf->size()) + " products");
  }
  eng::logInfo("start state from " + s.source + ": " + (what.empty() ? "nothing set" : what));
}

}  // namespace app
