/*
 * Turns JSON text or a JSON file into a document, with size and nesting checked before the parser
 * runs, and formats values briefly for error messages. Reading a file ends in the same text
 * parser, so both ways in share its limits.
 */
#include "app/json_input.h"

#include "engine/scene_file/input_file.h"
#include "engine/scene_file/json_precheck.h"

namespace app {

using nlohmann::json;

bool parseJsonInput(std::string_view text, const std::string& source, const JsonLimits& limits, json& doc,
                    std::string& error) {
  if (text.size() > limits.maxBytes) {
    error = source + ": over the size limit of " + eng::sizeText(limits.maxBytes);
    return false;
  }
  if (const std::string fault = eng::jsonPrecheck(text, limits.maxDepth); !fault.empty()) {
    error = source + ": not valid JSON (" + fault + ")";
    return false;
  }
  // The arguments mean no callback, no exceptions and comments ignored; failure shows as a
  // discarded value.
  json parsed = json::parse(text, nullptr, false, true);
  if (parsed.is_discarded()) {  // the check above lets nothing through that fails here
    error = source + ": not valid JSON";
    return false;
  }
  // `doc` is assigned only here, so a refused input leaves the caller's value as it was.
  doc = std::move(parsed);
  return true;
}

bool readJsonInput(const std::string& path, const JsonLimits& limits, json& doc, std::string& error) {
  std::string text;
  if (auto r = eng::readInputFile(path, limits.maxBytes, text); !r) {
    error = path + ": cannot read it (" + r.why + ")";
    return false;
  }
  return parseJsonInput(text, path, limits, doc, error);
}

namespace {
std::string scalar(const json& v) {
  if (v.is_array()) return v.empty() ? "[]" : "[...]";
  if (v.is_object()) return v.empty() ? "{}" : "{...}";
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    // Cutting at 40 bytes can split a UTF-8 character, which dump() would throw on without the
    // replace handler.
    return json(s.size() > 40 ? s.substr(0, 40) : s).dump(-1, ' ', false, json::error_handler_t::replace);
  }
  return v.dump();
}
}  // namespace

std::string shownJson(const json& v) {
  std::string s;
  if (v.is_array()) {
    s = "[";
    // Stops adding once past 40, so a huge list costs little.
    for (std::size_t i = 0; i < v.size() && s.size() <= 40; ++i) s += (i ? "," : "") + scalar(v[i]);
    s += "]";
  } else if (v.is_object()) {
    s = "{";
    for (auto it = v.begin(); it != v.end() && s.size() <= 40; ++it)
      s += (it == v.begin() ? "" : ",") + json(it.key()).dump(-1, ' ', false, json::error_handler_t::replace) + ":" +
           scalar(it.value());
    s += "}";
  } else {
    s = scalar(v);
  }
  // 37 characters plus the dots make 40.
  return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

}  // namespace app
