/*
 * Decides whether a JSON value may go into a field of a given type, converts colours and vectors,
 * and words the refusal when a value does not fit. valueFits picks a check by field type, and
 * mismatch explains a failure of that check; outOfBounds and boundsMismatch pair up the same way
 * for declared limits. No state is kept between calls. toVec3 does not check its input, so the
 * shape check has to come first.
 */
#include "engine/scene_file/scene_values.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace eng::scene_values {

std::string dumpShort(const json& v) {
  std::string s = v.dump();
  // 57 bytes plus three dots, so the result never exceeds 60.
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

// The comparison is made in double, before any narrowing: 1e39 is refused here instead of
// overflowing a float later.
bool isNumber(const json& v) { return v.is_number() && std::abs(v.get<double>()) <= FLT_MAX; }

bool numberList(const json& v, std::size_t n) {
  if (!v.is_array() || v.size() != n) return false;
  for (auto& e : v)
    if (!isNumber(e)) return false;
  return true;
}

namespace {

bool parseHex(const std::string& s, Color& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  // Alpha starts at 255, so a colour with only six digits comes out opaque.
  unsigned vals[4] = {0, 0, 0, 255};
  // Seven characters give three channels, nine give four.
  for (std::size_t i = 0; i < (s.size() - 1) / 2; ++i) {
    unsigned v = 0;
    for (int k = 0; k < 2; ++k) {
      char c = s[1 + i * 2 + k];
      // Shifts the first digit up before adding the second: "1f" becomes 1 * 16 + 15 = 31.
      v *= 16;
      if (c >= '0' && c <= '9')
        v += c - '0';
      else if (c >= 'a' && c <= 'f')
        v += c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        v += c - 'A' + 10;
      else
        return false;
    }
    vals[i] = v;
  }
  // Written only once every digit has passed, so a refused string leaves out unchanged.
  out = Color::bytes(vals[0], vals[1], vals[2], vals[3]);
  return true;
}

// A number without a fractional part, of any size ("3", "3.0", "3e9").
bool isWhole(const json& v) {
  if (v.is_number_integer()) return true;
  return v.is_number_float() && std::isfinite(v.get<double>()) && v.get<double>() == std::trunc(v.get<double>());
}

bool isInteger(const json& v) {
  if (!isWhole(v)) return false;
  // Unsigned values are tested first because is_number_integer is true for them too; read as
  // int64, 18446744073709551615 would turn into -1 and pass.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (v.is_number_integer()) return v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
  return v.get<double>() >= INT_MIN && v.get<double>() <= INT_MAX;
}

// An empty list passes; anything that is not a list fails.
template <class Pred>
bool allOf(const json& v, Pred p) {
  if (!v.is_array()) return false;
  for (auto& e : v)
    if (!p(e)) return false;
  return true;
}

std::string number(double v) {
  json j = v;
  // Prints whole values without a fraction, 10000 and not 10000.0. The 1e15 limit keeps the cast
  // well inside int64.
  if (v == std::trunc(v) && std::abs(v) < 1e15) j = static_cast<std::int64_t>(v);
  return j.dump();
}

}  // namespace

bool toColor(const json& v, Color& out) {
  if (v.is_string()) return parseHex(v.get<std::string>(), out);
  // List components are taken as they stand, with no limit to 0..1; three of them mean alpha 1.
  if (numberList(v, 3)) {
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), 1.0f};
    return true;
  }
  if (numberList(v, 4)) {
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    return true;
  }
  return false;
}

// Looks only at the leading "@", not at whether the name leads to an object.
bool isRef(const json& v) { return v.is_string() && v.get_ref<const std::string&>().starts_with("@"); }

// Needs a list of at least two numbers, since indexing a const json list past its end is
// undefined. A missing z becomes 0.
glm::vec3 toVec3(const json& v) {
  return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
}

bool valueFits(FieldType t, const json& v) {
  // Scratch target: toColor needs somewhere to write, and the result is dropped.
  Color c;
  switch (t) {
    case FieldType::Bool:
      return v.is_boolean();
    case FieldType::Int:
      return isInteger(v);
    case FieldType::Float:
      return isNumber(v);
    case FieldType::String:
      return v.is_string();
    case FieldType::Vec2:
      return numberList(v, 2);
    case FieldType::Vec3:
      return numberList(v, 3) || numberList(v, 2);
    case FieldType::Color:
      return toColor(v, c);
    case FieldType::Object:
      return v.is_null() || isRef(v);
    case FieldType::IntList:
      return allOf(v, isInteger);
    case FieldType::FloatList:
      return allOf(v, isNumber);
    case FieldType::StringList:
      return allOf(v, [](const json& e) { return e.is_string(); });
    case FieldType::Vec2List:
      return allOf(v, [](const json& e) { return numberList(e, 2); });
    case FieldType::Vec3List:
      return allOf(v, [](const json& e) { return numberList(e, 3) || numberList(e, 2); });
    case FieldType::ColorList:
      return allOf(v, [&](const json& e) { return toColor(e, c); });
    case FieldType::ObjectList:
      return allOf(v, [](const json& e) { return e.is_null() || isRef(e); });
  }
  return false;
}

// Expects a v that valueFits has already refused for t; the wording relies on that.
std::string mismatch(FieldType t, const json& v) {
  const json* outOfRange = nullptr;
  // 3e9 is whole but too large, so the message gives the range; 3.5 gets the general message at
  // the end.
  if (t == FieldType::Int && isWhole(v)) outOfRange = &v;
  // Names the first offender: [1, 3e9, 4e9] reports 3e9. A list with a non-whole element gets the
  // general message.
  if (t == FieldType::IntList && allOf(v, isWhole))
    for (auto& e : v)
      if (!outOfRange && !isInteger(e)) outOfRange = &e;
  if (t == FieldType::Float && v.is_number())
    return "expected a number from " + dumpShort(-FLT_MAX) + " to " + dumpShort(FLT_MAX) + ", got " + dumpShort(v);
  if (outOfRange)
    return "expected an integer from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ", got " +
           dumpShort(*outOfRange);
  return std::string("expected ") + fieldTypeName(t) + ", got " + dumpShort(v);
}

// Recurses through nested lists and ignores values that are not numbers. The result points into v,
// so it is valid only while v lives unchanged.
const json* outOfBounds(const json& v, const Bounds& b) {
  if (v.is_number()) return b.holds(v.get<double>()) ? nullptr : &v;
  if (v.is_array())
    for (auto& e : v)
      if (const json* bad = outOfBounds(e, b)) return bad;
  return nullptr;
}

std::string boundsMismatch(FieldType t, const Bounds& b, const json& got) {
  const bool integer = t == FieldType::Int || t == FieldType::IntList;
  // With aboveMin the minimum itself is excluded, hence "above 0" in place of "from 0".
  std::string range = b.aboveMin ? "above " + number(b.min) + " and at most " + number(b.max)
                                 : "from " + number(b.min) + " to " + number(b.max);
  return std::string("expected ") + (integer ? "an integer " : "a number ") + range + ", got " + dumpShort(got);
}

}  // namespace eng::scene_values
