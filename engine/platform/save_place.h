#pragma once
// Where saved progress lives, told to a parent in the language of the texts:
// on a computer the folder of the prefs file (on a line of its own); in a
// browser its storage for this site (the folder there is the page's own and
// means nothing to anyone).
#include <string>

namespace eng {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;
#else
inline constexpr bool kInBrowser = false;
#endif

// prefsFile empty: this run keeps them in memory only, and says so.
std::string savePlace(const std::string& prefsFile, bool browser = kInBrowser);

}  // namespace eng
