#pragma once
// Play scripts: the language (docs/play-scripts.md), its parser and the driver
// that runs a script against the game through the player's input path.
//
// The driver is the input source of frame step 1: each frame it runs commands
// until one has to wait for frames to pass, feeding SDL mouse and key events
// to eng::Input exactly as the window would. A command that feeds input ends
// once the frame that saw its last event has run, so a following expect-log
// sees what that event caused.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace app {

// An object by name ("NAME", or "NAME#k" for its k-th child) or a world point
// ("x,y"), or a point from the centre of the camera's view ("view:x,y").
struct ScriptTarget {
  bool isPoint = false;
  bool fromView = false;  // point is an offset from the view's centre when aimed
  glm::vec2 point{0.0f};
  std::string name;
  // tap-each-child: the child itself, wherever it has gone since the list was taken
  bool byRef = false;
  eng::ObjectRef ref;
};

enum class ScriptOp {
  Wait,
  WaitLog,
  WaitScene,
  WaitActive,
  WaitReady,
  Tap,
  Hold,
  Drag,
  Press,
  MoveTo,
  Release,
  Key,
  HoldKey,
  TypeTextOf,
  TapEachChild,
  Shot,
  // checks, last: the driver tells them apart by order
  ExpectLog,
  ExpectNoLog,
  ExpectScene,
  ExpectActive,
  ExpectInactive,
  ExpectPref,
  ExpectShelf,
  ExpectSprite,
  ExpectColour,
  ExpectText,
};

struct ScriptCommand {
  ScriptOp op = ScriptOp::Wait;
  int line = 0;
  std::string source;  // the command as written, for messages
  ScriptTarget a, b;
  double seconds = 0.0;  // wait, hold, hold-key, over
  double timeout = 60.0;
  std::string text;  // log text, object name, file, pref key
  std::string
      pattern;  // type-text-of ({c} a character, {w} a word); the sprite of expect-sprite; the text of expect-text
  std::string align;       // drag / move-to ... aligning "NAME"
  int number = 0;          // scene, pref value, shelf products
  bool absent = false;     // expect-pref ... absent
  glm::vec4 colour{0.0f};  // expect-colour: red, green, blue, alpha (0..1)
  bool hasAlpha = false;   // expect-colour with an alpha to check
};

struct Script {
  std::vector<ScriptCommand> commands;
};

// A parse error reads "script:LINE: what is wrong".
bool parseScript(std::string_view text, Script& out, std::string& error);
bool loadScript(const std::string& path, Script& out, std::string& error);

// Looks an object up as scripts name it: an active object "NAME", then for
// "NAME#k" the k-th child of it (repeatable: "A#1#0"). The child may be
// inactive; callers check. nullptr with the reason when there is none.
eng::GameObject* resolveScriptName(const std::string& name, std::string& why);

class ScriptDriver {
 public:
  enum class State { Running, Passed, Failed };

  ScriptDriver(eng::Engine& engine, Script script);
  ~ScriptDriver();
  ScriptDriver(const ScriptDriver&) = delete;
  ScriptDriver& operator=(const ScriptDriver&) = delete;

  // Frame step 1, before the input is latched.
  void tick();
  // The loop stopped: a command whose input was all fed counts as done; if
  // commands remain, the script fails (timeLimit says why the run ended).
  void runEnded(bool timeLimit, double maxSeconds);

  State state() const { return state_; }
  const std::string& failure() const { return failure_; }
  int exitStatus() const { return state_ == State::Passed ? 0 : 1; }

 private:
  enum class Step { Wait, Done, Fail };
  Step begin(const ScriptCommand& c);
  Step step(const ScriptCommand& c);
  Step pointerStep(const ScriptCommand& c);
  Step typeStep(const ScriptCommand& c);
  Step beginEachChild(const ScriptCommand& c);
  Step eachChildStep();
  bool aimAtChild(const ScriptTarget& t, glm::vec2& world);
  void typeWords(const std::string& shown, const std::string& pattern);
  Step tapStep(const ScriptTarget& t);
  bool aim(const ScriptTarget& t, glm::vec2& world);
  bool feedMouse(int type, glm::vec2 world, bool needInView);
  void feedKey(bool down);
  bool alignTarget(const ScriptCommand& c);
  Step alignCorrection(const ScriptCommand& c);
  Step readyStep(const ScriptCommand& c);
  void fail(const ScriptCommand& c, const std::string& what);
  double now() const;
  bool findLogSince(std::size_t from, const std::string& text, std::size_t& at) const;

  eng::Engine& engine_;
  Script script_;
  State state_ = State::Running;
  std::string failure_;
  std::vector<std::string> lines_;  // every log line since the driver started
  int listener_ = 0;

  std::size_t index_ = 0;
  bool begun_ = false;
  bool settling_ = false;  // all input fed; ends once this frame has run
  int phase_ = 0;
  int frames_ = 0;
  double t0_ = 0.0, until_ = 0.0;
  std::size_t prevStart_ = 0, curStart_ = 0, consumed_ = 0, scan_ = 0;
  glm::vec2 from_{0.0f}, to_{0.0f};
  std::string message_;

  // type-text-of: the names still to tap
  std::vector<std::string> typing_;
  std::string typingWhat_;
  // tap-each-child: the children still to tap
  std::vector<eng::ObjectRef> eachChild_;

  // the pointer as the driver left it
  bool held_ = false;
  bool hasPointer_ = false;
  glm::vec2 pointerWorld_{0.0f};
  std::string heldName_;      // the object the held press aimed at; empty for a point
  glm::vec2 alignAim_{0.0f};  // aligning: where the aligned object must end
};

// Registers the ScriptProbe component used by fixture scenes: it logs what
// the pointer, the triggers and the back key do to its object.
void registerScriptComponents();

}  // namespace app
