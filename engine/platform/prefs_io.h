#pragma once
// How the prefs file is read, checked and written, apart from the store so
// the fuzz target and the tests reach it directly.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/saved_file.h"

namespace eng::prefs_io {

using Values = std::map<std::string, std::int32_t, std::less<>>;

// The game's own file is a few hundred bytes; anything near this is not ours.
constexpr std::size_t kMaxFileBytes = 1u << 20;

// Read as every saved file of the game is (engine/platform/saved_file.h):
// only Missing and Damaged are about the file; Unreadable (permission
// denied, an I/O error, ...) says nothing about what it holds, so it must not
// be moved aside or saved over. A FIFO or device in its place is Damaged.
using Read = saved_file::Read;
static_assert(kMaxFileBytes == saved_file::kMaxBytes, "the prefs file has the saved files' limit");
inline Read readFile(const std::string& path, std::string& text, std::string& why) {
  return saved_file::read(path, text, why);
}

// A flat object of 32-bit integers and nothing else: a NUL byte or anything
// after the object is damage too. False with the reason.
bool parse(std::string_view text, Values& out, std::string& why);
// What a save writes: compact, so a store a load took stays under the limit
// as long as it can (a caller checks the size against kMaxFileBytes).
std::string serialise(const Values& values);

// Tests only: the open() used for reading.
using OpenFn = saved_file::OpenFn;
inline void setOpenForTests(OpenFn fn) { saved_file::setOpenForTests(fn); }

}  // namespace eng::prefs_io
