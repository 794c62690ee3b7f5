#pragma once
// Reading a file the player or a content author hands us (scene files, play
// scripts, start states): only a regular file, at most maxBytes, opened
// without blocking so a FIFO or a device in its place is refused at once
// instead of waited on or read for ever.
#include <cstddef>
#include <string>

namespace eng {

enum class InputFault { None, Missing, NotRegular, TooLarge, Unreadable };

struct InputRead {
  InputFault fault = InputFault::None;
  std::string why;  // "missing", "not a regular file", "over the limit of 8 MB", ...
  explicit operator bool() const { return fault == InputFault::None; }
};

InputRead readInputFile(const std::string& path, std::size_t maxBytes, std::string& text);

// "8 MB", "64 KB", "100 bytes" for a limit in a message.
std::string sizeText(std::size_t bytes);

}  // namespace eng
