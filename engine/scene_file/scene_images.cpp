/*
 * Lists the image names that a scene file's Sprite components hold, by walking the JSON itself
 * without the component registry. readScene applies the limits of a scene load and yields the
 * object list, or null, over which the callers' loops do nothing. The two public functions walk
 * each root; names may repeat in the result.
 */
#include "engine/scene_file/scene_images.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene_file/input_file.h"
#include "engine/scene_file/json_precheck.h"

namespace eng {

namespace {
using json = nlohmann::json;

// An inactive object ends the walk for itself and all below it. evenInactive lifts that for obj
// alone: it is not passed down, so inactive children are still skipped.
void collect(const json& obj, std::vector<std::string>& out, bool evenInactive = false) {
  if (!obj.is_object()) return;
  if (auto a = obj.find("active"); !evenInactive && a != obj.end() && a->is_boolean() && !a->get<bool>()) return;
  if (auto cs = obj.find("components"); cs != obj.end() && cs->is_array())
    for (const json& c : *cs) {
      if (!c.is_object() || c.value("type", "") != "Sprite") continue;
      if (auto s = c.find("sprite"); s != c.end() && s->is_string() && !s->get<std::string>().empty())
        out.push_back(s->get<std::string>());
      if (auto l = c.find("collection"); l != c.end() && l->is_array())
        for (const json& p : *l)
          if (p.is_string()) out.push_back(p.get<std::string>());
    }
  if (auto ch = obj.find("children"); ch != obj.end() && ch->is_array())
    for (const json& c : *ch) collect(c, out);
}

// The named objects, wherever they sit, with what is under them.
void collectNamed(const json& obj, const std::vector<std::string>& names, std::vector<std::string>& out) {
  if (!obj.is_object()) return;
  if (auto n = obj.find("name");
      n != obj.end() && n->is_string() && std::find(names.begin(), names.end(), n->get<std::string>()) != names.end()) {
    // The search stops at a match, so a named object below another is not collected twice.
    collect(obj, out, true);
    return;
  }
  if (auto ch = obj.find("children"); ch != obj.end() && ch->is_array())
    for (const json& c : *ch) collectNamed(c, names, out);
}

json readScene(const std::string& path) {
  constexpr std::size_t kMaxBytes = 8u << 20;  // as a scene load reads it
  constexpr int kMaxDepth = 256;               // as a scene load allows, checked before the walk
  std::string text;
  if (!readInputFile(path, kMaxBytes, text) || !jsonPrecheck(text, kMaxDepth).empty()) return json();
  // With exceptions off, a failed parse gives a discarded value, which is no object and so ends as
  // null below.
  json j = json::parse(text, nullptr, false, true);
  if (auto objs = j.is_object() ? j.find("objects") : j.end(); j.is_object() && objs != j.end() && objs->is_array())
    return *objs;
  return json();
}
}  // namespace

std::vector<std::string> sceneImages(const std::string& path) {
  std::vector<std::string> out;
  for (const json& o : readScene(path)) collect(o, out);
  return out;
}

std::vector<std::string> sceneImagesUnder(const std::string& path, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const json& o : readScene(path)) collectNamed(o, names, out);
  return out;
}

}  // namespace eng
