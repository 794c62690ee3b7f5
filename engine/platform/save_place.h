#pragma once
// Where saved progress lives, told to a parent in two lines: on a computer
// the folder of the prefs file; in a browser its storage for this site (the
// folder there is the page's own and means nothing to anyone).
#include <string>
#include <vector>

namespace eng {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;
#else
inline constexpr bool kInBrowser = false;
#endif

// prefsFile empty: this run keeps them in memory only, and says so.
std::vector<std::string> savePlaceLines(const std::string& prefsFile, bool browser = kInBrowser);

}  // namespace eng
