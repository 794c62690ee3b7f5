/*
 * Carries out a parsed script one command at a time: tick starts the current command with begin,
 * continues it with step on later frames, and goes on to the next in the same frame once it is
 * done. Pointer work passes through pointerStep, typeStep or eachChildStep, which share tapStep
 * for presses; aim turns a target into a world point and feedMouse turns that into an SDL event.
 * The running command's progress sits in phase_, frames_ and t0_, which tick resets before begin.
 * Code that returns Fail must first leave its reason in message_, because fail reports it.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/script.h"
#include "app/script_ready.h"
#include "app/script_shelf.h"
#include "app/shot_file.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#ifdef __EMSCRIPTEN__
#include "app/web/web_input.h"
#endif

namespace app {

namespace {

// Slack in seconds for time comparisons, so that rounding in a sum such as t0_ + seconds does not
// cost an extra frame.
constexpr double kEps = 1e-9;

std::string fmt(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string fmtPoint(glm::vec2 p) { return "(" + fmt(p.x) + ", " + fmt(p.y) + ")"; }

// Colours are written to two decimals in scripts; a channel within 0.01 matches.
bool colourMatches(const eng::Color& got, glm::vec4 want, bool withAlpha) {
  // With 0.5 wanted, 0.505 matches and 0.52 does not.
  auto near = [](float a, float b) { return std::fabs(a - b) <= 0.01f; };
  return near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b) && (!withAlpha || near(got.a, want.a));
}

std::string showColour(const eng::Color& c, bool withAlpha = true) {
  return "(" + fmt(c.r) + ", " + fmt(c.g) + ", " + fmt(c.b) + (withAlpha ? ", " + fmt(c.a) : "") + ")";
}

bool allDigits(std::string_view s) {
  // An empty string is refused, so a name ending in a bare "#" is not read as a child index.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The text an object shows: the first text field of its components.
const std::string* shownText(const eng::GameObject& o) {
  for (auto& c : o.components()) {
    const eng::FieldInfo* f = c->classInfo().findField("text");
    // The pointer leads into the live component, so use it at once or copy the string; it must not
    // be kept across frames.
    if (f && f->type == eng::FieldType::String) return static_cast<const std::string*>(f->address(*c));
  }
  return nullptr;
}

}  // namespace

eng::GameObject* resolveScriptName(const std::string& name, std::string& why) {
  // The whole name is tried first, so an object whose own name contains "#2" is found before the
  // "#" is read as a child index.
  if (eng::GameObject* o = eng::findObject(name)) return o;
  std::string base = name;
  // For "A#1#0" the loop cuts 0, then 1, from the end and inserts each at the front, giving the
  // path {1, 0} below "A". It stops at the longest base that names an object: if "A#1" is itself
  // an object, only child 0 of that one is taken.
  std::vector<std::size_t> path;  // child indices, innermost last
  while (true) {
    const auto hash = base.rfind('#');
    // A "#" at the very start ends the search, since it would leave an empty base name.
    if (hash == std::string::npos || hash == 0 || !allDigits(std::string_view(base).substr(hash + 1))) break;
    path.insert(path.begin(), std::stoul(base.substr(hash + 1)));
    base.resize(hash);
    if (eng::GameObject* o = eng::findObject(base)) {
      std::string at = base;
      for (std::size_t k : path) {
        // Indices count from 0, so an object with 3 children accepts 0 to 2. The message names the
        // level that failed, not just the whole name.
        if (k >= o->childCount()) {
          why = "\"" + at + "\" has " + std::to_string(o->childCount()) + " children, so no child " + std::to_string(k);
          return nullptr;
        }
        o = o->children()[k];
        at += "#" + std::to_string(k);
      }
      return o;
    }
  }
  // The reason is written only on failure; callers must not read it after a successful lookup.
  why = "there is no active object \"" + name + "\"";
  return nullptr;
}

ScriptDriver::ScriptDriver(eng::Engine& engine, Script script) : engine_(engine), script_(std::move(script)) {
  // The listener holds this, so the driver must stay at one address while registered; copying is
  // deleted and the destructor removes the listener.
  listener_ = eng::Log::get().addListener([this](const std::string& line) { lines_.push_back(line); });
}

ScriptDriver::~ScriptDriver() { eng::Log::get().removeListener(listener_); }

// Script time runs on while game time is paused (under a full-screen ad), so
// waits and timeouts still end.
double ScriptDriver::now() const { return engine_.time().realtime; }

void ScriptDriver::tick() {
  if (state_ != State::Running) return;
  while (index_ < script_.commands.size()) {
    const ScriptCommand& c = script_.commands[index_];
    Step r;
    if (!begun_) {
      // Checks cause no log lines: they do not move wait-log's window.
      const bool check = c.op >= ScriptOp::ExpectLog || c.op == ScriptOp::Shot;
      // The window moves only for commands that can cause log lines. If a tap begins at 10 lines,
      // an expect-log follows and a wait-log begins at 14, prevStart_ is 10, so the wait still
      // sees what the tap logged before the wait began.
      if (!check) {
        prevStart_ = curStart_;
        curStart_ = lines_.size();
      }
      begun_ = true;
      settling_ = false;
      phase_ = 0;
      frames_ = 0;
      // Durations and timeouts count from this moment, taken before begin so that begin can
      // compute until_ from it.
      t0_ = now();
      r = begin(c);
    } else {
      r = step(c);
    }
    // index_ and begun_ stay as they are, so the next frame resumes the same command in step.
    if (r == Step::Wait) return;
    if (r == Step::Fail) {
      fail(c, message_);
      return;
    }
    ++index_;
    begun_ = false;
    settling_ = false;
  }
  // Reached when no command is left, so an empty script passes on its first tick.
  state_ = State::Passed;
  engine_.requestQuit();
}

void ScriptDriver::runEnded(bool timeLimit, double maxSeconds) {
  if (state_ != State::Running) return;
  // Input commands set settling_ when their last event is fed and then wait one more frame. If the
  // loop stops in that gap, the command has nothing left to do and is skipped here. A check after
  // it still counts as unfinished and fails the script.
  if (begun_ && settling_) {
    ++index_;
    begun_ = false;
  }
  if (index_ >= script_.commands.size()) {
    state_ = State::Passed;
    return;
  }
  fail(script_.commands[index_],
       timeLimit ? "the run reached --max-seconds " + fmt(maxSeconds) + " before this command finished"
                 : "the game quit before this command finished");
}

void ScriptDriver::fail(const ScriptCommand& c, const std::string& what) {
  // Leaving Running first makes later calls to tick and runEnded return at once, so the first
  // failure is the one kept.
  state_ = State::Failed;
  failure_ = "script:" + std::to_string(c.line) + ": " + c.source + ": " + what;
  std::fprintf(stderr, "%s\n", failure_.c_str());
  eng::logError(failure_);
  engine_.requestQuit();
}

// Finds the first line at or after from that contains the text. The index in at is set only when
// the result is true; a from equal to the line count simply finds nothing.
bool ScriptDriver::findLogSince(std::size_t from, const std::string& text, std::size_t& at) const {
  for (std::size_t i = from; i < lines_.size(); ++i)
    if (lines_[i].find(text) != std::string::npos) {
      at = i;
      return true;
    }
  return false;
}

// Prepares a command on its first frame. Checks and shots answer here with Done or Fail and never
// wait; the others set up their state and fall through to step, so their first action happens in
// this same frame.
ScriptDriver::Step ScriptDriver::begin(const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::Wait:
      until_ = t0_ + c.seconds;
      break;
    case ScriptOp::WaitLog:
      until_ = t0_ + c.timeout;
      // Lines since the previous command began, but not one an earlier
      // wait-log already matched.
      scan_ = std::max(prevStart_, consumed_);
      break;
    case ScriptOp::WaitScene:
    case ScriptOp::WaitActive:
    case ScriptOp::WaitReady:
      until_ = t0_ + c.timeout;
      break;
    case ScriptOp::TypeTextOf: {
      std::string why;
      eng::GameObject* o = resolveScriptName(c.text, why);
      if (!o || !o->activeInHierarchy()) {
        message_ = o ? "\"" + c.text + "\" is not active" : why;
        return Step::Fail;
      }
      const std::string* shown = shownText(*o);
      if (!shown) {
        message_ = "\"" + c.text + "\" shows no text (none of its components has a text field)";
        return Step::Fail;
      }
      typing_.clear();
      // The text is copied and split up now, so taps that change the shown text do not alter what
      // is still to be typed.
      typingWhat_ = *shown;
      // A pattern with "{w}" is handled by words alone; "{c}" is replaced only when "{w}" does not
      // occur.
      if (c.pattern.find("{w}") != std::string::npos)
        typeWords(*shown, c.pattern);
      else
        for (char ch : *shown) {
          if (ch == ' ' || ch == '\t' || ch == '\n') continue;
          std::string n = c.pattern;
          // Every "{c}" in the pattern is replaced: "Key{c}" with the text "4 2" queues "Key4" and
          // "Key2". Each replacement shortens the name by two characters, so the loop ends.
          for (std::size_t p; (p = n.find("{c}")) != std::string::npos;) n.replace(p, 3, 1, ch);
          typing_.push_back(n);
        }
      // Blank text fails here, since an empty queue would otherwise let the command pass without a
      // single tap.
      if (typing_.empty()) {
        message_ = "\"" + c.text + "\" shows no characters to type";
        return Step::Fail;
      }
      break;
    }
    case ScriptOp::TapEachChild:
      // Done from beginEachChild means only that the list is ready; the tapping starts in step
      // below.
      if (beginEachChild(c) == Step::Fail) return Step::Fail;
      break;
    case ScriptOp::Shot:
      if (!writeShot(c.text)) {
        message_ = "the screenshot could not be written";
        return Step::Fail;
      }
      return Step::Done;
    case ScriptOp::ExpectLog: {
      std::size_t at;
      if (findLogSince(0, c.text, at)) return Step::Done;
      message_ = "expected a log line containing \"" + c.text + "\", found none in " + std::to_string(lines_.size()) +
                 " lines";
      return Step::Fail;
    }
    case ScriptOp::ExpectNoLog: {
      std::size_t at;
      // Covers the lines logged up to this command; a matching line that comes later does not fail
      // it.
      if (!findLogSince(0, c.text, at)) return Step::Done;
      message_ = "expected no log line containing \"" + c.text + "\", found \"" + lines_[at] + "\"";
      return Step::Fail;
    }
    case ScriptOp::ExpectScene:
      if (engine_.scenes().current() == c.number) return Step::Done;
      message_ =
          "expected scene " + std::to_string(c.number) + ", found scene " + std::to_string(engine_.scenes().current());
      return Step::Fail;
    case ScriptOp::ExpectActive: {
      std::string why;
      eng::GameObject* o = resolveScriptName(c.text, why);
      if (o && o->activeInHierarchy()) return Step::Done;
      message_ = "expected \"" + c.text + "\" active, found " + (o ? "it inactive" : why);
      return Step::Fail;
    }
    case ScriptOp::ExpectInactive: {
      std::string why;
      eng::GameObject* o = resolveScriptName(c.text, why);
      // A name that resolves to nothing passes too, because the lookup finds top names only while
      // they are active.
      if (!o || !o->activeInHierarchy()) return Step::Done;
      message_ = "expected \"" + c.text + "\" inactive, found it active";
      return Step::Fail;
    }
    case ScriptOp::ExpectSprite: {
      std::string why;
      eng::GameObject* o = resolveScriptName(c.text, why);
      const std::string shown = o && o->activeInHierarchy() ? shownSpriteName(*o) : "";
      // An object without a sprite never passes, even against an empty pattern. The sprite name
      // must match exactly, whereas expect-text accepts a part of the text.
      if (!shown.empty() && shown == c.pattern) return Step::Done;
      std::string found = "\"" + shown + "\"";
      if (!o)
        found = why;
      else if (!o->activeInHierarchy())
        found = "it inactive";
      else if (shown.empty())
        found = "no sprite on it";
      message_ = "expected \"" + c.text + "\" showing sprite \"" + c.pattern + "\", found " + found;
      return Step::Fail;
    }
    case ScriptOp::ExpectText: {
      std::string why;
      eng::GameObject* o = resolveScriptName(c.text, why);
      const std::string* shown = o && o->activeInHierarchy() ? shownText(*o) : nullptr;
      if (shown && shown->find(c.pattern) != std::string::npos) return Step::Done;
      std::string found = shown ? "\"" + *shown + "\"" : "no text on it";
      if (!o)
        found = why;
      else if (!o->activeInHierarchy())
        found = "it inactive";
      message_ = "expected \"" + c.text + "\" showing a text containing \"" + c.pattern + "\", found " + found;
      return Step::Fail;
    }
    case ScriptOp::ExpectColour: {
      std::string why;
      eng::GameObject* o = resolveScriptName(c.text, why);
      auto* s = o && o->activeInHierarchy() ? o->getComponent<eng::SpriteRenderer>() : nullptr;
      if (s && colourMatches(s->color, c.colour, c.hasAlpha)) return Step::Done;
      // The order matters: each case relies on the ones before it having ruled out a null object,
      // an inactive one or a missing renderer.
      std::string found = !o                        ? why
                          : !o->activeInHierarchy() ? "it inactive"
                          : !s                      ? "no sprite on it"
                                                    : showColour(s->color);
      message_ = "expected \"" + c.text + "\" tinted " +
                 showColour({c.colour.r, c.colour.g, c.colour.b, c.colour.a}, c.hasAlpha) + ", found " + found;
      return Step::Fail;
    }
    case ScriptOp::ExpectPref: {
      eng::Prefs& p = eng::Prefs::get();
      const bool has = p.hasKey(c.text);
      // The key must exist before its value is compared, so a missing key does not pass as 0.
      if (c.absent ? !has : has && p.getInt(c.text) == c.number) return Step::Done;
      message_ = "expected \"" + c.text + "\" " + (c.absent ? "absent" : "= " + std::to_string(c.number)) + ", found " +
                 (has ? "= " + std::to_string(p.getInt(c.text)) : "it absent");
      return Step::Fail;
    }
    case ScriptOp::ExpectShelf: {
      // An empty mismatch text means the shelf is as expected; any other text is already the
      // failure message.
      message_ = shelfMismatch(c.number, c.pattern);
      return message_.empty() ? Step::Done : Step::Fail;
    }
    default:
      break;
  }
  return step(c);
}

// Continues a command and returns Wait until it is finished. The timed waits test for success
// before the deadline, so a result that arrives on the last frame still counts, and they renew
// message_ each frame so a timeout reports the latest state.
ScriptDriver::Step ScriptDriver::step(const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::Wait:
      return now() + kEps >= until_ ? Step::Done : Step::Wait;
    case ScriptOp::WaitLog: {
      std::size_t at;
      if (findLogSince(scan_, c.text, at)) {
        // Moves past the matched line so that a later wait-log cannot match it again.
        consumed_ = at + 1;
        return Step::Done;
      }
      // Lines already searched are skipped next frame; only new ones are looked at.
      scan_ = std::max(scan_, lines_.size());
      message_ = "no log line containing \"" + c.text + "\" within " + fmt(c.timeout) + " s";
      break;
    }
    case ScriptOp::WaitScene:
      if (engine_.scenes().current() == c.number) return Step::Done;
      message_ = "scene " + std::to_string(c.number) + " not loaded within " + fmt(c.timeout) + " s (scene " +
                 std::to_string(engine_.scenes().current()) + " is running)";
      break;
    case ScriptOp::WaitActive: {
      std::string why;
      eng::GameObject* o = resolveScriptName(c.text, why);
      if (o && o->activeInHierarchy()) return Step::Done;
      message_ = "\"" + c.text + "\" not active within " + fmt(c.timeout) + " s (" + (o ? "it is inactive" : why) + ")";
      break;
    }
    case ScriptOp::WaitReady:
      return readyStep(c);
    case ScriptOp::Tap:
    case ScriptOp::Hold:
    case ScriptOp::Drag:
    case ScriptOp::Press:
    case ScriptOp::MoveTo:
    case ScriptOp::Release:
      return pointerStep(c);
    case ScriptOp::Key:
      // The key goes down on one tick, up on the next, and the command ends on the third, so the
      // game runs a frame with each state.
      if (phase_ == 0) {
        feedKey(true);
        phase_ = 1;
        return Step::Wait;
      }
      if (phase_ == 1) {
        feedKey(false);
        settling_ = true;
        phase_ = 2;
        return Step::Wait;
      }
      return Step::Done;
    case ScriptOp::HoldKey:
      if (phase_ == 0) {  // held at least the frame it went down
        feedKey(true);
        phase_ = 1;
        return Step::Wait;
      }
      if (phase_ == 1) {
        // Counted from t0_, the tick of the key press. Even with 0 seconds the release comes a
        // frame later, because the press returned Wait.
        if (now() + kEps < t0_ + c.seconds) return Step::Wait;
        feedKey(false);
        settling_ = true;
        phase_ = 2;
        return Step::Wait;
      }
      return Step::Done;
    case ScriptOp::TypeTextOf:
      return typeStep(c);
    case ScriptOp::TapEachChild:
      return eachChildStep();
    default:
      return Step::Done;
  }
  // Shared deadline for the log, scene and active waits, which break out of the switch with
  // message_ set.
  return now() + kEps >= until_ ? Step::Fail : Step::Wait;
}

// Gives the world point for a target, or false with message_ set. It does not check that the point
// is in view; feedMouse does that for presses.
bool ScriptDriver::aim(const ScriptTarget& t, glm::vec2& world) {
  if (t.isPoint) {
    world = t.point;
    if (t.fromView) {
      eng::Camera* cam = eng::Camera::main();
      if (!cam) {
        message_ = "there is no camera to aim with";
        return false;
      }
      // With the camera at (10, 2), "view:1,0" aims at (11, 2). The camera is read at this moment,
      // so a later camera move does not shift the point.
      world += glm::vec2(cam->gameObject().transform().position());
    }
    return true;
  }
  if (t.byRef) return aimAtChild(t, world);
  std::string why;
  eng::GameObject* o = resolveScriptName(t.name, why);
  if (!o) {
    message_ = why;
    return false;
  }
  if (!o->activeInHierarchy()) {
    message_ = "\"" + t.name + "\" is not active";
    return false;
  }
  // Canvas elements live in canvas pixels: aim at their centre on screen.
  if (auto* ui = o->getComponent<eng::UIElement>()) {
    // The screen centre becomes a world point because feedMouse takes world points and projects
    // them back to the screen. Without a main camera the code goes on to the collider or position
    // below.
    if (eng::Camera* cam = eng::Camera::main()) {
      world = glm::vec2(cam->screenToWorldPoint(glm::vec3(ui->screenCentre(), 0.0f)));
      return true;
    }
  }
  // A collider may sit away from the object's origin, so its centre is preferred as the place to
  // press.
  auto* col = o->getComponent<eng::BoxCollider>();
  world = glm::vec2(col ? col->worldCenter() : o->transform().position());
  return true;
}

// Sends one mouse event at a world point. Presses ask for needInView; moves and releases do not,
// so a drag may end outside the view. On failure nothing is fed, and held_ and the stored pointer
// stay unchanged.
bool ScriptDriver::feedMouse(int type, glm::vec2 world, bool needInView) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) {
    message_ = "there is no camera to aim with";
    return false;
  }
  const glm::vec3 s = cam->worldToScreenPoint(glm::vec3(world, 0.0f));
  if (needInView && !cam->inView(glm::vec2(s))) {
    message_ = "the point " + fmtPoint(world) + " is outside the camera's view";
    return false;
  }
  SDL_Event ev{};
  // Rounds to the nearest pixel, so 99.6 becomes 100 rather than 99.
  const Sint32 x = static_cast<Sint32>(std::lround(s.x)), y = static_cast<Sint32>(std::lround(s.y));
  ev.type = static_cast<Uint32>(type);
  if (type == SDL_MOUSEMOTION) {
    ev.motion.x = x;
    ev.motion.y = y;
    // Motion while pressed must carry the left button bit, as a real drag does in SDL.
    ev.motion.state = held_ ? SDL_BUTTON_LMASK : 0;
  } else {
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = x;
    ev.button.y = y;
    held_ = type == SDL_MOUSEBUTTONDOWN;
  }
#ifdef __EMSCRIPTEN__
  feedThroughBrowser(ev);
#else
  eng::Input::get().feedSdlEvent(ev);
#endif
  // Keeps the unrounded world point, which release, the start of move-to and alignTarget build on.
  pointerWorld_ = world;
  hasPointer_ = true;
  return true;
}

void ScriptDriver::feedKey(bool down) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  // Both key commands send Escape; the command's text plays no part.
  ev.key.keysym.sym = SDLK_ESCAPE;
  ev.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  eng::Input::get().feedSdlEvent(ev);
}

// One tap over five ticks: press, two ticks of waiting, release, then Done. Hold, press and drag
// use only phase 0 and then continue with their own phases, so the phase numbers here must agree
// with theirs.
ScriptDriver::Step ScriptDriver::tapStep(const ScriptTarget& t) {
  if (phase_ == 0) {
    if (held_) {
      message_ = "the pointer is still pressed (press without release)";
      return Step::Fail;
    }
    if (!aim(t, from_) || !feedMouse(SDL_MOUSEBUTTONDOWN, from_, true)) return Step::Fail;
    // alignTarget uses this name to check that the aligned object belongs to the held one; for a
    // point it is empty and that check is skipped.
    heldName_ = t.isPoint ? "" : t.name;
    phase_ = 1;
    frames_ = 0;
    return Step::Wait;
  }
  if (phase_ == 1) {
    if (frames_ < 2) {
      ++frames_;
      return Step::Wait;
    }
    // Releases where the press went down, even if the object has moved since.
    if (!feedMouse(SDL_MOUSEBUTTONUP, from_, false)) return Step::Fail;
    settling_ = true;
    phase_ = 2;
    return Step::Wait;
  }
  return Step::Done;
}

ScriptDriver::Step ScriptDriver::pointerStep(const ScriptCommand& c) {
  // Position by elapsed time: from (0, 0) to (4, 0) in 2 s, the pointer is at (1, 0) after 0.5 s.
  // The share is capped at 1, and a duration of 0 arrives in a single step.
  auto along = [&](glm::vec2 a, glm::vec2 b) {
    const double f = c.seconds > 0 ? std::min(1.0, (now() - t0_) / c.seconds) : 1.0;
    return std::pair<glm::vec2, bool>{a + (b - a) * static_cast<float>(f), f + kEps >= 1.0};
  };
  switch (c.op) {
    case ScriptOp::Tap:
      return tapStep(c.a);
    case ScriptOp::Hold:
      if (phase_ == 0) {
        const Step r = tapStep(c.a);  // phase 0 of a tap is the press
        if (r != Step::Wait) return r;
        return Step::Wait;
      }
      if (phase_ == 1) {
        if (now() + kEps < t0_ + c.seconds) return Step::Wait;
        if (!feedMouse(SDL_MOUSEBUTTONUP, from_, false)) return Step::Fail;
        settling_ = true;
        phase_ = 2;
        return Step::Wait;
      }
      return Step::Done;
    case ScriptOp::Press:
      if (phase_ == 0) {
        const Step r = tapStep(c.a);
        if (r != Step::Wait) return r;
        // The command is finished although the button stays down; held_ remains true for a later
        // move-to or release.
        settling_ = true;
        phase_ = 2;
        return Step::Wait;
      }
      return Step::Done;
    case ScriptOp::Drag:
      if (phase_ == 0) {
        // The end point is resolved before the press, so a bad target fails without leaving the
        // pointer down, and the pick-up cannot shift the aim.
        if (!aim(c.b, to_)) return Step::Fail;
        const Step r = tapStep(c.a);
        if (r != Step::Wait) return r;
        return Step::Wait;  // phase 1 now
      }
      if (phase_ == 1) {
        // Aligning measures once the press has been taken (pick-up included).
        if (frames_++ == 0 && !c.align.empty() && !alignTarget(c)) return Step::Fail;
        // Recomputed from from_ each frame rather than added up, so errors do not build up and a
        // to_ changed by aligning takes effect at once.
        auto [at, arrived] = along(from_, to_);
        if (!feedMouse(SDL_MOUSEMOTION, at, false)) return Step::Fail;
        if (arrived) phase_ = 2;
        return Step::Wait;
      }
      if (phase_ == 2) {  // one more frame held at the end point
        phase_ = 3;
        // alignCorrection may shift to_, and the release in phase 3 uses the shifted value.
        return c.align.empty() ? Step::Wait : alignCorrection(c);
      }
      if (phase_ == 3) {
        if (!feedMouse(SDL_MOUSEBUTTONUP, to_, false)) return Step::Fail;
        settling_ = true;
        phase_ = 4;
        return Step::Wait;
      }
      return Step::Done;
    case ScriptOp::MoveTo:
      if (phase_ == 0) {
        if (!aim(c.b, to_)) return Step::Fail;
        if (!c.align.empty() && !held_) {
          message_ = "aligning needs the pointer pressed on the object (press first)";
          return Step::Fail;
        }
        // Starts from where the pointer was last left. If it has never been used, start and end
        // coincide and the first event is already at the target.
        from_ = hasPointer_ ? pointerWorld_ : to_;
        if (!c.align.empty() && !alignTarget(c)) return Step::Fail;
        // Falls through to phase 1, so the first motion is fed in this same tick.
        phase_ = 1;
      }
      if (phase_ == 1) {
        auto [at, arrived] = along(from_, to_);
        if (!feedMouse(SDL_MOUSEMOTION, at, false)) return Step::Fail;
        if (arrived) {
          // With aligning, one more motion is still to come in phase 3, so the command may not
          // count as settled yet.
          settling_ = c.align.empty();
          phase_ = c.align.empty() ? 2 : 3;
        }
        return Step::Wait;
      }
      if (phase_ == 3) {  // aligning: one frame to take up what the move left
        settling_ = true;
        phase_ = 2;
        return alignCorrection(c);
      }
      return Step::Done;
    case ScriptOp::Release:
      if (phase_ == 0) {
        if (!held_) {
          message_ = "the pointer is not pressed";
          return Step::Fail;
        }
        if (!feedMouse(SDL_MOUSEBUTTONUP, pointerWorld_, false)) return Step::Fail;
        settling_ = true;
        phase_ = 1;
        return Step::Wait;
      }
      return Step::Done;
    default:
      return Step::Done;
  }
}

// Word by word, as a reader takes "seven, two, five": spaces and commas part them.
void ScriptDriver::typeWords(const std::string& shown, const std::string& pattern) {
  std::string word;
  auto flush = [&] {
    // In "seven, two" the space after the comma finds an empty word, which is dropped instead of
    // being queued.
    if (word.empty()) return;
    std::string n = pattern;
    for (std::size_t p; (p = n.find("{w}")) != std::string::npos;) n.replace(p, 3, word);
    typing_.push_back(n);
    word.clear();
  };
  for (char ch : shown) {
    if (ch == ' ' || ch == ',' || ch == '\t' || ch == '\n')
      flush();
    else
      word += ch;
  }
  // The last word has no separator after it, so it is queued here.
  flush();
}

// Runs tapStep for the first queued name until it is Done, then starts the next press in the same
// frame. Each name is resolved only when its turn comes, so a key may appear as the result of an
// earlier tap.
ScriptDriver::Step ScriptDriver::typeStep(const ScriptCommand& c) {
  while (!typing_.empty()) {
    ScriptTarget t;
    t.name = typing_.front();
    const Step r = tapStep(t);
    if (r == Step::Fail) {
      message_ += " (typing \"" + typingWhat_ + "\")";
      return r;
    }
    if (r == Step::Wait) {
      // The name being tapped stays in the queue until its tap is Done, so a size above 1 means
      // others follow. Leaving settling_ set would let runEnded accept a half-typed text.
      if (settling_ && typing_.size() > 1) settling_ = false;  // more taps follow
      return r;
    }
    typing_.erase(typing_.begin());
    // tapStep must start again from the press for the next name.
    phase_ = 0;
  }
  return Step::Done;
}

}  // namespace app
