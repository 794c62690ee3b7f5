#pragma once
// What the house button sits over while the game is played. Every frame in
// which the button shows, HomeButtonWatch compares its rectangle with every
// rectangle the child or a machine uses at that moment:
//   tap button   a TapButton's collider, or a canvas button that takes presses
//   drop target  a trigger collider
//   draggable    any other collider (a thing at rest, or in the hand on its path)
// (a collider the game carries in, a panel dropping into view, counts once
// it has arrived)
//   machine spot a picture the game moved that has come to rest (an arm at its
//                pick-up, a mold on the belt, a popup's belt); panels larger
//                than half the view are backgrounds, not spots
// and with the banner strip along the top of the view. Covers and dialogs the
// button hides behind (its hideWhileActive, the leave question, the ads) are
// left out: while they show the button does not. Frames in which the camera
// pans are left out too: a button riding with it sits nowhere yet.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace eng {
class Camera;
class Engine;
class GameObject;
}  // namespace eng

namespace app::test {

struct Rect {
  glm::vec2 lo{0.0f}, hi{0.0f};
  bool overlaps(const Rect& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

class HomeButtonWatch {
 public:
  struct Scene {
    // The button's rectangle measured from the main camera's position (so a
    // button riding with a panning camera keeps one place), in 0.01 units.
    std::set<std::vector<int>> places;
    // "kind \"name\"" of everything the button sat over, with a frame count.
    std::map<std::string, int> covered;
    int framesShown = 0;
  };

  // One frame: call it from the input feed.
  void look(eng::Engine& engine);
  const std::map<int, Scene>& scenes() const { return scenes_; }

 private:
  struct Motion {
    bool still = false;  // where it was last frame
    bool moved = false;  // it has moved since the scene began
  };
  void lookAt(const eng::GameObject& o, const Rect& home, Scene& seen);
  Motion motionOf(const eng::GameObject& o);
  bool held(const eng::GameObject& o) const;
  void restingPicture(const eng::GameObject& o, const Rect& home, Scene& seen);

  std::map<int, Scene> scenes_;
  int scene_ = -1;
  const eng::Camera* camera_ = nullptr;
  glm::vec2 cameraAt_{0.0f};
  bool cameraSeen_ = false;
  std::vector<const eng::GameObject*> skip_;  // the button itself and its covers
  // Where each object was last frame, and whether it has ever moved.
  std::map<std::uint64_t, std::pair<glm::vec3, bool>> places_;
};

// Plays the scripts one after another as later runs of one player (one prefs
// folder), headless, with `watch` looking at every frame. Returns a failure
// message, empty when every script passed.
std::string playRoad(const std::vector<std::filesystem::path>& scripts, const std::filesystem::path& prefs,
                     HomeButtonWatch& watch);

}  // namespace app::test
