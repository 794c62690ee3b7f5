/*
 * Builds the wording from looked-up texts; a browser run without a prefs file gets the memory-only
 * line like any other run.
 */
#include "engine/platform/save_place.h"

#include <filesystem>

#include "engine/platform/texts.h"

namespace eng {

std::string savePlace(const std::string& prefsFile, bool browser) {
  if (browser && !prefsFile.empty()) return text("privacy.browser");
  return text("privacy.where") + "\n" +
         (prefsFile.empty() ? text("privacy.memoryOnly") : std::filesystem::path(prefsFile).parent_path().string());
}

}  // namespace eng
