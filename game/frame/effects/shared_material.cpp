/*
 * Keeps one texture offset per image path, created at zero on first request.
 */
#include "game/frame/effects/shared_material.h"

#include <map>

namespace game {

SharedMaterial& SharedMaterial::of(const std::string& image) {
  static std::map<std::string, SharedMaterial, std::less<>> all;
  // References into a std::map stay valid when other images are added.
  return all[image];
}

}  // namespace game
