#include "engine/platform/prefs_io.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace eng::prefs_io {

using nlohmann::json;

bool parse(std::string_view text, Values& out, std::string& why) {
  // The library takes a NUL for the end of the text and would ignore the rest.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    why = "a NUL byte at offset " + std::to_string(nul);
    return false;
  }
  // Values sit at depth 1; refusing anything deeper while parsing keeps a
  // deeply nested file from being built in memory at all.
  json::parser_callback_t flat = [](int depth, json::parse_event_t, json&) {
    if (depth > 1) throw std::runtime_error("nested deeper than one object of numbers");
    return true;
  };
  json j;
  try {
    j = json::parse(text, flat);
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
  if (!j.is_object()) {
    why = "not a JSON object";
    return false;
  }
  Values vals;
  for (auto& [k, v] : j.items()) {
    if (!v.is_number_integer()) {
      why = "value of " + json(k).dump(-1, ' ', false, json::error_handler_t::replace) + " is not an integer";
      return false;
    }
    const bool neg = v.is_number_integer() && !v.is_number_unsigned();
    const long long n = neg ? v.get<long long>() : 0;
    if (neg ? (n < INT32_MIN || n > INT32_MAX) : v.get<std::uint64_t>() > INT32_MAX) {
      why = "value of " + json(k).dump(-1, ' ', false, json::error_handler_t::replace) + " is out of range";
      return false;
    }
    vals[k] = neg ? static_cast<std::int32_t>(n) : static_cast<std::int32_t>(v.get<std::uint64_t>());
  }
  out = std::move(vals);
  return true;
}

std::string serialise(const Values& values) {
  json j = json::object();
  for (auto& [k, v] : values) j[k] = v;
  // Keys came from a file that parsed, or from the game: both valid UTF-8.
  return j.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace eng::prefs_io
