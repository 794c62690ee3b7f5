// Damaged content over the game's scenes: each object the code names removed
// in turn, and each of its components; each sprite and sound file a scene
// uses removed, or cut to half its length. Each case plays the scene's road
// script against a copy of the assets. Nothing may crash or hang; a broken
// sprite or sound leaves the road running with at most one error line, and
// that line names it. (A sprite cut short is an SVG that still parses in
// part: it draws what is left, without an error.)
//
// ctest plays a seeded sample of each scene's cases; CW_DAMAGE_FULL=1 plays
// all of them (CW_DAMAGE_PART / CW_DAMAGE_PARTS split them between
// processes), which tools/damage.sh does, printing one "damage|..." row each.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>

#include "tests/app/damaged_content.h"

namespace {

namespace fs = std::filesystem;
using app::test::DamageCase;

const fs::path kAssets = fs::path(CW_SOURCE_DIR) / "assets";

// A scene file and the road script that plays through it.
struct SceneRoad {
  const char* file;
  const char* script;
};
const SceneRoad kRoads[] = {
    {"0_mainmenu.json", "menus_first_run"},
    {"1_selection.json", "lab_blush_on"},
    {"2_mixing.json", "lab_blush_on"},
    {"3_mold_colouring.json", "colour_lipstick"},
    {"4_packing.json", "fridge_pack_lipstick"},
    {"5_fridge.json", "fridge_pack_lipstick"},
    {"6_nail_polish.json", "bottling_wide_first"},
    {"7_shop.json", "shop_fill_cart"},
    {"8_checkout.json", "checkout_home"},
    {"9_shelf.json", "shelf_browse"},
};
void PrintTo(const SceneRoad& r, std::ostream* os) { *os << r.file; }

// Sprites the code loads by path and number, not named in any scene file:
// the scene whose road shows them.
const std::pair<const char*, const char*> kLoadedByCode[] = {
    {"backgrounds/", "2_mixing.json"},
    {"s1_Lipstick/", "2_mixing.json"},
    {"s2_MoldColors/Kits/Placing in Boxes/", "4_packing.json"},
    {"s2_MoldColors/", "3_mold_colouring.json"},
    {"8 Cosmetics Shop/AllItems/", "8_checkout.json"},
    {"shelf/board", "9_shelf.json"},
};

std::string readText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The scene whose road a sprite or sound file is tried with: the first
// scene file (in build order) that names it, else the code's families.
std::string sceneOf(const std::string& key, bool sprite) {
  for (const SceneRoad& r : kRoads) {
    const fs::path f = kAssets / "scenes" / r.file;
    if (fs::exists(f) && readText(f).find("\"" + key + "\"") != std::string::npos) return r.file;
  }
  if (sprite)
    for (const auto& [prefix, file] : kLoadedByCode)
      if (key.rfind(prefix, 0) == 0) return file;
  return "";
}

std::vector<DamageCase> fileCases(const std::string& sceneFile) {
  std::vector<DamageCase> out;
  for (const auto& e : fs::recursive_directory_iterator(kAssets / "Resources")) {
    if (!e.is_regular_file()) continue;
    const std::string rel = fs::relative(e.path(), kAssets).string();
    const std::string key = fs::relative(e.path(), kAssets / "Resources").replace_extension().string();
    if (sceneOf(key, true) != sceneFile) continue;
    out.push_back({DamageCase::SpriteGone, rel});
    out.push_back({DamageCase::SpriteCut, rel});
  }
  for (const auto& e : fs::directory_iterator(kAssets / "audio")) {
    if (e.path().extension() != ".ogg" || sceneOf(e.path().stem().string(), false) != sceneFile) continue;
    const std::string rel = fs::relative(e.path(), kAssets).string();
    out.push_back({DamageCase::SoundGone, rel});
    out.push_back({DamageCase::SoundCut, rel});
  }
  std::sort(out.begin(), out.end(), [](const DamageCase& a, const DamageCase& b) {
    return std::tie(a.target, a.kind) < std::tie(b.target, b.kind);
  });
  return out;
}

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// The sample ctest plays: a few of each kind, seeded by the scene file.
std::vector<DamageCase> sample(std::vector<DamageCase> all, const std::string& seed) {
  std::mt19937 rng(unsigned(std::hash<std::string>{}(seed)));
  std::shuffle(all.begin(), all.end(), rng);
  std::vector<DamageCase> out;
  int perKind[6] = {4, 6, 3, 3, 1, 1};
  for (const DamageCase& c : all)
    if (perKind[c.kind]-- > 0) out.push_back(c);
  return out;
}

class DamagedContent : public ::testing::TestWithParam<SceneRoad> {};

TEST_P(DamagedContent, TheRoadNeverCrashesAndNamesWhatIsBroken) {
  const SceneRoad& road = GetParam();
  const fs::path file = kAssets / "scenes" / road.file;
  if (!fs::exists(file)) GTEST_SKIP() << road.file << " is not in the game yet";
  const nlohmann::json scene = app::test::readSceneFile(file);
  std::vector<DamageCase> cases = app::test::objectCases(scene, app::test::codeLiterals());
  for (const DamageCase& c : fileCases(road.file)) cases.push_back(c);
  const bool full = envInt("CW_DAMAGE_FULL", 0) != 0;
  if (!full) cases = sample(cases, road.file);
  if (const char* only = std::getenv("CW_DAMAGE_ONLY"))  // one case by hand: its target
    std::erase_if(cases, [&](const DamageCase& c) { return c.target != only; });
  const int part = envInt("CW_DAMAGE_PART", 0), parts = std::max(1, envInt("CW_DAMAGE_PARTS", 1));
  // The pid spelt in letters: error lines carry this path, and a road's
  // expect-no-log "01" must not find its digits there.
  std::string pid = std::to_string(::getpid());
  for (char& ch : pid) ch = char('a' + (ch - '0'));
  const fs::path scratch = fs::temp_directory_path() / ("cw_damage_" + pid);
  app::test::DamagedAssets assets(scratch / "assets");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (int(i % std::size_t(parts)) != part) continue;
    const DamageCase& c = cases[i];
    SCOPED_TRACE(std::string(app::test::kindName(c.kind)) + " " + c.target);
    assets.apply(road.file, scene, c);
    const app::test::DamageResult r = app::test::playRoad(road.script, assets.dir(), c, scratch);
    assets.restore();
    std::printf("damage|%s|%s|%s|%d|%d|%s|%s|%s|%s\n", road.file, app::test::kindName(c.kind), c.target.c_str(),
                r.status, r.errors, r.named ? "named" : "-", r.scriptFailed ? "script stopped" : "road ran",
                r.firstError.c_str(), r.stoppedAt.c_str());
    EXPECT_FALSE(r.timedOut) << "the road hung";
    if (c.kind >= DamageCase::SpriteGone) {
      // A file the road does not show logs nothing; one it shows, one line.
      EXPECT_EQ(r.status, 0) << "the road stopped: " << r.firstError;
      EXPECT_LE(r.errors, 1) << r.firstError;
      if (r.errors == 1) {
        EXPECT_TRUE(r.named) << r.firstError;
      }
    }
  }
  fs::remove_all(scratch);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, DamagedContent, ::testing::ValuesIn(kRoads), [](const auto& info) {
  std::string n = info.param.file;
  return n.substr(0, n.find('.'));
});

}  // namespace
