#pragma once
// How the prefs file is read, checked and written, apart from the store so
// the fuzz target and the tests reach it directly.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace eng::prefs_io {

using Values = std::map<std::string, std::int32_t, std::less<>>;

// The game's own file is a few hundred bytes; anything near this is not ours.
constexpr std::size_t kMaxFileBytes = 1u << 20;

// Why reading stopped. Only Missing (a first run) and Damaged (the file is
// there and is not ours: not a regular file, too large, or content that does
// not parse) are about the file; Unreadable is about our access to it
// (permission denied, an I/O error, ...), which says nothing about what it
// holds, so it must not be moved aside or saved over.
enum class Read { Ok, Missing, Damaged, Unreadable };

// Reads the whole file without ever blocking (a FIFO or device in its place
// is Damaged, not read).
Read readFile(const std::string& path, std::string& text, std::string& why);

// A flat object of 32-bit integers and nothing else: a NUL byte or anything
// after the object is damage too. False with the reason.
bool parse(std::string_view text, Values& out, std::string& why);
// What a save writes: compact, so a store a load took stays under the limit
// as long as it can (a caller checks the size against kMaxFileBytes).
std::string serialise(const Values& values);

// Tests only: the open() used for reading, to inject errors that root's
// permissions would not give.
using OpenFn = int (*)(const char* path, int flags);
void setOpenForTests(OpenFn fn);

}  // namespace eng::prefs_io
