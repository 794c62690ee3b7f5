// Play-script parser: one command per line, "#" outside quotes starts a
// comment, names and texts in double quotes (\" and \\ inside), points as
// x,y in world units. The whole file is checked before anything runs.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/script.h"
#include "engine/scene_file/input_file.h"

namespace app {

namespace {

// Our longest script is a few KB; these leave a hundred times that and keep
// a hostile one from filling memory with commands.
constexpr std::size_t kMaxScriptBytes = 256u << 10;
constexpr std::size_t kMaxCommands = 10000;

// The quoted flag keeps "to" in quotes apart from the bare word to, and lets an empty pair of
// quotes count as a token.
struct Token {
  std::string text;
  bool quoted = false;
};

// Thrown without a place in the script; parseScript catches it and puts the line number in front.
struct ParseError {
  std::string what;
};

// Works in two passes: the first cuts the line into quoted texts and bare words, the second glues
// points that were written with a space after the comma.
std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < line.size()) {
    const char ch = line[i];
    if (ch == ' ' || ch == '\t' || ch == '\r') {
      ++i;
    } else if (ch == '#') {
      break;
    } else if (ch == '"') {
      Token t{"", true};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // A backslash escapes only a quote or another backslash. Before any other character it
        // stays in the text, so \n in a script is two characters, not a line break.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          t.text += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          t.text += c;
        }
      }
      if (!closed) throw ParseError{"a text in double quotes is not closed"};
      out.push_back(std::move(t));
    } else {
      Token t;
      // A bare word also ends at a quote or a "#", with no space needed: tap"Box" gives two
      // tokens, and an unquoted Box#3 loses its #3 as a comment. Names with a child index
      // therefore need quotes.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#' &&
             line[i] != '"')
        t.text += line[i++];
      out.push_back(std::move(t));
    }
  }
  // "1.5, -2" reads as one point.
  std::vector<Token> joined;
  // Only a bare token that ends in a comma takes in the next bare one: "1.5," and "-2" become
  // "1.5,-2", while "1.5 ,-2" stays two tokens and is later refused as a point. Quoted texts are
  // never joined, whatever they end in.
  for (auto& t : out) {
    if (!joined.empty() && !joined.back().quoted && !t.quoted && !joined.back().text.empty() &&
        joined.back().text.back() == ',')
      joined.back().text += t.text;
    else
      joined.push_back(std::move(t));
  }
  return joined;
}

// The whole string must be used up, so "2s" fails, and inf, nan or an overflow such as 1e999 fail
// the finite test. out may be written even when the result is false.
bool toNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// The range limit makes the later narrowing to int in Reader::integer lossless; it is symmetric,
// so -2147483648 is refused too.
bool toInt(const std::string& s, long long& out) {
  double d;
  if (!toNumber(s, d) || d != std::floor(d) || std::fabs(d) > 2147483647.0) return false;
  // The value test alone would let 2.0 and 1e3 through, as both are whole; whole numbers must also
  // be written without a point or exponent.
  for (char c : s)
    if (c == '.' || c == 'e' || c == 'E') return false;
  out = static_cast<long long>(d);
  return true;
}

// A cursor over the arguments that follow the command word. Checks that report found() throw
// before pos_ moves, so the message names the offending token. Callers must read in the order the
// arguments are written.
class Reader {
 public:
  Reader(std::vector<Token> t, std::string cmd) : toks_(std::move(t)), cmd_(std::move(cmd)) {}

  bool atEnd() const { return pos_ >= toks_.size(); }
  const Token* peek() const { return atEnd() ? nullptr : &toks_[pos_]; }

  std::string quoted(const char* what) {
    if (atEnd() || !toks_[pos_].quoted) throw ParseError{cmd_ + " needs " + what + " in double quotes" + found()};
    return toks_[pos_++].text;
  }
  double seconds(const char* what) {
    double d;
    // The order of the tests matters: atEnd() guards the index, and d is compared only once
    // toNumber has set it. A number in quotes is a text and is refused.
    if (atEnd() || toks_[pos_].quoted || !toNumber(toks_[pos_].text, d) || d < 0)
      throw ParseError{cmd_ + " needs " + what + " (seconds, 0 or more)" + found()};
    ++pos_;
    return d;
  }
  // Looks without consuming, so a caller can decide whether an optional number follows. It does
  // not check the range: 1.5 counts as a number here and is then refused by channel().
  bool atNumber() const {
    double d;
    return !atEnd() && !toks_[pos_].quoted && toNumber(toks_[pos_].text, d);
  }
  float channel(const char* what) {
    double d;
    if (atEnd() || toks_[pos_].quoted || !toNumber(toks_[pos_].text, d) || d < 0 || d > 1)
      throw ParseError{cmd_ + " needs " + what + " (0..1)" + found()};
    ++pos_;
    return static_cast<float>(d);
  }
  int integer(const char* what, bool allowNegative) {
    long long n;
    if (atEnd() || toks_[pos_].quoted || !toInt(toks_[pos_].text, n) || (!allowNegative && n < 0))
      throw ParseError{cmd_ + " needs " + what + found()};
    ++pos_;
    return static_cast<int>(n);
  }
  // Quotes decide the kind: "1,2" in quotes is an object name, bare 1,2 is a point.
  ScriptTarget target() {
    ScriptTarget t;
    if (!atEnd() && toks_[pos_].quoted) {
      t.name = toks_[pos_++].text;
      if (t.name.empty()) throw ParseError{cmd_ + " needs a non-empty object name"};
      return t;
    }
    if (!atEnd()) {
      std::string s = toks_[pos_].text;
      if (s.starts_with("view:")) {
        t.fromView = true;
        s = s.substr(5);
      }
      // With view:0.5,0.25 the prefix is already cut, leaving 0.5 and 0.25 around the first comma.
      // 1,2,3 fails because "2,3" is not a number.
      auto comma = s.find(',');
      double x, y;
      if (comma != std::string::npos && toNumber(s.substr(0, comma), x) && toNumber(s.substr(comma + 1), y)) {
        ++pos_;
        t.isPoint = true;
        t.point = {static_cast<float>(x), static_cast<float>(y)};
        return t;
      }
    }
    throw ParseError{cmd_ + " needs an object name in double quotes or a point x,y" + found()};
  }
  // Moves on only when the word matches, so optional words can be tried one after another at the
  // same place.
  bool word(const char* w) {
    if (!atEnd() && !toks_[pos_].quoted && toks_[pos_].text == w) {
      ++pos_;
      return true;
    }
    return false;
  }
  void expectWord(const char* w) {
    if (!word(w)) throw ParseError{cmd_ + " needs \"" + w + "\" here" + found()};
  }
  // The fallback stands in only for a missing word. Once the word is there its number is required,
  // so a bare "over" at the end of a line is an error.
  double optional(const char* w, double fallback) {
    if (!word(w)) return fallback;
    return seconds(w);
  }
  // Leftover tokens are refused, which is what catches a misspelt optional word: "ovr 2" after a
  // drag matches nothing earlier and is reported here.
  void end() {
    if (!atEnd()) throw ParseError{"unexpected " + show(toks_[pos_]) + " after " + cmd_};
  }

 private:
  static std::string show(const Token& t) { return "\"" + t.text + "\""; }
  std::string found() const { return atEnd() ? ", found the end of the line" : ", found " + show(toks_[pos_]); }
  std::vector<Token> toks_;
  std::size_t pos_ = 0;
  std::string cmd_;
};

// toks must not be empty, as the first token is read unchecked; parseScript skips blank and
// comment lines before calling. Each branch takes its arguments in order, and r.end() then refuses
// what is left.
ScriptCommand parseLine(const std::vector<Token>& toks) {
  if (toks[0].quoted) throw ParseError{"a line must start with a command, found \"" + toks[0].text + "\""};
  const std::string cmd = toks[0].text;
  Reader r(std::vector<Token>(toks.begin() + 1, toks.end()), cmd);
  ScriptCommand c;
  auto timeout = [&] {
    c.timeout = r.optional("timeout", 60.0);
    // seconds() accepts 0, so a zero timeout has to be refused separately.
    if (c.timeout <= 0) throw ParseError{cmd + " needs a timeout above 0 seconds"};
  };
  auto aligning = [&] {
    // Tried before "over" in both drag and move-to, so the order in the script is fixed: "over 2
    // aligning ..." leaves aligning unread and the line fails at r.end().
    if (!r.word("aligning")) return;
    c.align = r.quoted("the name of the object to align");
    if (c.align.empty()) throw ParseError{cmd + " needs a non-empty object name after aligning"};
  };
  if (cmd == "wait") {
    c.op = ScriptOp::Wait;
    c.seconds = r.seconds("a duration");
  } else if (cmd == "wait-log") {
    c.op = ScriptOp::WaitLog;
    c.text = r.quoted("a log text");
    timeout();
  } else if (cmd == "wait-scene") {
    c.op = ScriptOp::WaitScene;
    c.number = r.integer("a scene index", false);
    timeout();
  } else if (cmd == "wait-active") {
    c.op = ScriptOp::WaitActive;
    c.text = r.quoted("an object name");
    timeout();
  } else if (cmd == "wait-ready") {
    c.op = ScriptOp::WaitReady;
    c.text = r.quoted("an object name");
    timeout();
  } else if (cmd == "tap") {
    c.op = ScriptOp::Tap;
    c.a = r.target();
  } else if (cmd == "hold") {
    c.op = ScriptOp::Hold;
    c.a = r.target();
    c.seconds = r.seconds("a duration");
  } else if (cmd == "drag") {
    c.op = ScriptOp::Drag;
    c.a = r.target();
    r.expectWord("to");
    c.b = r.target();
    aligning();
    c.seconds = r.optional("over", 0.5);
  } else if (cmd == "press") {
    c.op = ScriptOp::Press;
    c.a = r.target();
  } else if (cmd == "move-to") {
    c.op = ScriptOp::MoveTo;
    // The destination goes into b, as it does for drag; a stays empty.
    c.b = r.target();
    aligning();
    c.seconds = r.optional("over", 0.0);
  } else if (cmd == "release") {
    c.op = ScriptOp::Release;
  } else if (cmd == "key") {
    c.op = ScriptOp::Key;
    r.expectWord("back");
  } else if (cmd == "hold-key") {
    c.op = ScriptOp::HoldKey;
    r.expectWord("back");
    c.seconds = r.seconds("a duration");
  } else if (cmd == "type-text-of") {
    c.op = ScriptOp::TypeTextOf;
    c.text = r.quoted("an object name");
    r.expectWord("with");
    c.pattern = r.quoted("a name pattern");
    if (c.pattern.find("{c}") == std::string::npos && c.pattern.find("{w}") == std::string::npos)
      throw ParseError{"type-text-of needs a pattern holding {c} or {w}, found \"" + c.pattern + "\""};
  } else if (cmd == "shot") {
    c.op = ScriptOp::Shot;
    c.text = r.quoted("a file name");
  } else if (cmd == "expect-log" || cmd == "expect-no-log") {
    c.op = cmd == "expect-log" ? ScriptOp::ExpectLog : ScriptOp::ExpectNoLog;
    c.text = r.quoted("a log text");
  } else if (cmd == "expect-scene") {
    c.op = ScriptOp::ExpectScene;
    c.number = r.integer("a scene index", false);
  } else if (cmd == "expect-active" || cmd == "expect-inactive") {
    c.op = cmd == "expect-active" ? ScriptOp::ExpectActive : ScriptOp::ExpectInactive;
    c.text = r.quoted("an object name");
  } else if (cmd == "expect-sprite") {
    c.op = ScriptOp::ExpectSprite;
    c.text = r.quoted("an object name");
    c.pattern = r.quoted("a sprite name");
  } else if (cmd == "expect-text") {
    c.op = ScriptOp::ExpectText;
    c.text = r.quoted("an object name");
    c.pattern = r.quoted("a text");
  } else if (cmd == "tap-each-child") {
    c.op = ScriptOp::TapEachChild;
    c.text = r.quoted("an object name");
  } else if (cmd == "expect-colour") {
    c.op = ScriptOp::ExpectColour;
    c.text = r.quoted("an object name");
    // Braces evaluate their items from left to right, so the three reads consume red, green and
    // blue in that order. Plain function arguments would not promise it.
    c.colour = {r.channel("a red"), r.channel("a green"), r.channel("a blue"), 1.0f};
    // Without a fourth number alpha stays 1 and hasAlpha keeps its default, so a stated alpha of 1
    // can be told from none.
    if (r.atNumber()) {
      c.colour.a = r.channel("an alpha");
      c.hasAlpha = true;
    }
  } else if (cmd == "expect-pref") {
    c.op = ScriptOp::ExpectPref;
    c.text = r.quoted("a key");
    // The bare word must be tried first, since integer() would throw on it.
    if (r.word("absent"))
      c.absent = true;
    else
      c.number = r.integer("a whole number or absent", true);
  } else if (cmd == "expect-shelf") {
    c.op = ScriptOp::ExpectShelf;
    c.number = r.integer("a number of products", false);
    if (!r.atEnd()) c.pattern = r.quoted("the newest product (\"product P molds A B C colours #.. #.. #..\")");
  } else {
    throw ParseError{"unknown command \"" + cmd + "\""};
  }
  r.end();
  return c;
}

// "NAME#k" child indices are read by the driver every frame the name is
// looked up; one too large to hold must fail here, with its line, not there.
void checkChildIndices(const std::string& name) {
  std::string_view rest = name;
  // Walks from the right: "A#2#5" checks 5, then 2, and stops at "A". A "#" in first place has no
  // name before it and is not taken as an index.
  for (auto hash = rest.rfind('#'); hash != std::string_view::npos && hash > 0; hash = rest.rfind('#')) {
    const std::string_view digits = rest.substr(hash + 1);
    // A tail that is not all digits makes the rest a plain name, so the walk ends there without an
    // error.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return;
    unsigned long long k = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    // Both tests are needed: from_chars reports only numbers too big for 64 bits, while 2147483648
    // reads well and is still one more than an int holds.
    if (r.ec != std::errc() || k > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
      throw ParseError{"the child index in \"" + name + "\" is too large (at most " +
                       std::to_string(std::numeric_limits<int>::max()) + ")"};
    rest = rest.substr(0, hash);
  }
}

void checkNames(const ScriptCommand& c) {
  // Points and commands without a target leave these names empty, and an empty name passes.
  checkChildIndices(c.a.name);
  checkChildIndices(c.b.name);
  if (c.op == ScriptOp::WaitActive || c.op == ScriptOp::TypeTextOf || c.op == ScriptOp::ExpectActive ||
      c.op == ScriptOp::ExpectInactive || c.op == ScriptOp::ExpectText || c.op == ScriptOp::TapEachChild)
    checkChildIndices(c.text);
  if (c.op == ScriptOp::TypeTextOf) {  // each name it makes, with a digit in place of {c}
    std::string name = c.pattern;
    // 9 is the largest digit, so it gives the worst case: "Key#{c}" becomes "Key#9" and passes,
    // "Key#214748364{c}" becomes 2147483649 and is refused.
    for (auto at = name.find("{c}"); at != std::string::npos; at = name.find("{c}", at + 1)) name.replace(at, 3, "9");
    checkChildIndices(name);
  }
}

}  // namespace

// Stops at the first bad line. out then still holds the commands before it, so use it only when
// the result is true.
bool parseScript(std::string_view text, Script& out, std::string& error) {
  out.commands.clear();
  if (text.size() > kMaxScriptBytes) {
    error = "script: over the size limit of " + eng::sizeText(kMaxScriptBytes);
    return false;
  }
  int lineNo = 0;
  std::size_t pos = 0;
  // pos never passes text.size(), so the loop ends at the break below. Empty text, or the end
  // after a final newline, gives one empty line, which adds no command.
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    ++lineNo;
    try {
      std::vector<Token> toks = tokenize(line);
      if (!toks.empty()) {
        // Tested before the line is parsed, and only for lines with tokens, so blank and comment
        // lines do not count towards the limit.
        if (out.commands.size() == kMaxCommands)
          throw ParseError{"more than " + std::to_string(kMaxCommands) + " commands"};
        ScriptCommand c = parseLine(toks);
        checkNames(c);
        c.line = lineNo;
        // Rebuilt from the tokens: comments go, runs of spaces shrink to one and escapes appear
        // resolved. A text holding a quote would therefore not parse again from source.
        for (auto& t : toks) {
          if (!c.source.empty()) c.source += ' ';
          c.source += t.quoted ? "\"" + t.text + "\"" : t.text;
        }
        out.commands.push_back(std::move(c));
      }
    } catch (const ParseError& e) {
      error = "script:" + std::to_string(lineNo) + ": " + e.what;
      return false;
    }
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return true;
}

bool loadScript(const std::string& path, Script& out, std::string& error) {
  std::string text;
  // On a failed read out is left as it was; only parseScript clears it.
  if (auto r = eng::readInputFile(path, kMaxScriptBytes, text); !r) {
    error = "cannot read the play script " + path + " (" + r.why + ")";
    return false;
  }
  return parseScript(text, out, error);
}

}  // namespace app
