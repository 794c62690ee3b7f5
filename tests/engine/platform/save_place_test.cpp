/*
 * Checks the text savePlace() builds from a prefs path and a browser flag: a folder, the site's
 * storage, or memory only for an empty path.
 */
#include "engine/platform/save_place.h"

#include <gtest/gtest.h>

#include "engine/platform/texts.h"

namespace {

TEST(SavePlace, TellsTheFolderOnAComputerAndTheSiteStorageInABrowser) {
  const std::string desk = eng::savePlace("/home/ann/.local/share/cw/prefs.json", false);
  // Without a line break, npos + 1 wraps to 0 and the whole text is compared.
  EXPECT_EQ(desk.substr(desk.find('\n') + 1), "/home/ann/.local/share/cw") << "the folder on a line of its own";

  const std::string web = eng::savePlace("/libsdl/CosmeticsWorkshop/CosmeticsWorkshop/prefs.json", true);
  EXPECT_EQ(web.find('/'), std::string::npos) << "no folder of the page's own: " << web;
  EXPECT_NE(web.find("browser's storage for this site"), std::string::npos) << web;

  for (bool browser : {false, true}) EXPECT_NE(eng::savePlace("", browser).find("in memory only"), std::string::npos);
}

}  // namespace
