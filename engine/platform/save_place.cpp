#include "engine/platform/save_place.h"

#include <filesystem>

namespace eng {

std::vector<std::string> savePlaceLines(const std::string& prefsFile, bool browser) {
  if (browser && !prefsFile.empty())
    return {"They are kept in this browser's storage for this site, on this device;",
            "clearing the site's data in the browser's settings removes them."};
  return {"They are kept in the file prefs.json, in this folder on this device:",
          prefsFile.empty() ? "(this run keeps them in memory only)"
                            : std::filesystem::path(prefsFile).parent_path().string()};
}

}  // namespace eng
