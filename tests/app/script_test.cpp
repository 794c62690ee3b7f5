/*
 * Follows the play-script language from its text to its effect on a running game. The parser tests
 * hand lines to parseScript and compare the fields of the command that comes back, or the line and
 * reason given in a refusal. The Runner tests write a script into a temporary folder, run the game
 * headless on small fixture scenes, and judge the run by its status and by the log lines a
 * listener gathers. Status 0 means the script played through, 1 that a command failed, and 2 that
 * the script was refused before it started. The log keeps growing over the runs of one test, so it
 * is cleared before a later run's message is looked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "app/script.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using app::ScriptOp;

// Expects exactly one command from the line. On failure it returns a default command instead of
// reading an empty list, so the caller goes on to its other lines and the message tells which line
// was at fault.
app::ScriptCommand parseOne(const std::string& line) {
  app::Script s;
  std::string err;
  EXPECT_TRUE(app::parseScript(line, s, err)) << line << ": " << err;
  EXPECT_EQ(s.commands.size(), 1u) << line;
  return s.commands.empty() ? app::ScriptCommand{} : s.commands[0];
}

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
  // The # inside the quotes belongs to the name, while the one outside starts a comment.
  auto c = parseOne("drag \"Box#2\" to 1.5,-2 over 0.25  # into the corner");
  EXPECT_EQ(c.op, ScriptOp::Drag);
  EXPECT_EQ(c.a.name, "Box#2");
  EXPECT_TRUE(c.b.isPoint);
  EXPECT_EQ(c.b.point, glm::vec2(1.5f, -2.0f));
  EXPECT_DOUBLE_EQ(c.seconds, 0.25);
  EXPECT_DOUBLE_EQ(parseOne("drag 0,0 to 1, 2").seconds, 0.5);  // default, and "x, y" reads as one point
  EXPECT_EQ(parseOne("drag 0,0 to 1, 2").b.point, glm::vec2(1, 2));
  c = parseOne("drag view:-1,0.5 to view:2, -3");  // from the view's centre, wherever the camera is
  // The flag is kept for each end of the drag, so one command may mix a point in the view with a
  // point in the world.
  EXPECT_TRUE(c.a.fromView && c.b.fromView);
  EXPECT_EQ(c.a.point, glm::vec2(-1, 0.5f));
  EXPECT_EQ(c.b.point, glm::vec2(2, -3));
  EXPECT_FALSE(parseOne("tap 1,1").a.fromView);

  // Without the C++ escapes the script reads "say \"hi\" # not a comment". The inner quotes must
  // come out without their backslashes, and the # must not cut the text short.
  c = parseOne("wait-log \"say \\\"hi\\\" # not a comment\" timeout 5");
  EXPECT_EQ(c.op, ScriptOp::WaitLog);
  EXPECT_EQ(c.text, "say \"hi\" # not a comment");
  EXPECT_DOUBLE_EQ(c.timeout, 5);
  // A wait without a timeout gets 60 seconds.
  EXPECT_DOUBLE_EQ(parseOne("wait-scene 3").timeout, 60);
  // A pref may be negative, so absence needs a flag of its own rather than a special number.
  EXPECT_EQ(parseOne("expect-pref \"LEVEL_1_LOCKED\" -1").number, -1);
  EXPECT_TRUE(parseOne("expect-pref \"rated\" absent").absent);
  c = parseOne("type-text-of \"price\" with \"btn{c}\"");
  EXPECT_EQ(c.text, "price");
  EXPECT_EQ(c.pattern, "btn{c}");
  EXPECT_DOUBLE_EQ(parseOne("hold-key back 1.5").seconds, 1.5);
  // Left out, the duration of move-to is 0 and the pointer jumps, whereas a drag takes 0.5
  // seconds.
  EXPECT_DOUBLE_EQ(parseOne("move-to \"A\"").seconds, 0);
  // aligning comes before over. The opposite order is refused in ErrorsNameTheLine.
  c = parseOne("drag \"weldmachine\" to \"crack2\" aligning \"Flame\" over 1");
  EXPECT_EQ(c.b.name, "crack2");
  EXPECT_EQ(c.align, "Flame");
  EXPECT_DOUBLE_EQ(c.seconds, 1);
  EXPECT_EQ(parseOne("drag \"A\" to 1,2").align, "");
  c = parseOne("move-to 0,-1 aligning \"item1\"");
  EXPECT_EQ(c.align, "item1");
  EXPECT_DOUBLE_EQ(c.seconds, 0);
  EXPECT_DOUBLE_EQ(parseOne("wait-ready \"next\" timeout 4").timeout, 4);
  EXPECT_DOUBLE_EQ(parseOne("wait-ready \"next\"").timeout, 60);
  // The expect commands keep the object's name in text and what it should show in pattern, not in
  // a and b as the pointer commands do.
  c = parseOne("expect-sprite \"actualMold1\" \"mold7\"");
  EXPECT_EQ(c.text, "actualMold1");
  EXPECT_EQ(c.pattern, "mold7");
  // An alpha left out reads as 1, but hasAlpha stays false. That tells it from a written 1, so the
  // runner can leave alpha out of the comparison.
  c = parseOne("expect-colour \"shape1\" 1 0.3 0.7");
  EXPECT_EQ(c.text, "shape1");
  EXPECT_EQ(c.colour, glm::vec4(1, 0.3f, 0.7f, 1));
  EXPECT_FALSE(c.hasAlpha);
  // An alpha of 0 is a real value and must not be taken for one left out.
  c = parseOne("expect-colour \"shape1\" 1 1 1 0");
  EXPECT_TRUE(c.hasAlpha);
  EXPECT_EQ(c.colour.a, 0);

  // These rows check only which command a line becomes, not its arguments.
  const std::pair<const char*, ScriptOp> ops[] = {
      {"wait 1", ScriptOp::Wait},
      {"wait-active \"A\"", ScriptOp::WaitActive},
      {"tap 0,0", ScriptOp::Tap},
      {"hold \"A\" 2", ScriptOp::Hold},
      {"press \"A\"", ScriptOp::Press},
      {"release", ScriptOp::Release},
      {"key back", ScriptOp::Key},
      {"shot \"a.png\"", ScriptOp::Shot},
      {"expect-log \"x\"", ScriptOp::ExpectLog},
      {"expect-no-log \"x\"", ScriptOp::ExpectNoLog},
      {"expect-scene 0", ScriptOp::ExpectScene},
      {"expect-active \"A\"", ScriptOp::ExpectActive},
      {"expect-inactive \"A\"", ScriptOp::ExpectInactive},
      {"wait-ready \"A\"", ScriptOp::WaitReady},
      {"expect-sprite \"A\" \"s\"", ScriptOp::ExpectSprite},
      {"tap-each-child \"A\"", ScriptOp::TapEachChild},
      {"expect-text \"A\" \"7+\"", ScriptOp::ExpectText},
      {"expect-colour \"A\" 0 0 0", ScriptOp::ExpectColour},
  };
  for (auto& [line, op] : ops) EXPECT_EQ(parseOne(line).op, op) << line;
  EXPECT_EQ(parseOne("tap \"Box#2147483647#0\"").a.name, "Box#2147483647#0");  // the largest index still parses
}

TEST(ScriptParser, ErrorsNameTheLine) {
  // Each row pairs a bad line with a part of its message. Indexes are refused from 2147483648 on,
  // one above the largest that parses, and also where narrowing to 32 bits would give a
  // harmless-looking number: 4294967296 would become 0.
  const std::pair<const char*, const char*> bad[] = {
      {"tapp \"A\"", "unknown command \"tapp\""},
      {"tap A", "tap needs an object name in double quotes or a point x,y, found \"A\""},
      {"wait", "wait needs a duration (seconds, 0 or more), found the end of the line"},
      {"wait -1", "wait needs a duration"},
      {"wait-log \"open", "not closed"},
      {"drag \"A\" \"B\"", "drag needs \"to\" here"},
      {"key home", "key needs \"back\" here"},
      {"expect-scene 1.5", "expect-scene needs a scene index"},
      {"expect-pref \"k\" maybe", "a whole number or absent"},
      {"release now", "unexpected \"now\" after release"},
      {"type-text-of \"p\" with \"btn\"", "a pattern holding {c}"},
      {"wait-log \"x\" timeout 0", "timeout above 0"},
      {"drag \"A\" to \"B\" aligning Flame",
       "drag needs the name of the object to align in double quotes, found \"Flame\""},
      {"drag \"A\" to \"B\" aligning \"\"", "drag needs a non-empty object name after aligning"},
      {"drag \"A\" to \"B\" over 1 aligning \"F\"", "unexpected \"aligning\" after drag"},
      {"move-to \"B\" aligning", "move-to needs the name of the object to align in double quotes, found the end"},
      {"wait-ready next", "wait-ready needs an object name in double quotes"},
      {"wait-ready \"next\" timeout -1", "wait-ready needs timeout"},
      {"expect-sprite \"mold1\"", "expect-sprite needs a sprite name in double quotes, found the end of the line"},
      {"expect-colour \"A\" 1 0.5", "expect-colour needs a blue (0..1), found the end of the line"},
      {"expect-colour \"A\" 1 1.2 0", "expect-colour needs a green (0..1), found \"1.2\""},
      {"expect-colour \"A\" 1 0 0 1 1", "unexpected \"1\" after expect-colour"},
      {"tap \"Box#99999999999999999999\"", "the child index in \"Box#99999999999999999999\" is too large"},
      {"drag \"A\" to \"Box#1#2147483648\"", "too large"},
      {"expect-active \"Box#4294967296#0\"", "too large"},
      {"type-text-of \"p\" with \"Key#9999999999999999999{c}\"", "too large"},
      {"expect-text \"total\"", "expect-text needs a text in double quotes, found the end of the line"},
      {"tap-each-child NoteParent", "tap-each-child needs an object name in double quotes"},
      {"tap-each-child \"Notes#4294967296\"", "too large"},
  };
  for (auto& [line, what] : bad) {
    app::Script s;
    std::string err;
    // The bad line is the fourth: a comment, a blank line and a good command come first, so the
    // count must include lines that hold no command. The good line after it shows that "wait" with
    // nothing behind it ends at its own line and does not take its argument from the next.
    const std::string text = "# a comment\n\nwait 1\n" + std::string(line) + "\nwait 2\n";
    EXPECT_FALSE(app::parseScript(text, s, err)) << line;
    // rfind from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(err.rfind("script:4: ", 0), 0u) << err;
    EXPECT_NE(err.find(what), std::string::npos) << err;
  }
}

// Runs the game headless on the fixture scenes with a script.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name give each test its own folder, even when several test
    // programs run at once.
    dir = fs::temp_directory_path() / ("cw_runner_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The listener writes into this fixture's log, so TearDown has to remove it before the fixture
    // is destroyed.
    listener = eng::Log::get().addListener([this](const std::string& l) { log.push_back(l); });
  }
  void TearDown() override {
    eng::Log::get().removeListener(listener);
    fs::remove_all(dir);
  }
  // Plays the script in the given scene of the fixture assets and returns the status of the run.
  // The prefs folder is the same for all runs of one test, so what one run saves there may be
  // found by the next.
  int run(const std::string& script, double maxSeconds = 120, int scene = 0) {
    const fs::path file = dir / "test.play";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the game reads it.
    std::ofstream(file) << script;
    app::Options o;
    o.headless = true;
    o.script = file.string();
    o.prefsDir = (dir / "prefs").string();
    o.assetsDir = std::string(CW_SOURCE_DIR) + "/tests/fixtures/interaction";
    o.maxSeconds = maxSeconds;
    o.scene = scene;
    return app::runGame(o);
  }
  // Looks for the text anywhere within a line, over everything logged since the last clear.
  bool logged(const std::string& text) const {
    for (auto& l : log)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  // The message may be any part of the expected log line.
  struct FailCase {
    std::string script, message;
  };
  // Each script fails (status 1) with a log line holding its message.
  void expectFailures(int scene, const std::vector<FailCase>& cases) {
    for (const FailCase& c : cases) {
      // Otherwise a line left by the case before could satisfy this one.
      log.clear();
      EXPECT_EQ(run(c.script, 5, scene), 1) << c.script;
      EXPECT_TRUE(logged(c.message)) << c.script << "\nlast line: " << (log.empty() ? "" : log.back());
    }
  }
  fs::path dir;
  std::vector<std::string> log;
  // The handle from addListener, needed to remove it again.
  int listener = 0;
};

TEST_F(Runner, DrivesTheFixtureThroughEveryCommand) {
  const std::string shot = (dir / "shot.png").string();
  // The raw string is closed and reopened around the path of the shot. The frame counts follow
  // from 60 frames a second: 0.5 s is 30 frames, so the held back key comes up after 30. A plain
  // tap lasts three frames, the press and 2 drags. "Keys#1" reaches key2 because child indexes
  // start at 0.
  const int status = run(R"(# every command once, against the probe room
expect-scene 0
expect-inactive "Hidden"
expect-pref "taps" absent
wait 0.1
tap "Button"
expect-log "probe Button up after 2 drags"
expect-pref "taps" 1
wait-active "Hidden" timeout 1
expect-active "Hidden"
hold "Button" 0.5
expect-log "probe Button up after 29 drags"  # held 30 frames: the press and 29 drags
expect-pref "taps" 2
drag "Box" to "Target" over 0.5
wait-log "probe Target enter Box" timeout 1
press "Box"
move-to -3,0 over 0.2
wait-log "probe Target exit Box"
move-to "Target"
wait-log "probe Target enter Box" timeout 1
release
wait 0.1
expect-log "probe Box up after"
type-text-of "Display" with "key{c}"
expect-log "probe key2 down"
wait-log "probe key1 up after 2 drags"
key back
wait-log "probe Button back up after 1 frames"
hold-key back 0.5
wait-log "probe Button back up after 30 frames"
tap "Covered"
expect-log "probe Cover down"
expect-no-log "probe Covered down"
tap "Keys#1"
wait-log "probe key2 up"
tap 3.5,2.4
shot ")" + shot + R"("
tap "Door"
wait-scene 1 timeout 1
expect-scene 1
expect-active "Welcome"
)");
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(shot));
  // The status speaks only for the script, so errors logged by the game itself are looked for
  // separately.
  EXPECT_FALSE(logged("error:"));
}

TEST_F(Runner, AFailingCommandStopsTheRunWithItsLine) {
  struct Case {
    std::string script, message;
  };
  // The number after "script:" is the line of the failing command, so a case of two commands also
  // shows that the first one passed. In "wait 1", "wait 5" the second wait would end at 6 s but is
  // stopped at the limit of 2 s. The cases with "Pause" show that timeouts and the limit run on
  // while game time stands still.
  const Case cases[] = {
      {"wait 0.1\nexpect-scene 1\nwait 100\n", "script:2: expect-scene 1: expected scene 1, found scene 0"},
      {"tap \"Button\"\nexpect-pref \"taps\" 2\n",
       "script:2: expect-pref \"taps\" 2: expected \"taps\" = 2, found = 1"},
      {"wait-log \"never\" timeout 0.5\n",
       "script:1: wait-log \"never\" timeout 0.5: no log line containing \"never\" within 0.5 s"},
      {"tap \"Nobody\"\n", "script:1: tap \"Nobody\": there is no active object \"Nobody\""},
      {"tap \"Keys#5\"\n", "\"Keys\" has 2 children, so no child 5"},
      {"tap \"Hidden\"\n", "there is no active object \"Hidden\""},
      {"tap 20,0\n", "is outside the camera's view"},
      {"release\n", "the pointer is not pressed"},
      {"tap \"Button\"\nexpect-no-log \"probe Button down\"\n", "found \"probe Button down\""},
      {"wait 1\nwait 5\n", "script:2: wait 5: the run reached --max-seconds 2 before this command finished"},
      // Game time standing still (a full-screen ad) must not stall the script or the run.
      {"tap \"Pause\"\nwait-log \"never\" timeout 0.5\n", "script:2: wait-log \"never\" timeout 0.5: no log line"},
      {"tap \"Pause\"\nwait 5\n", "script:2: wait 5: the run reached --max-seconds 2"},
      // The PNG writer's stream keeps a full disk to itself; the shot must not.
      {"shot \"/dev/full\"\n", "screenshot /dev/full not written: No space left on device"},
      {"shot \"/nonexistent/dir/a.png\"\n", "script:1: shot \"/nonexistent/dir/a.png\": the screenshot could not"},
  };
  for (const Case& c : cases) {
    log.clear();
    // A limit of 2 seconds is longer than the 0.5 s timeouts above, so those waits fail by
    // themselves with their own message.
    EXPECT_EQ(run(c.script, 2), 1) << c.script;
    EXPECT_TRUE(logged(c.message)) << c.script << "\nlast line: " << (log.empty() ? "" : log.back());
  }
}

TEST_F(Runner, WaitLogCountsEachLineOnce) {
  // One tap writes one "down" line: a second wait-log for it must not reuse it.
  EXPECT_EQ(run("tap \"Button\"\nwait-log \"probe Button down\"\nwait-log \"probe Button down\" timeout 0.5\n"), 1);
  EXPECT_TRUE(logged("script:3:"));
  log.clear();
  // Here a second tap writes a second "down" line, so both waits have one of their own.
  EXPECT_EQ(run("tap \"Button\"\nwait-log \"probe Button down\"\ntap \"Button\"\nwait-log \"probe Button down\" "
                "timeout 0.5\n"),
            0);
}

// The readiness room (fixture scene 2): the welder's flame sits off its grip,
// the crack is too small for the grip to hit.
constexpr int kReadyRoom = 2;

// aligning shifts the path so that the named child, not the grip, ends on the target. The child's
// entry into the crack, as logged by its probe, is the proof.
TEST_F(Runner, AligningPutsTheNamedDescendantOnTheTarget) {
  EXPECT_EQ(run("drag \"Welder\" to \"Crack\" aligning \"Flame\" over 0.3\n"
                "wait-log \"probe Crack enter Flame\" timeout 0.5\n",
                20, kReadyRoom),
            0);
  // The same with separate commands. The welder has already been pressed and carried to 0,0 when
  // the aligning move begins, so the shift must hold for an object under way.
  EXPECT_EQ(run("press \"Welder\"\nmove-to 0,0 over 0.2\nmove-to \"Crack\" aligning \"Flame\" over 0.3\n"
                "wait-log \"probe Crack enter Flame\" timeout 0.5\nrelease\n",
                20, kReadyRoom),
            0);
  // Without aligning the grip lands on the crack and the flame misses it.
  EXPECT_EQ(
      run("drag \"Welder\" to \"Crack\" over 0.3\nwait-log \"probe Crack enter Flame\" timeout 0.5\n", 20, kReadyRoom),
      1);
}

// Ready means that a press at the object's centre would reach something on it that answers. When
// the time runs out, the message ends with the obstacle in brackets.
TEST_F(Runner, WaitReadyWaitsForWhatATapWouldReachAndSaysWhatIsMissing) {
  // The handle pops in from scale 0; canvas and drag components count too.
  EXPECT_EQ(run("wait-ready \"Handle\" timeout 2\ntap \"Handle\"\nexpect-log \"probe Handle up\"\n"
                "wait-ready \"uiOk\" timeout 0.1\nwait-ready \"Welder\" timeout 0.1\n",
                20, kReadyRoom),
            0);
  // Each object has a single obstacle, so each reason is met on its own. The first case gives the
  // full message and the rest only the reason. "Hidden" in this room is active but covered by
  // "Lid", unlike the inactive "Hidden" of scene 0. The short timeouts end well before the 5 s
  // limit, so the wait's own message is the one logged.
  expectFailures(kReadyRoom,
                 {
                     {"wait-ready \"Flat\" timeout 0.3\n",
                      "wait-ready \"Flat\" timeout 0.3: \"Flat\" not ready within 0.3 s (it is drawn at zero size (its "
                      "scale is 0))"},
                     {"wait-ready \"Off\" timeout 0.2\n", "(its tap button is disabled)"},
                     {"wait-ready \"Far\" timeout 0.2\n", "(its centre (20, 0) is outside the camera's view)"},
                     {"wait-ready \"Plain\" timeout 0.2\n", "(it has no tap button, canvas button or drag component)"},
                     {"wait-ready \"Hidden\" timeout 0.2\n", "(a press at its centre (3.5, -2.2) goes to \"Lid\")"},
                     {"wait-ready \"uiOff\" timeout 0.2\n", "(its canvas button is not interactable)"},
                     {"wait-ready \"Nobody\" timeout 0.2\n", "(there is no active object \"Nobody\")"},
                 });
}

TEST_F(Runner, ExpectSpriteAndAligningFailuresSayExpectedAndFound) {
  EXPECT_EQ(run("expect-sprite \"Sign\" \"mold3\"\n", 5, kReadyRoom), 0);
  // A wrong sprite and no sprite at all are told apart. For aligning, the named object must belong
  // to the one being dragged, and move-to also needs a press before it because otherwise there is
  // nothing to align.
  expectFailures(
      kReadyRoom,
      {
          {"expect-sprite \"Sign\" \"mold5\"\n",
           "expect-sprite \"Sign\" \"mold5\": expected \"Sign\" showing sprite \"mold5\", found \"mold3\""},
          {"expect-sprite \"Crack\" \"mold3\"\n", "found no sprite on it"},
          {"drag \"Welder\" to \"Crack\" aligning \"Sign\"\n",
           "\"Sign\" is neither \"Welder\" nor one of its descendants"},
          {"move-to \"Crack\" aligning \"Flame\"\n", "aligning needs the pointer pressed on the object (press first)"},
      });
}

TEST_F(Runner, TapEachChildReachesEveryCardOfAStackAndExpectTextReadsWorldAndCanvasTexts) {
  // Each card covers the centre of the one before; all three are still tapped.
  EXPECT_EQ(run("tap-each-child \"Fan\"\nexpect-log \"probe card1 down\"\nexpect-log \"probe card2 down\"\n"
                "wait-log \"probe card3 up\"\nexpect-text \"Label\" \"= 36\"\nexpect-text \"uiText\" \"12+\"\n",
                5, kReadyRoom),
            0);
  expectFailures(kReadyRoom, {
                                 {"expect-text \"Label\" \"= 37\"\n",
                                  "expect-text \"Label\" \"= 37\": expected \"Label\" showing a text containing \"= "
                                  "37\", found \"Total = 36\""},
                                 {"expect-text \"Sign\" \"3\"\n", "found no text on it"},
                                 {"tap-each-child \"Label\"\n", "\"Label\" has no children to tap"},
                                 {"tap-each-child \"Nobody\"\n", "there is no active object \"Nobody\""},
                             });
}

// "Sign" is tinted (1, 0.3, 0.7) at alpha 0.5; a channel within 0.01 matches.
TEST_F(Runner, ExpectColourComparesTheTintWithinOneHundredth) {
  // The first command gives no alpha, so the 0.5 on the object is not compared. In the second,
  // 0.305 is 0.005 away from 0.3 and the alpha is given and equal.
  EXPECT_EQ(run("expect-colour \"Sign\" 1 0.3 0.7\nexpect-colour \"Sign\" 1 0.305 0.7 0.5\n", 5, kReadyRoom), 0);
  // 0.32 is 0.02 away and fails. The next case differs only in alpha, 1 against 0.5, which shows
  // that a written alpha is compared. The message prints the expected colour with as many numbers
  // as the script gave.
  expectFailures(
      kReadyRoom,
      {
          {"expect-colour \"Sign\" 1 0.32 0.7\n",
           "expect-colour \"Sign\" 1 0.32 0.7: expected \"Sign\" tinted (1, 0.32, 0.7), found (1, 0.3, 0.7, 0.5)"},
          {"expect-colour \"Sign\" 1 0.3 0.7 1\n", "tinted (1, 0.3, 0.7, 1), found (1, 0.3, 0.7, 0.5)"},
          {"expect-colour \"Lid\" 1 1 1\n", "found no sprite on it"},
          {"expect-colour \"Nobody\" 1 1 1\n", "there is no active object \"Nobody\""},
      });
}

TEST_F(Runner, ABadScriptOrOptionIsStatusTwo) {
  // The hold has no duration. The whole script is refused with status 2, although its first line
  // is good.
  EXPECT_EQ(run("wait 1\nhold \"A\"\n"), 2);
  // Too large to be a script of ours: refused before anything is parsed.
  EXPECT_EQ(run(std::string(300 << 10, '\n') + "wait 1\n"), 2);
  app::Script big;
  std::string why;
  // Reads the script that the run just above left in the folder, so it has to stay behind that
  // run.
  EXPECT_FALSE(app::loadScript((dir / "test.play").string(), big, why));
  EXPECT_NE(why.find("(over the size limit of 256 KB)"), std::string::npos) << why;
  std::string many;
  for (int i = 0; i < 10001; ++i) many += "wait 0\n";
  EXPECT_FALSE(app::parseScript(many, big, why));
  EXPECT_EQ(why, "script:10001: more than 10000 commands");
  app::Options o;
  std::string err;
  // A value that is not a number and a value that is missing are both refused. The accepted set
  // then goes into the same Options, so the refusals must not get in its way.
  EXPECT_FALSE(app::parseOptions({"--scene", "nine"}, o, err));
  EXPECT_FALSE(app::parseOptions({"--max-seconds"}, o, err));
  EXPECT_TRUE(app::parseOptions({"--headless", "--no-open-url", "--offline", "--scene", "1"}, o, err)) << err;
  EXPECT_TRUE(o.offline);
  EXPECT_FALSE(o.openUrls);
  EXPECT_NE(app::usage().find("type-text-of"), std::string::npos);
}

}  // namespace
