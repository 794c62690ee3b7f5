#include "app/options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/platform/texts.h"

namespace app {

namespace {
// Accepts what std::stod does, so "nan" and "inf" get through and the callers' range checks must
// refuse them. An empty text or a number too large for a double throws, which turns into false.
bool toDouble(const std::string& s, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    // stod stops at the first character it cannot use. For "1.5x" it used 3 of 4, so the text is
    // refused.
    return used == s.size();
  } catch (...) {
    return false;
  }
}
bool toInt(const std::string& s, long long& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Paths that parse but cannot mean what was asked for: an empty prefs folder
// would quietly use the per-user one, and a script that is no readable file
// would run nothing and end as if it had passed.
bool checkPath(const std::string& option, const std::string& path, bool file, std::string& error) {
  // Doubles as the result: as long as it stays empty, the path is accepted. For a folder only
  // emptiness is checked, so one that does not exist passes.
  std::string why;
  if (path.empty()) {
    why = "an empty path";
  } else if (file) {
    // Non-blocking, so a FIFO given as the script is refused instead of waited on.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The check is made on the opened descriptor, so it judges the very file that was opened. A
    // folder can be opened for reading as well, and only the type test turns it away.
    struct stat st {};
    if (fd < 0)
      why = std::strerror(errno);
    else if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
      why = "not a regular file";
    // The descriptor served only for the check.
    if (fd >= 0) ::close(fd);
  }
  if (!why.empty())
    error = option + (file ? " needs a readable play script file" : " needs a folder") +
            (path.empty() ? ", got an empty path" : ", \"" + path + "\": " + why);
  return why.empty();
}
}  // namespace

// Nothing ties this text to the parser, so a changed option, default or range has to be edited in
// both places. The raw string ends at the first closing parenthesis directly followed by a double
// quote, so the text itself must not contain that pair.
std::string usage() {
  return R"(Usage: cosmetics-workshop [options]

Runs the game in a window, or headless for tests and demos.

Options:
  --headless          no window and no sound device; fixed 1/60 s frames, as
                      fast as the machine allows; never opens a URL
  --script FILE       run a play script (below); the run ends with it
  --log FILE          also write the log to FILE (every line)
  --verbose           in the window, print every log line to the terminal,
                      not only warnings and errors
  --prefs DIR         keep the saved progress in DIR instead of the per-user folder
  --seed N            seed of the random numbers (default 1)
  --scene N           start at scene N instead of 0
  --state FILE        set the game state before the first scene starts (JSON:
                      selBtn, moldNumber, colorSel, itemNmbr and the counters
                      currentaddnumber, kitPack, moldInFridge, selUnlockCount)
  --max-seconds S     end the run after S seconds (also while game time is paused)
  --shot FILE         headless: write a PNG of the last frame to FILE
  --lang CODE         the grown-ups' texts in this language (de, fr, pt-BR...);
                      default: the parent corner's choice, else the system's
                      (LC_ALL, LC_MESSAGES, LANG); English when it has none
  --assets DIR        game data folder with scenes/build_list.json
                      (default: the assets/ of the source tree)
  --ads-fill P        chance 0..1 that an ad load succeeds (default 1)
  --ads-delay S       simulated network seconds for the ads (default 0.5)
  --ads off           no ad ever loads (each load reports its failure)
  --ads-test-panel    show the ads test panel in the main menu
  --no-open-url       log URLs the game opens but do not hand them to the system
  --offline           the game sees no network connection
  --renderer R        window: auto (default: the GPU, unless its OpenGL is a
                      software rasteriser), software (drawn by the CPU and
                      shown through the window system's framebuffer) or gpu
  --frame-stats FILE  window: at the end write to FILE (JSON) per scene the
                      median, 99th percentile and worst frame and the frames
                      over 16.7 ms, per scene switch the tap to the first new
                      frame and the longest gap, and the CPU share per stage
  --help              show this text

Exit status: 0 done (every script command succeeded), 1 a script command
failed ("script:LINE: what was expected, what was found") or the run ended
before the script did, 2 a bad option, a script that does not parse
("script:LINE: ..."), a state file that is refused ("FILE: key ...") or a
scene that cannot be loaded.

Play scripts (docs/play-scripts.md): one command per line, # starts a
comment, names and texts in double quotes. "NAME" is an active object of that
name, "NAME#k" its k-th child (from 0). A point is world units x,y. Pointer
commands press at the object's collider centre (its position without one),
through the main camera, as a mouse would. Times are frame-clock seconds.
  wait S                            run S seconds
  wait-log "TEXT" [timeout S]       until a log line contains TEXT (default
                                    timeout 60): lines since the previous
                                    command (not a check) began, each line
                                    matched by one wait-log only
  wait-scene N [timeout S]          until scene N is running
  wait-active "NAME" [timeout S]    until NAME is active
  wait-ready "NAME" [timeout S]     until NAME is active, in view, drawn at a
                                    non-zero size and would answer a press
  tap "NAME"|x,y                    press, hold two frames, release
  hold "NAME"|x,y S                 press, hold S seconds, release
  drag "NAME"|x,y to "NAME"|x,y [aligning "PART"] [over S]
                                    press, move in a line every frame for S s
                                    (default 0.5), hold one frame, release;
                                    with aligning, PART (the held object or a
                                    descendant) ends on the point, not the grip
  press "NAME"|x,y                  press and keep holding
  move-to "NAME"|x,y [aligning "PART"] [over S]
                                    move the pointer (at once by default)
  release                           release the held pointer
  key back                          back key (Escape) down one frame, then up
  hold-key back S                   back key held S seconds
  type-text-of "NAME" with "PATTERN"   ({c}: each character, {w}: each word)
                                    tap PATTERN with {c} replaced by each
                                    character of the text NAME shows
  tap-each-child "NAME"             tap every child of NAME once, in child
                                    order, the list taken at the start
  shot "FILE"                       write a PNG of the current frame
  expect-log "TEXT"                 some log line since the start contains TEXT
  expect-no-log "TEXT"              no log line since the start contains TEXT
  expect-scene N                    scene N is running
  expect-active "NAME"              NAME is active
  expect-inactive "NAME"            no active object is NAME
  expect-sprite "NAME" "SPRITE"     NAME shows the sprite named SPRITE
  expect-text "NAME" "TEXT"         the text NAME shows contains TEXT
  expect-colour "NAME" R G B [A]    NAME's sprite is tinted R G B (and A), 0..1
  expect-hint ["THING"] "TARGET"    the drag hint shows the way (of THING) to TARGET
  expect-pref "KEY" N|absent        the saved integer KEY is N, or not saved
  expect-shelf N ["NEWEST"]         the shelf holds N products, in the game and in
                                    its file; the newest reads NEWEST ("product 1
                                    molds 4 1 7 colours #ff5a8c #ffd24a #6ad0ff")
)";
}

// `args` comes without the program name. An option given twice keeps its last value. On failure
// `o` holds whatever was set before the fault, so the caller should not use it.
bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves `i` on to the value, so the loop's own step then passes over it. The next argument is
    // taken whatever it looks like: after --log, a following --verbose becomes the file name.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the line is still reported instead of
      // the help.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--no-open-url") {
      o.openUrls = false;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--ads-test-panel") {
      o.adsTestPanel = true;
    } else if (a == "--script") {
      // The order matters: checkPath() may look at the path only once value() has filled it in.
      if (!value(o.script) || !checkPath(a, o.script, true, error)) return false;
    } else if (a == "--log") {
      // Stored unchecked, as are --shot, --assets and --state; trouble with these paths cannot
      // show up at this point.
      if (!value(o.logFile)) return false;
    } else if (a == "--prefs") {
      if (!value(o.prefsDir) || !checkPath(a, o.prefsDir, false, error)) return false;
    } else if (a == "--shot") {
      if (!value(o.shot)) return false;
    } else if (a == "--renderer") {
      // Options that need converting or matching go through `v`, so a refused text never reaches
      // their field in `o`.
      if (!value(v)) return false;
      if (v == "auto")
        o.renderer = Options::Renderer::Auto;
      else if (v == "software")
        o.renderer = Options::Renderer::Software;
      else if (v == "gpu")
        o.renderer = Options::Renderer::Gpu;
      else {
        error = "--renderer needs auto, software or gpu, got \"" + v + "\"";
        return false;
      }
    } else if (a == "--frame-stats") {
      if (!value(o.frameStats)) return false;
      // Empty is also the field's default, so an empty path could not be told from the option not
      // being given.
      if (o.frameStats.empty()) {
        error = "--frame-stats needs a file to write, got an empty path";
        return false;
      }
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return false;
    } else if (a == "--lang") {
      if (!value(o.lang)) return false;
      // Used only as a test. The field keeps the text as it was typed, not the code this returns.
      if (eng::languageCode(o.lang).empty()) {
        error = "--lang needs a language code such as de or pt-BR, got \"" + o.lang + "\"";
        return false;
      }
    } else if (a == "--state") {
      if (!value(o.stateFile)) return false;
    } else if (a == "--seed") {
      long long n;
      if (!value(v)) return false;
      // `n` is compared only after toInt() succeeded. 0 is allowed, and the largest seed is that
      // of a signed 64-bit number, so the cast below loses nothing.
      if (!toInt(v, n) || n < 0) {
        error = "--seed needs a whole number, got \"" + v + "\"";
        return false;
      }
      o.seed = static_cast<std::uint64_t>(n);
    } else if (a == "--scene") {
      long long n;
      if (!value(v)) return false;
      // The range is checked on the wide number, before it is narrowed to int. A new scene beyond
      // index 9 needs this bound, the message and the scene list to agree.
      if (!toInt(v, n) || n < 0 || n > 9) {
        error = "--scene needs a scene index 0..9, got \"" + v + "\"";
        return false;
      }
      o.scene = static_cast<int>(n);
    } else if (a == "--max-seconds") {
      double d;
      if (!value(v)) return false;
      // nan fails the comparison and infinity the isfinite() test. 0 is refused too, and the
      // negative default that stands for no limit cannot be typed in.
      if (!toDouble(v, d) || !(d > 0 && std::isfinite(d))) {
        error = "--max-seconds needs a number of seconds above 0, got \"" + v + "\"";
        return false;
      }
      o.maxSeconds = d;
    } else if (a == "--ads-fill") {
      double d;
      if (!value(v)) return false;
      // Written as the negation of the good range because every comparison with nan is false;
      // testing for d < 0 or d > 1 would let it through. Both ends are allowed, so 0 and 1 are
      // valid chances.
      if (!toDouble(v, d) || !(d >= 0 && d <= 1)) {  // also refuses nan
        error = "--ads-fill needs a chance from 0 to 1, got \"" + v + "\"";
        return false;
      }
      o.adsFill = d;
    } else if (a == "--ads-delay") {
      double d;
      if (!value(v)) return false;
      // 0 is allowed and means no added delay, while 1000000 itself is already too much.
      if (!toDouble(v, d) || !(d >= 0 && d < 1e6)) {  // also refuses nan and inf
        error = "--ads-delay needs a number of seconds, got \"" + v + "\"";
        return false;
      }
      o.adsDelay = d;
    } else if (a == "--ads") {
      if (!value(v)) return false;
      // "on" is the default state. It is useful after an earlier "off", for instance one set by a
      // wrapper script, since the later option wins.
      if (v != "off" && v != "on") {
        error = "--ads needs \"off\" or \"on\", got \"" + v + "\"";
        return false;
      }
      o.adsOff = v == "off";
    } else {
      // Names are compared whole, so a stray word and a joined form such as --seed=5 both end up
      // here.
      error = "unknown option \"" + a + "\" (see --help)";
      return false;
    }
  }
  // Reached once every argument was understood. An empty list gets here at once and leaves the
  // defaults untouched.
  return true;
}

}  // namespace app
