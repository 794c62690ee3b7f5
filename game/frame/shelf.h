#pragma once
// The child's shelf: every product finished (the packing box shut, the
// bottling box closed) is kept with its shapes and colours, so it can be
// looked at again. Kept in shelf.json beside prefs.json, read and written
// like it (eng::saved_file): a damaged file is kept aside and the shelf starts
// empty. At most kMaxEntries; the oldest leave first.
//
// The file: {"made": N, "products": [{"n": 1, "product": 1, "molds": [4, 1, 7],
// "colours": ["#ff5a8c", "#ffd24a", "#6ad0ff"]}, ...]}, oldest first; "n" is
// the product's place in the order made (1 for the first ever), "made" how
// many were made in all.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace game {

struct ShelfEntry {
  std::int32_t number = 0;   // 1 for the first product ever made
  std::int32_t product = 0;  // a game::Product
  std::array<int, 3> molds{1, 2, 3};
  std::array<eng::Color, 3> colours{eng::Color::white(), eng::Color::white(), eng::Color::white()};
  friend bool operator==(const ShelfEntry&, const ShelfEntry&) = default;
};

class Shelf {
 public:
  static constexpr std::size_t kMaxEntries = 60;

  // In memory only (tests, and before the app installs one).
  Shelf() = default;
  // Backed by DIR/shelf.json.
  explicit Shelf(const std::string& dir);

  static Shelf& get();
  static void setCurrent(Shelf* s);

  // Oldest first.
  const std::vector<ShelfEntry>& entries() const { return entries_; }
  std::int32_t made() const { return made_; }
  // Keeps the product the order holds now; a short list of molds or colours
  // (a scene started on its own) is made up and said in the log.
  void addFromOrder();
  void add(ShelfEntry e);
  void clear();
  // Replaces the whole shelf (--state), numbered in list order, and saves it.
  void set(std::vector<ShelfEntry> entries);

  const std::string& path() const { return path_; }

  // The file's text and back; parse is false with the reason for anything
  // that is not a shelf this game wrote.
  static std::string serialise(const std::vector<ShelfEntry>& entries, std::int32_t made);
  static bool parse(std::string_view text, std::vector<ShelfEntry>& entries, std::int32_t& made, std::string& why);
  // "product 1 molds 4 1 7 colours #ff5a8c #ffd24a #6ad0ff" (logs and scripts).
  static std::string describe(const ShelfEntry& e);
  // One entry of the file (also the state file's form).
  static bool parseEntry(const nlohmann::json& j, ShelfEntry& e, std::string& why);

 private:
  void load();
  void save();

  std::string path_;
  std::vector<ShelfEntry> entries_;
  std::int32_t made_ = 0;
  bool readOnly_ = false;
  bool saveOk_ = true;
};

}  // namespace game
