#pragma once
// The scenes a running scene leads to have their pictures made while the
// child plays it (a second after it loaded, once its own are made), so a
// switch shows the next scene whole in its first frame.
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace game {

// The scenes scene `scene` can lead to with this product, most likely first
// (none: an empty list ends at -1).
struct FollowingScenes {
  int scenes[2] = {-1, -1};
};
FollowingScenes followingScenes(int scene, int product);

// The pictures of the lab's product sets (ingredients, bowl, background)
// of every product the selection offers now.
std::vector<std::string> labProductImages(const std::string& labScene);

// Installs the per-frame check that asks the engine to prepare them.
void prepareFollowingScenes(eng::Engine& engine);

}  // namespace game
