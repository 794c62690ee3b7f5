/*
 * Compares the shelf in memory with the expected count and newest product first, then reads its
 * file back and compares that with memory, returning the first difference as text.
 */
#include "app/script_shelf.h"

#include <vector>

#include "engine/platform/saved_file.h"
#include "game/frame/shelf.h"

namespace app {

std::string shelfMismatch(int count, const std::string& newest) {
  const game::Shelf& shelf = game::Shelf::get();
  const auto& held = shelf.entries();
  const std::string newestHeld = held.empty() ? "none" : game::Shelf::describe(held.back());
  // An empty newest means only the count was asked for, so that comparison is skipped.
  if (static_cast<int>(held.size()) != count || (!newest.empty() && newestHeld != newest))
    return "expected " + std::to_string(count) + " products on the shelf" +
           (newest.empty() ? "" : ", the newest \"" + newest + "\"") + ", found " + std::to_string(held.size()) +
           ", the newest \"" + newestHeld + "\"";
  if (shelf.path().empty()) return {};
  // What a later run would find: the file must hold the same.
  std::string text, why;
  std::vector<game::ShelfEntry> saved;
  std::int32_t made = 0;
  const auto read = eng::saved_file::read(shelf.path(), text, why);
  // A missing file is accepted only while the shelf is empty; with products held it falls through
  // to the error below.
  if (read == eng::saved_file::Read::Missing && held.empty()) return {};
  if (read != eng::saved_file::Read::Ok || !game::Shelf::parse(text, saved, made, why))
    return "the shelf file " + shelf.path() + " does not hold the shelf: " + why;
  if (saved != held) return "the shelf file holds " + std::to_string(saved.size()) + " products, not the game's";
  return {};
}

}  // namespace app
