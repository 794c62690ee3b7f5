#include "engine/platform/save_place.h"

#include <gtest/gtest.h>

namespace {

// The lines go on a card one line each: none may be longer than the longest
// line the card already holds.
constexpr std::size_t kCardLine = 71;

TEST(SavePlace, TellsTheFolderOnAComputerAndTheSiteStorageInABrowser) {
  const auto desk = eng::savePlaceLines("/home/ann/.local/share/cw/prefs.json", false);
  ASSERT_EQ(desk.size(), 2u);
  EXPECT_EQ(desk[1], "/home/ann/.local/share/cw");

  const auto web = eng::savePlaceLines("/libsdl/CosmeticsWorkshop/CosmeticsWorkshop/prefs.json", true);
  ASSERT_EQ(web.size(), 2u);
  for (const std::string& line : web) {
    EXPECT_EQ(line.find('/'), std::string::npos) << "no folder of the page's own: " << line;
    EXPECT_LE(line.size(), kCardLine) << line;
  }
  EXPECT_NE(web[0].find("browser's storage for this site"), std::string::npos);

  for (bool browser : {false, true})
    EXPECT_EQ(eng::savePlaceLines("", browser)[1], "(this run keeps them in memory only)");
}

}  // namespace
