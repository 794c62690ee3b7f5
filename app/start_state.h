#pragma once
// The game state a road through the earlier scenes leaves behind, read from a
// JSON file (--state FILE, or "# state: FILE" in a play script) and applied
// before the first scene starts, so a later scene can run on its own.
//
//   {"selBtn": 1, "moldNumber": [3, 1, 7], "colorSel": ["#e04070", [1, 0.8, 0.2]],
//    "itemNmbr": [7, 12, 3, 1, 5], "kitPack": 0, "moldInFridge": 0,
//    "selUnlockCount": 0, "currentaddnumber": 0,
//    "shelf": [{"product": 1, "molds": [3, 1, 7], "colours": ["#e04070", "#ffd24a", "#6ad0ff"]}]}
//
// Every key is optional; what the file leaves out keeps its start value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "game/frame/shelf.h"

namespace app {

struct StartState {
  std::string source;  // the file, for the log line
  std::optional<std::int32_t> selBtn, currentaddnumber, kitPack, moldInFridge, selUnlockCount;
  std::optional<std::vector<int>> moldNumber, itemNmbr;
  std::optional<std::vector<eng::Color>> colorSel;
  std::optional<std::vector<game::ShelfEntry>> shelf;
};

// Refuses unknown keys, wrong types and values out of range with one line
// "SOURCE: key "KEY": what it needs, got VALUE".
bool parseStartState(std::string_view text, const std::string& source, StartState& out, std::string& error);
bool loadStartState(const std::string& path, StartState& out, std::string& error);

// Sets the game state the file gives and logs one line naming what was set.
void applyStartState(const StartState& state);

}  // namespace app
