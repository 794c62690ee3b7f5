#pragma once
// A JSON input file read the way every input file is (engine/scene_file/
// input_file.h) and parsed only after a first pass found its nesting within
// a bound, so nothing recursive ever walks a document deeper than that. Knows
// nothing of what the document means: the reader of each file maps it.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace app {

struct JsonLimits {
  std::size_t maxBytes;
  int maxDepth;
};

// False with "SOURCE: what is wrong" when the text is too large, too deep or
// not JSON (comments allowed).
bool parseJsonInput(std::string_view text, const std::string& source, const JsonLimits& limits, nlohmann::json& doc,
                    std::string& error);
bool readJsonInput(const std::string& path, const JsonLimits& limits, nlohmann::json& doc, std::string& error);

// A value for a message, at most about 40 characters, built without
// recursion: a list or object inside shows as [...] or {...}.
std::string shownJson(const nlohmann::json& v);

}  // namespace app
