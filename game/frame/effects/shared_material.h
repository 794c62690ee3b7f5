#pragma once
// What renderers of one image share: its texture offset. Like the image, it
// outlives scenes, so whoever shifts it puts it back when done.
#include <glm/glm.hpp>
#include <string>

namespace game {

struct SharedMaterial {
  glm::vec2 mainTextureOffset{0.0f};  // in texture widths / heights; wraps around

  // The material of the image at this resource path.
  static SharedMaterial& of(const std::string& image);
};

}  // namespace game
