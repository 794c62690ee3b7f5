#pragma once
// How a small saved file of the game (the shelf beside the prefs) is read and
// written: the same limits and the same care as the prefs file. A read opens
// without blocking and takes only a regular file of at most kMaxBytes; a write
// goes to a new temporary file of our own (never an existing file, never
// through a link), is synced, renamed over the file and the folder synced, so
// a crash leaves the old or the new file. In the browser the page then copies
// the folder to the browser's storage.
#include <cstddef>
#include <string>

namespace eng::saved_file {

constexpr std::size_t kMaxBytes = 1u << 20;

// Only Missing (a first run) and Damaged (not a regular file, too large) are
// about the file; Unreadable is about our access to it and says nothing about
// what it holds, so such a file is neither moved aside nor saved over.
enum class Read { Ok, Missing, Damaged, Unreadable };
Read read(const std::string& path, std::string& text, std::string& why);

// Moves a damaged file to the first free "<file>.corrupt", "<file>.corrupt.1",
// ... without replacing an older copy. The name used, or empty with why.
std::string keepAside(const std::string& path, std::string& why);

// Writes data atomically to path. False with the reason in why.
bool write(const std::string& path, const std::string& data, std::string& why);

// Tests only: the open() used for reading, to inject errors that root's
// permissions would not give.
using OpenFn = int (*)(const char* path, int flags);
void setOpenForTests(OpenFn fn);

}  // namespace eng::saved_file
