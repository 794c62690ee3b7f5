#pragma once
// How a scene file's JSON values are checked against the fields they go to
// and converted. Numbers are checked against the range of the member they go
// to (converting one that does not fit is undefined behaviour) and against
// the field's declared bounds, so a refusal can say what was expected.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/class_info.h"
#include "engine/core/color.h"

namespace eng::scene_values {

using nlohmann::json;

// The value as JSON text, shortened for a message.
std::string dumpShort(const json& v);

// A number that fits a float.
bool isNumber(const json& v);
// A list of n numbers.
bool numberList(const json& v, std::size_t n);
bool isRef(const json& v);
bool toColor(const json& v, Color& out);
glm::vec3 toVec3(const json& v);

// Whether v has the shape and range a field of type t takes.
bool valueFits(FieldType t, const json& v);
// Why v does not fit a field of type t, for the refusal.
std::string mismatch(FieldType t, const json& v);

// The first number of v (itself, or any inside its lists) outside b; nullptr if none.
const json* outOfBounds(const json& v, const Bounds& b);
// "expected a number from 0 to 10000, got 20000" for that number.
std::string boundsMismatch(FieldType t, const Bounds& b, const json& got);

}  // namespace eng::scene_values
