/*
 * Feeds JSON text and files to the scene loader and checks both what it builds and the exact words
 * with which it refuses. Most tests pass text through the fixture's load() into an engine made for
 * that test, then look objects up by name and compare their fields, or compare the error string
 * and the object count. A small component with fields of many kinds stands in for game code and
 * must be registered before a scene names it. The last tests go through real files in the
 * temporary directory, and the final one follows scene changes across frames.
 */
#include "engine/scene_file/scene_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "tests/support/log_capture.h"

namespace {

// A game-like component with one field of every kind a scene file can set.
class Probe : public eng::Behaviour<Probe> {
 public:
  // The text a scene entry gives as "type" to get this component.
  static constexpr std::string_view kTypeName = "Probe";
  // Ties each JSON key to a member. The key is the quoted text, so renaming a member leaves scene
  // files valid, while changing the text turns the old key into an unknown field.
  static void describe(eng::ClassBuilder<Probe>& b) {
    b.field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("label", &Probe::label)
        .field("on", &Probe::on)
        .field("offset", &Probe::offset)
        .field("home", &Probe::home)
        .field("tint", &Probe::tint)
        .field("Popup", &Probe::Popup)
        .field("orders", &Probe::orders)
        .field("clips", &Probe::clips)
        .field("items", &Probe::items);
  }
  // The starting values differ from those the first test loads (0 against 7, false against true),
  // so a field the loader skipped would fail its check.
  int count = 0;
  float speed = 0;
  std::string label;
  bool on = false;
  glm::vec2 offset{0.0f};
  glm::vec3 home{0.0f};
  eng::Color tint;
  eng::ObjectRef Popup;
  std::vector<int> orders;
  std::vector<std::string> clips;
  std::vector<eng::ObjectRef> items;
  // Records whether count already had its value when awake() ran. It can become true only in a
  // scene that sets count to 7, so that number and the one in awake() must change together.
  bool sawFieldsInAwake = false;
  void awake() override { sawFieldsInAwake = count == 7; }
};

// Class-level state that must outlive scene loads.
struct Statics {
  // Belongs to the class and not to an object, so removing a scene's objects must leave it alone.
  // The inline keyword lets it be defined here, with no separate definition.
  static inline std::vector<int> moldNumber;
};

// GoogleTest builds a new fixture object for each test, so each one starts with its own engine and
// no objects from the test before. The component registry is reached through get() and is filled
// once per suite instead.
class SceneFiles : public ::testing::Test {
 protected:
  // The parameterised suite below inherits this function and runs it again for itself, so in a
  // full run both registrations happen twice in one process and have to tolerate that.
  static void SetUpTestSuite() {
    eng::registerBuiltinComponents();
    eng::ComponentRegistry::get().add<Probe>();
  }
  // The fixed name "test.json" is what the expected messages start with; changing it here breaks
  // those comparisons.
  bool load(const std::string& text, std::string& err) { return eng::loadSceneText(engine, text, "test.json", err); }
  eng::Engine engine;
};

// One scene covers the accepted forms of each value. "ctrl" comes before "Panel" in the text yet
// refers to its child, so references have to be resolved after the later objects exist. Short
// forms are covered too: a position of two numbers and a single number as scale.
TEST_F(SceneFiles, BuildsObjectsComponentsFieldsAndReferences) {
  std::string err;
  ASSERT_TRUE(load(R"({
    // comments are allowed
    "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 3.2}]},
      {"name": "ctrl", "position": [1, 2], "rotation": [0, 0, -360], "scale": 2,
       "components": [{"type": "Probe", "count": 7, "speed": 1.5, "label": "hi", "on": true,
                       "offset": [1, 2], "home": [3, 4, 5], "tint": "#ff000080",
                       "Popup": "@Panel/Popup", "orders": [1, 2], "clips": ["a", "b"],
                       "items": ["@Popup", null]}]},
      {"name": "Panel", "active": false, "children": [{"name": "Popup", "tag": "ui"}]}
    ]})",
                   err))
      << err;
  eng::GameObject* ctrl = engine.find("ctrl");
  ASSERT_NE(ctrl, nullptr);
  auto* p = ctrl->getComponent<Probe>();
  // A fatal check, because the lines below dereference p; going on with null would crash the test
  // program instead of reporting a failure.
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->sawFieldsInAwake) << "fields are set before awake";
  EXPECT_EQ(p->count, 7);
  EXPECT_FLOAT_EQ(p->speed, 1.5f);
  EXPECT_EQ(p->label, "hi");
  EXPECT_TRUE(p->on);
  EXPECT_EQ(p->offset, glm::vec2(1, 2));
  EXPECT_EQ(p->home, glm::vec3(3, 4, 5));
  // The last two hex digits are the alpha: 80 in hex is 128.
  EXPECT_EQ(p->tint, eng::Color::bytes(255, 0, 0, 128));
  EXPECT_EQ(p->orders, (std::vector<int>{1, 2}));
  EXPECT_EQ(p->clips, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(p->Popup);
  EXPECT_EQ(p->Popup->tag(), "ui");
  // Popup has no "active" key of its own; it is inactive because its parent Panel is. References
  // must therefore find objects under inactive parents as well.
  EXPECT_FALSE(p->Popup->activeInHierarchy());
  ASSERT_EQ(p->items.size(), 2u);
  // "@Popup" and "@Panel/Popup" must lead to the same object: a bare name also finds a nested one.
  EXPECT_EQ(p->items[0], p->Popup);
  // A null in the list keeps its place as an empty reference, so the size stays 2 and later
  // entries would not shift.
  EXPECT_FALSE(p->items[1]);
  EXPECT_EQ(ctrl->transform().localPosition(), glm::vec3(1, 2, 0));
  // The angle is kept as written. Reducing -360 to the equal rotation 0 would fail here.
  EXPECT_EQ(ctrl->transform().localEulerAngles(), glm::vec3(0, 0, -360));
  EXPECT_EQ(ctrl->transform().localScale(), glm::vec3(2));
}

// Covers both ends of the range and numbers written with a decimal point: 3.0 is taken as 3 and
// -0.0 as 0, while the table below shows 1.5 refused.
TEST_F(SceneFiles, IntegerFieldsTakeAnIntsWholeRangeAndWholeDecimals) {
  std::string err;
  ASSERT_TRUE(load(R"({"objects": [{"name": "a", "components": [
      {"type": "Probe", "count": -2147483648, "orders": [2147483647, 3.0, -0.0]}]}]})",
                   err))
      << err;
  auto* p = engine.find("a")->getComponent<Probe>();
  EXPECT_EQ(p->count, INT_MIN);
  EXPECT_EQ(p->orders, (std::vector<int>{INT_MAX, 3, 0}));
}

// One row of the table: a scene text and the whole message expected for it. The message is
// compared for equality, so a reworded error in the loader needs the same change here.
struct BadFile {
  const char* text;
  const char* message;
};

// Takes load() and the engine from the fixture and its row from the table.
class BadSceneFiles : public SceneFiles, public ::testing::WithParamInterface<BadFile> {};

// Loads a good scene first, so there is something to lose. After the refusal "keep" must still be
// found and the count must still be 1, which rules out both a cleared scene and objects added
// before the error was met.
TEST_P(BadSceneFiles, AreRefusedWithOneClearMessageAndTheSceneStays) {
  std::string err;
  ASSERT_TRUE(load(R"({"objects": [{"name": "keep"}]})", err)) << err;
  EXPECT_FALSE(load(GetParam().text, err));
  EXPECT_EQ(err, GetParam().message);
  EXPECT_NE(engine.find("keep"), nullptr) << "the running scene is untouched";
  EXPECT_EQ(engine.objectCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadSceneFiles,
    ::testing::Values(
        BadFile{R"({"objects": [ {"name": "a"} )",
                "test.json: syntax error at line 1, column 29: "
                "syntax error while parsing array - unexpected end of input; expected ']'"},
        BadFile{R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [{"type": "Nope"}]}]}]})",
                "test.json: object \"a/b\", component Nope: unknown component type"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "cuont": 1}]}]})",
                "test.json: object \"a\", component Probe, field \"cuont\": unknown field of Probe"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "count": "7"}]}]})",
                "test.json: object \"a\", component Probe, field \"count\": expected an integer, got \"7\""},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "count": 1.5}]}]})",
                "test.json: object \"a\", component Probe, field \"count\": expected an integer, got 1.5"},
        // Out of an int's range: refused, not converted with undefined behaviour.
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "count": 3000000000}]}]})",
                "test.json: object \"a\", component Probe, field \"count\": "
                "expected an integer from -2147483648 to 2147483647, got 3000000000"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "count": -2147483649}]}]})",
                "test.json: object \"a\", component Probe, field \"count\": "
                "expected an integer from -2147483648 to 2147483647, got -2147483649"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "count": 18446744073709551615}]}]})",
                "test.json: object \"a\", component Probe, field \"count\": "
                "expected an integer from -2147483648 to 2147483647, got 18446744073709551615"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "count": 3e9}]}]})",
                "test.json: object \"a\", component Probe, field \"count\": "
                "expected an integer from -2147483648 to 2147483647, got 3000000000.0"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "orders": [1, 3000000000]}]}]})",
                "test.json: object \"a\", component Probe, field \"orders\": "
                "expected an integer from -2147483648 to 2147483647, got 3000000000"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "orders": [1, 2.5]}]}]})",
                "test.json: object \"a\", component Probe, field \"orders\": "
                "expected a list of integers, got [1,2.5]"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "speed": 1e300}]}]})",
                "test.json: object \"a\", component Probe, field \"speed\": "
                "expected a number from -3.4028234663852886e+38 to 3.4028234663852886e+38, got 1e+300"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "tint": "pink"}]}]})",
                "test.json: object \"a\", component Probe, field \"tint\": expected a colour (\"#rrggbb\", "
                "\"#rrggbbaa\" or [r, g, b, a] in 0..1), got \"pink\""},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "Popup": "@Nobody"}]}]})",
                "test.json: object \"a\", component Probe, field \"Popup\": refers to nothing: \"Nobody\""},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Probe", "Popup": "Panel"}]}]})",
                "test.json: object \"a\", component Probe, field \"Popup\": expected an object reference "
                "(\"@Name\" or \"@Parent/Child\"), got \"Panel\""},
        BadFile{R"({"objects": [{"name": "a", "positon": [0, 0, 0]}]})",
                "test.json: object \"a\", key \"positon\": unknown key (expected name, tag, active, survive, "
                "position, rotation, scale, components or children)"},
        // Beyond a double's range: the library's own error, as a refusal.
        BadFile{"{\"objects\": [\n  {\"name\": \"a\", \"components\": [{\"type\": \"Probe\", \"speed\": 1e400}]}]}",
                "test.json: line 2, column 59: number overflow parsing '1e400'"},
        // Values that would drive unbounded work or memory.
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Camera", "orthographicSize": 0}]}]})",
                "test.json: object \"a\", component Camera, field \"orthographicSize\": "
                "expected a number above 0 and at most 1000, got 0"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Camera", "orthographicSize": -3.2}]}]})",
                "test.json: object \"a\", component Camera, field \"orthographicSize\": "
                "expected a number above 0 and at most 1000, got -3.2"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "UIText", "fontSize": 1e9}]}]})",
                "test.json: object \"a\", component UIText, field \"fontSize\": "
                "expected a number above 0 and at most 1000, got 1000000000.0"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "UIButton", "size": [200, -5]}]}]})",
                "test.json: object \"a\", component UIButton, field \"size\": "
                "expected a number from 0 to 100000, got -5"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "AnimationClip", "fps": 1e30}]}]})",
                "test.json: object \"a\", component AnimationClip, field \"fps\": "
                "expected a number above 0 and at most 240, got 1e+30"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "ParticleSystem", "burst": 2000000000}]}]})",
                "test.json: object \"a\", component ParticleSystem, field \"burst\": "
                "expected an integer from 0 to 10000, got 2000000000"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "ParticleSystem", "maxParticles": 2e9}]}]})",
                "test.json: object \"a\", component ParticleSystem, field \"maxParticles\": "
                "expected an integer from 0 to 10000, got 2000000000.0"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "ParticleSystem", "rate": 1e8}]}]})",
                "test.json: object \"a\", component ParticleSystem, field \"rate\": "
                "expected a number from 0 to 10000, got 100000000.0"},
        BadFile{R"({"objects": [{"name": "a", "components": [{"type": "Sprite", "size": [2, 1e6]}]}]})",
                "test.json: object \"a\", component Sprite, field \"size\": "
                "expected a number from 0 to 1000, got 1000000.0"},
        BadFile{R"({"objects": [{"name": "a", "scale": [1, 200, 1]}]})",
                "test.json: object \"a\", key \"scale\": expected a number from -100 to 100, got 200"},
        BadFile{R"({"objects": [{"name": "a", "position": [0, -1e9]}]})",
                "test.json: object \"a\", key \"position\": "
                "expected a number from -100000 to 100000, got -1000000000.0"},
        // Every refusal says where: the entry's index when it has no name yet.
        BadFile{R"({"objects": [{"name": "a"}, {"tag": "x"}]})",
                "test.json: objects[1]: an object needs a non-empty \"name\""},
        BadFile{R"({"objects": [{"name": "a", "children": [{"name": "b"}, {"name": ""}]}]})",
                "test.json: object \"a\", children[1]: an object needs a non-empty \"name\""},
        BadFile{R"({"objects": [{"name": "a", "children": [3]}]})",
                "test.json: object \"a\", children[0]: an object entry must be a JSON object, got 3"},
        // A controller pointed at the camera would hide or move it: a black screen.
        BadFile{R"({"objects": [{"name": "Cam", "components": [{"type": "Camera"}]},
                              {"name": "a", "components": [{"type": "Probe", "Popup": "@Cam"}]}]})",
                "test.json: object \"a\", component Probe, field \"Popup\": refers to \"Cam\", which holds the "
                "camera (the scene would lose its view)"},
        BadFile{R"({"objects": [{"name": "Rig", "children": [{"name": "Cam", "components": [{"type": "Camera"}]}]},
                              {"name": "a", "components": [{"type": "Probe", "items": ["@Rig"]}]}]})",
                "test.json: object \"a\", component Probe, field \"items\": refers to \"Rig\", which holds the "
                "camera (the scene would lose its view)"},
        BadFile{R"([1, 2])", "test.json: the file must hold an object with \"objects\""}));

// The counterpart of the range rows above: limits such as 1000 for orthographicSize, 240 for fps
// and 10000 for burst are themselves allowed. A scale of 0 and negative scales down to -100 load
// too.
TEST_F(SceneFiles, ValuesAtTheirBoundsLoad) {
  std::string err;
  EXPECT_TRUE(load(R"({"objects": [{"name": "a", "scale": [-100, 100, 0], "position": [100000, -100000, 0],
      "components": [{"type": "Camera", "orthographicSize": 1000, "aspect": 0.1},
                     {"type": "AnimationClip", "fps": 240},
                     {"type": "ParticleSystem", "burst": 10000, "maxParticles": 10000, "rate": 10000}]}]})",
                   err))
      << err;
}

// Children nested n levels deep, each named "c".
std::string nestedChildren(int n) {
  // Each level opens two brackets, the object and its children list, on top of the two opened
  // here. For n levels the text is 2n + 2 brackets deep, so 64 levels give 130.
  std::string s = R"({"objects": [)";
  for (int i = 0; i < n; ++i) s += R"({"name": "c", "children": [)";
  for (int i = 0; i < n; ++i) s += "]}";
  return s + "]}";
}

// Two separate limits are at work: 64 levels of children, and 256 levels of brackets of either
// kind. With 65 levels the text is 132 brackets deep, well within the second limit, so the first
// one must refuse it.
TEST_F(SceneFiles, NestingBeyondItsLimitsIsRefusedWithoutDeepRecursion) {
  std::string err;
  EXPECT_TRUE(load(nestedChildren(64), err)) << err;
  EXPECT_FALSE(load(nestedChildren(65), err));
  std::string deepest = "c";
  // Starts at 1 because the first "c" is already there: 63 additions make a path of 64 names, the
  // deepest object allowed. The error names that object as the parent of the refused child.
  for (int i = 1; i < 64; ++i) deepest += "/c";
  EXPECT_EQ(err, "test.json: object \"" + deepest + "\", children[0]: children nested deeper than 64 levels");
  // Far deeper than any stack could walk recursively: refused while parsing.
  EXPECT_FALSE(load(nestedChildren(100000), err));
  // The opening text is 13 characters with 2 brackets, and each level adds 27 characters and 2
  // brackets. After 127 levels the depth is 256, at column 13 + 127 * 27 = 3442, so the next
  // character opens level 257.
  EXPECT_EQ(err, "test.json: line 1, column 3443: lists and objects nested deeper than 256 levels");
  EXPECT_FALSE(load("[ /* [[ */ \"[\\\"[\", // [[\n" + std::string(100000, '[') + std::string(100000, ']') + "]", err));
  EXPECT_EQ(err, "test.json: line 2, column 256: lists and objects nested deeper than 256 levels")
      << "brackets in comments and texts do not count";
  // The count is that of the first load in this test: none of the three refusals after it added or
  // removed an object.
  EXPECT_EQ(engine.objectCount(), 64u) << "the 64-level scene stays";
}

// The JSON library would end the text at a NUL and ignore what follows.
TEST_F(SceneFiles, ANulByteIsDamage) {
  using namespace std::string_literals;
  std::string err;
  EXPECT_FALSE(load("{\"objects\": [\n  {\"name\": \"a\"}]}\0{\"more\": 1}"s, err));
  EXPECT_EQ(err, "test.json: line 2, column 18: a NUL byte");
}

// A pipe under a scene's name would block the read for ever.
TEST_F(SceneFiles, OnlyRegularFilesAreRead) {
  const std::string pipe = (std::filesystem::temp_directory_path() / "cw_scene_pipe.json").string();
  // A pipe left by an interrupted run would make mkfifo fail because the name exists.
  std::filesystem::remove(pipe);
  // Nothing ever opens the pipe for writing, so a loader that simply opened it for reading would
  // hang here. The kind of file has to be checked first.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::string err;
  EXPECT_FALSE(eng::loadSceneFile(engine, pipe, err));
  EXPECT_EQ(err, pipe + ": cannot read the scene file (not a regular file)");
  std::filesystem::remove(pipe);
  const std::string big = (std::filesystem::temp_directory_path() / "cw_scene_big.json").string();
  // 8 << 20 is 8388608 bytes, so the file is a single byte over the limit. The temporary stream
  // closes at the end of this statement, so the file is complete on disk before the load.
  std::ofstream(big) << std::string((8 << 20) + 1, ' ');
  EXPECT_FALSE(eng::loadSceneFile(engine, big, err));
  EXPECT_EQ(err, big + ": cannot read the scene file (over the size limit of 8 MB)");
  std::filesystem::remove(big);
}

// Walks through three scene changes: an immediate load of scene 0, a requested change to scene 1,
// and a request for scene 2, whose file does not exist.
TEST_F(SceneFiles, LoadKeepsSurvivingObjectsAndClassLevelState) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "cw_scene_load_test";
  fs::create_directories(dir);
  // The position in this list is the scene's number. "missing.json" is never written, and
  // installing the list must still succeed; the failure comes only when scene 2 is loaded.
  std::ofstream(dir / "build_list.json") << R"(["a.json", "b.json", "missing.json"])";
  // Only "music" carries the survive flag; "inner" has none and depends on its parent. "only-a" is
  // there to show that ordinary objects do go.
  std::ofstream(dir / "a.json") << R"({"objects": [{"name": "music", "survive": true, "children": [{"name": "inner"}]},
                                                  {"name": "only-a"}]})";
  std::ofstream(dir / "b.json") << R"({"objects": [{"name": "only-b"}]})";
  std::string err;
  ASSERT_TRUE(eng::installScenes(engine, dir.string(), err)) << err;
  ASSERT_TRUE(engine.scenes().loadNow(0));
  Statics::moldNumber = {1, 5, 9};
  // Taken before the change, so that the comparison below can show that the object found
  // afterwards is the same one and not a rebuilt copy.
  eng::ObjectRef music = engine.find("music")->ref();

  // Only asks for the change. The old scene stays usable for the rest of the frame, and the
  // engine.frame() call below carries it out.
  eng::loadScene(1);
  EXPECT_NE(engine.find("only-a"), nullptr) << "loading waits for the end of the frame";
  engine.frame(1.0 / 60);
  EXPECT_EQ(engine.scenes().current(), 1);
  EXPECT_EQ(engine.find("only-a"), nullptr);
  EXPECT_NE(engine.find("only-b"), nullptr);
  EXPECT_EQ(engine.find("music"), music.get());
  EXPECT_NE(engine.find("inner"), nullptr) << "children survive with their parent";
  EXPECT_EQ(Statics::moldNumber, (std::vector<int>{1, 5, 9}));

  // Must exist before the failing load, so that the message is caught as it is logged.
  testing_support::LogCapture log;
  eng::loadScene(2);
  engine.frame(1.0 / 60);
  EXPECT_EQ(engine.scenes().current(), 1) << "a missing file leaves the game where it was";
  EXPECT_NE(engine.find("only-b"), nullptr);
  // A search for part of the log: the text is checked up to "cannot read the scene file", and any
  // reason given after that is left open.
  EXPECT_TRUE(
      log.contains("error: scene 2 not loaded: " + (dir / "missing.json").string() + ": cannot read the scene file"))
      << log.all();
  fs::remove_all(dir);
}

}  // namespace
