#include "engine/scene_file/json_precheck.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

using nlohmann::json;

class Precheck : public nlohmann::json_sax<json> {
 public:
  explicit Precheck(int maxDepth) : maxDepth_(maxDepth) {}
  bool tooDeep = false;
  std::size_t errorAt = 0;  // just past the offending token
  std::size_t tokenSize = 0;
  std::string error;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_object() override { return --depth_, true; }
  bool end_array() override { return --depth_, true; }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
    errorAt = position;
    tokenSize = token.size();
    error = e.what();
    return false;
  }

 private:
  // Returning false ends the parse, so tooDeep stays set for the caller. With maxDepth 2 the text
  // "[[[" stops at its third bracket.
  bool enter() {
    tooDeep = ++depth_ > maxDepth_;
    return !tooDeep;
  }
  int maxDepth_;
  int depth_ = 0;
};

// The library's message without its "[json.exception.x.n] " prefix, and
// short: it quotes the last token read, which can be the rest of the file.
std::string withoutPrefix(std::string m) {
  if (m.starts_with("[json.exception.")) m.erase(0, m.find("] ") + 2);
  constexpr std::size_t kLongest = 160;
  if (m.size() > kLongest) m = m.substr(0, kLongest - 3) + "...";
  return m;
}

// Where the first list or object past maxDepth opens: a scan of brackets
// outside texts and comments, after the library found the nesting too deep.
std::size_t tooDeepAt(std::string_view t, int maxDepth) {
  int depth = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '"') {
      for (++i; i < t.size() && t[i] != '"'; ++i)
        if (t[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
      while (i < t.size() && t[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
      const auto end = t.find("*/", i + 2);
      i = end == std::string_view::npos ? t.size() : end + 1;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return t.size();
}

// "line L, column C" of an offset, both counted from 1.
std::string place(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  const auto lineStart = text.substr(0, at).rfind('\n');
  const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
  const auto column = (lineStart == std::string_view::npos ? at : at - lineStart - 1) + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string jsonPrecheck(std::string_view text, int maxDepth) {
  // The library takes a NUL for the end of the text and would ignore the rest.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) return place(text, nul) + ": a NUL byte";
  Precheck check(maxDepth);
  json::sax_parse(text.begin(), text.end(), &check, json::input_format_t::json, true, true);
  if (check.tooDeep)
    return place(text, tooDeepAt(text, maxDepth)) + ": lists and objects nested deeper than " +
           std::to_string(maxDepth) + " levels";
  if (check.error.empty()) return {};
  const std::string m = withoutPrefix(check.error);
  // Syntax errors carry their own position.
  if (m.starts_with("parse error at ")) return "syntax error at " + m.substr(15);
  if (m.starts_with("parse error")) return "syntax error: " + m;
  // The token's first character, counted from 1 like the library's own positions.
  return place(text, check.errorAt - std::min(check.errorAt, check.tokenSize)) + ": " + m;
}

}  // namespace eng
