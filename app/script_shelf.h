#pragma once
// expect-shelf: what the shelf holds, in the game and in its file.
#include <string>

namespace app {
// Empty when the shelf holds `count` products, its file (when it has one)
// holds the same, and the newest reads `newest` (when not empty); otherwise
// what was found.
std::string shelfMismatch(int count, const std::string& newest);
}  // namespace app
