#pragma once
// The pictures a scene file's sprites name (their images and collections),
// on objects active when it loads, for making them before the scene loads.
#include <string>
#include <vector>

namespace eng {

// Empty when the file cannot be read or parsed (its load reports that).
std::vector<std::string> sceneImages(const std::string& path);
// The pictures under the objects named NAMES, active or not: the parts a
// scene shows by choice when it starts (one product's set of several).
std::vector<std::string> sceneImagesUnder(const std::string& path, const std::vector<std::string>& names);

}  // namespace eng
