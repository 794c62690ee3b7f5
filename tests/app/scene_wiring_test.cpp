// Every scene file of the build list gets the wiring check the day it lands
// (an index whose file is not there yet is skipped), and the check itself
// names each kind of fault on a small fixture scene.
#include "tests/support/scene_wiring.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/input/interaction.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/app_services.h"
#include "engine/platform/prefs.h"
#include "engine/render/image_cache.h"
#include "engine/render/render_system.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/menus/home_button.h"
#include "game/register_game.h"
#include "tests/app/home_button_watch.h"
#include "tests/support/recorded_audio.h"

namespace {

namespace fs = std::filesystem;
using testing_support::gameAssets;

// The operations the fixture buttons call.
class WiringProbe : public eng::Behaviour<WiringProbe> {
 public:
  // The fault messages below quote this name as the declaring component ("declared by
  // WiringProbe"), so renaming it changes the expected texts.
  static constexpr std::string_view kTypeName = "WiringProbe";
  static void describe(eng::ClassBuilder<WiringProbe>& b) {
    // Two operations take nothing, one takes an integer and one a text, so the fixtures can pair a
    // button with an operation of the right or the wrong argument. The bodies stay empty because
    // the tests load a scene and inspect its wiring without pressing anything.
    b.message("press", &WiringProbe::press)
        .message("release", &WiringProbe::release)
        .message("pick", &WiringProbe::pick)
        .message("say", &WiringProbe::say);
  }
  void press() {}
  void release() {}
  void pick(int) {}
  void say(const std::string&) {}
};

// A scene file loaded the way the game runs it, with in-memory prefs.
class SceneWiring : public ::testing::Test {
 protected:
  // Runs once for each suite built on this fixture, the parameterised ones included, so the same
  // types are registered more than once in one program.
  static void SetUpTestSuite() {
    eng::registerBuiltinComponents();
    game::registerGame();
    eng::ComponentRegistry::get().add<WiringProbe>();
  }
  // Puts the process-wide services back to a known state before the engine is built, then installs
  // the systems a scene expects to find. PlaceTheHomeButtonPastTheMainMenu also calls this by hand
  // in the middle of a test, so it must work again after a TearDown.
  void SetUp() override {
    eng::Prefs::setCurrent(&prefs);
    eng::AppServices::get().reset();
    eng::Input::get().reset();
    // Fixture scenes get the game's own assets as image root too. Their expected faults name paths
    // such as Resources/ui below that root.
    eng::ImageCache::get().setRoot(gameAssets().string());
    engine = std::make_unique<eng::Engine>();
    eng::installTweens(*engine);
    eng::ads::install(*engine, {});
    interaction = eng::installInteraction(*engine);
    eng::installAdvance(*engine);
  }
  void TearDown() override {
    // The interaction was made from the engine, so it goes first.
    interaction.reset();
    engine.reset();
    // prefs is a member of the fixture and dies with it, so the global pointer must not outlast
    // the test.
    eng::Prefs::setCurrent(nullptr);
  }
  // The assertion leaves only this helper. After a failed load the calling test runs on, with the
  // failure already recorded.
  void load(const fs::path& file) {
    std::string err;
    ASSERT_TRUE(eng::loadSceneFile(*engine, file.string(), err)) << err;
  }

  // Members are destroyed in reverse order, so prefs and audio outlive the engine and the
  // interaction even if TearDown did not release them.
  eng::Prefs prefs;
  testing_support::RecordedAudio audio;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::Interaction> interaction;
};

// Gives the scene file names in build order, and a scene's position here is the index used in
// kLayoutFamilies and by the road. The parse allows comments and throws on bad JSON. It is also
// called while the parameterised tests are being registered, before any fixture exists.
std::vector<std::string> buildList() {
  std::ifstream in(gameAssets() / "scenes" / "build_list.json");
  return nlohmann::json::parse(in, nullptr, true, true).get<std::vector<std::string>>();
}

// The parameter is a scene's file name as the build list writes it.
class BuildListScenes : public SceneWiring, public ::testing::WithParamInterface<std::string> {};

TEST_P(BuildListScenes, AreWired) {
  const fs::path file = gameAssets() / "scenes" / GetParam();
  if (!fs::exists(file)) GTEST_SKIP() << GetParam() << " is not built yet";
  load(file);
  testing_support::expectWired(*engine, GetParam());
}

// The house button keeps one place per layout family (the same corner and
// size for scenes laid out alike), so a child finds it where it was.
struct LayoutFamily {
  // Quoted in the failure message when two scenes of the family disagree.
  const char* name;
  // Positions in the build list, counted from 0.
  std::vector<int> scenes;
};
// A scene whose index is in no row still needs its home button, but its place is not checked. A
// family of one, such as {7}, has no other scene to compare with, yet its button must still keep
// to one place and cover nothing.
const LayoutFamily kLayoutFamilies[] = {
    {"a room of two halves, the camera riding from one to the other", {2, 3}},
    {"one view: a station with its belt or counter", {4, 5, 6, 8}},
    {"the shop floor, shelves above and the walk below", {7}},
};

// What the house button sat over while the whole game was played, every
// product through every scene (the road scripts), once per test program.
const app::test::HomeButtonWatch& playedRoad() {
  // A local static is initialised on the first call, so the first test that needs the road pays
  // for playing it and the later ones read the same record.
  static const app::test::HomeButtonWatch watch = [] {
    app::test::HomeButtonWatch w;
    // The process number keeps test programs running side by side out of each other's prefs. The
    // folder is emptied first because a number can come round again and old prefs would change the
    // start of the game.
    const fs::path prefs = fs::temp_directory_path() / ("cw_house_road_" + std::to_string(::getpid()));
    fs::remove_all(prefs);
    fs::create_directories(prefs);
    std::vector<fs::path> scripts;
    for (const auto& e : fs::directory_iterator(fs::path(CW_SOURCE_DIR) / "tests/e2e/roads/whole_game"))
      if (e.path().extension() == ".play") scripts.push_back(e.path());
    // A directory is listed in no particular order, while the scripts must be played in the order
    // of their names.
    std::sort(scripts.begin(), scripts.end());
    const std::string failure = app::test::playRoad(scripts, prefs, w);
    fs::remove_all(prefs);
    // An empty string means the road played to its end. A failure is reported once, in the test
    // that made the first call, and later tests still get whatever was recorded up to then.
    EXPECT_EQ(failure, "") << "the road did not play through";
    return w;
  }();
  return watch;
}

// Past the main menu every scene offers the way home without a keyboard, in
// its family's place, over nothing the child or a machine uses.
TEST_P(BuildListScenes, PlaceTheHomeButtonPastTheMainMenu) {
  const std::vector<std::string> list = buildList();
  const fs::path file = gameAssets() / "scenes" / GetParam();
  if (GetParam() == list.front() || !fs::exists(file)) GTEST_SKIP();
  load(file);
  const eng::GameObject* home = nullptr;
  // A std::function because the walk down the children calls itself. If several objects carry the
  // name, the last one visited is kept.
  std::function<void(const eng::GameObject&)> look = [&](const eng::GameObject& o) {
    if (o.name() == "homeButton") home = &o;
    for (const eng::GameObject* c : o.children()) look(*c);
  };
  for (const eng::GameObject* r : engine->roots()) look(*r);
  ASSERT_NE(home, nullptr) << GetParam() << " has no object \"homeButton\"";
  EXPECT_NE(home->getComponent<HomeButton>(), nullptr) << GetParam() << ": \"homeButton\" has no HomeButton";

  // The parameters come from this same list, so the search finds its entry.
  const int index = int(std::find(list.begin(), list.end(), GetParam()) - list.begin());
  const auto family = std::find_if(std::begin(kLayoutFamilies), std::end(kLayoutFamilies), [&](const auto& f) {
    return std::find(f.scenes.begin(), f.scenes.end(), index) != f.scenes.end();
  });
  if (family == std::end(kLayoutFamilies)) return;  // the menus and the shelf: no machines, no road
  // This destroys the engine that home points into, so nothing below may use home.
  TearDown();                                       // the road runs in a game of its own
  // The record lives in a static, so this reference holds while the fixture is rebuilt. SetUp
  // follows at once, so that the assertions below, which may end the test early, leave a complete
  // fixture for the closing TearDown.
  const auto& seen = playedRoad().scenes();
  SetUp();
  const auto mine = seen.find(index);
  ASSERT_NE(mine, seen.end()) << "the road never showed the house button in scene " << index;
  // One failure for each thing covered, so a single run names them all.
  for (const auto& [what, frames] : mine->second.covered)
    ADD_FAILURE() << GetParam() << ": the house button sat over " << what << " in " << frames << " frames";
  // places holds the distinct places seen. None fails here as well as two, which is what lets the
  // comparison below dereference begin().
  ASSERT_EQ(mine->second.places.size(), 1u) << GetParam() << ": the house button moved about";
  // Scene 4, for example, is compared with 5, 6 and 8. A scene the road did not show is passed
  // over here because its own test reports that. A scene that differs shows up from both sides, in
  // its own test and in the other's.
  for (int other : family->scenes) {
    const auto theirs = seen.find(other);
    if (other == index || theirs == seen.end() || theirs->second.places.empty()) continue;
    EXPECT_EQ(*mine->second.places.begin(), *theirs->second.places.begin())
        << GetParam() << " and " << list[other] << " are both " << family->name
        << ": one place for the house button (left, bottom, right, top from the camera, in 0.01 units)";
  }
}

// Test names may hold only letters, digits and underscores, so the name is cut at its first dot
// and every other character is replaced: "a-b.json" becomes "a_b". Two files that end up with the
// same name would clash.
INSTANTIATE_TEST_SUITE_P(BuildList, BuildListScenes, ::testing::ValuesIn(buildList()), [](const auto& info) {
  std::string name = info.param.substr(0, info.param.find('.'));
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

// Only the scene files come from here. The images and sounds they name are looked up in the game's
// assets.
const fs::path kFixtures = fs::path(CW_SOURCE_DIR) / "tests/fixtures/wiring";

// The counterpart to the fault table: without it, a check that complained about correct wiring
// could still pass there.
TEST_F(SceneWiring, WiringOfEveryKindDoneRightHasNoFault) {
  load(kFixtures / "wired.json");
  for (auto& f : testing_support::findWiringFaults(*engine, gameAssets()))
    ADD_FAILURE() << testing_support::describe("wired.json", f);
}

// One broken fixture scene and the whole message it must produce.
struct Fault {
  const char* file;
  const char* message;
};

class WiringFaults : public SceneWiring, public ::testing::WithParamInterface<Fault> {};

TEST_P(WiringFaults, AreOneMessageNamingFileObjectComponentFieldExpectedAndGot) {
  load(kFixtures / GetParam().file);
  std::vector<std::string> got;
  for (auto& f : testing_support::findWiringFaults(*engine, gameAssets()))
    got.push_back(testing_support::describe(GetParam().file, f));
  // Comparing whole lists demands exactly one fault with exactly this text, so a fixture may hold
  // no second mistake.
  EXPECT_EQ(got, std::vector<std::string>{GetParam().message});
}

// The odd spellings ("relaese", "buton", "sparkel") are the faults under test, so correcting them
// here breaks the match. A TapButton with no target is itself a fault, whereas the UIButton in
// ui_button_own_object.json is checked against "ok", the object that holds it.
INSTANTIATE_TEST_SUITE_P(
    Table, WiringFaults,
    ::testing::Values(
        Fault{"misspelled_operation.json",
              "misspelled_operation.json: object \"panel/btn\", component TapButton, field \"TouchUp\": expected "
              "\"relaese\" taking nothing on \"ctrl\", got no component of \"ctrl\" declares \"relaese\""},
        Fault{"missing_number.json",
              "missing_number.json: object \"card\", component TapButton, field \"TouchUp\": expected \"release\" "
              "taking an integer on \"ctrl\", got \"release\" declared by WiringProbe taking nothing"},
        Fault{"number_not_passed.json",
              "number_not_passed.json: object \"card\", component TapButton, field \"TouchDown\": expected \"pick\" "
              "taking nothing on \"ctrl\", got \"pick\" declared by WiringProbe taking an integer"},
        Fault{"no_target.json",
              "no_target.json: object \"btn\", component TapButton, field \"TouchDown\": expected a target object "
              "declaring \"press\" taking nothing, got no target object"},
        Fault{"ui_button_own_object.json",
              "ui_button_own_object.json: object \"ok\", component UIButton, field \"message\": expected \"say\" "
              "taking a text on \"ok\", got no component of \"ok\" declares \"say\""},
        Fault{"ui_button_argument_lost.json",
              "ui_button_argument_lost.json: object \"ok\", component UIButton, field \"message\": expected \"press\" "
              "taking a text on \"ctrl\", got \"press\" declared by WiringProbe taking nothing"},
        Fault{"missing_sprite.json",
              "missing_sprite.json: object \"bowl\", component Sprite, field \"sprite\": expected an image "
              "Resources/ui/buton.svg or .png, got no such file"},
        Fault{"missing_collection_frame.json",
              "missing_collection_frame.json: object \"bowl\", component Sprite, field \"collection\": expected an "
              "image Resources/ui/button_pink.svg or .png, got no such file"},
        Fault{"button_sprite_not_in_collection.json",
              "button_sprite_not_in_collection.json: object \"btn\", component TapButton, field \"buttonDownSprite\": "
              "expected a frame \"button_mint\" in the collection of the object's Sprite, got a collection of 1 "
              "frames without it"},
        Fault{"missing_frame.json",
              "missing_frame.json: object \"hat/anim\", component AnimationClip, field \"frames\": expected an image "
              "Resources/effects/sparkel.svg or .png, got no such file"},
        Fault{"missing_texture.json",
              "missing_texture.json: object \"shine\", component ParticleSystem, field \"texture\": expected an image "
              "Resources/effects/star.svg or .png, got no such file"},
        Fault{"missing_sound.json",
              "missing_sound.json: object \"btn\", component TapButton, field \"buttonPressedSound\": expected a "
              "sound audio/clik.ogg or .wav, got no such file"},
        Fault{"missing_clip.json",
              "missing_clip.json: object \"music\", component AudioSource, field \"clip\": expected a sound "
              "audio/music_manu.ogg or .wav, got no such file"},
        Fault{"missing_manager_sound.json",
              "missing_manager_sound.json: object \"sound\", component SoundManager, field \"arrayOfCheerUps\": "
              "expected a sound audio/cheer_wohoo.ogg or .wav, got no such file"}),
    [](const auto& info) {
      // The parameter is a plain C string, so it is copied to be cut at the dot. Nothing is
      // replaced here, so a fixture's file name must use only letters, digits and underscores
      // before its dot.
      const std::string f = info.param.file;
      return f.substr(0, f.find('.'));
    });

}  // namespace
