#pragma once
// The wiring of a loaded scene, checked the same way for every scene file:
// each tap button's and canvas button's target declares the operations the
// button sends, taking the argument the button passes, and each sprite,
// sprite collection frame, animation frame, particle texture and sound a
// component names exists under the assets folder. Inactive objects count too.
#include <filesystem>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace testing_support {

struct WiringFault {
  std::string object;     // path from its root: "exitBox/exitYes"
  std::string component;  // type name as scene files write it
  std::string field;
  std::string expected;
  std::string got;
};

// The game's own assets folder in the source tree.
std::filesystem::path gameAssets();

// Every fault of the objects under the engine's roots, in scene order.
std::vector<WiringFault> findWiringFaults(const eng::Engine& engine, const std::filesystem::path& assets);

// One line naming the scene file and everything in the fault.
std::string describe(const std::string& sceneFile, const WiringFault& fault);

// Fails the running test once per fault.
void expectWired(const eng::Engine& engine, const std::string& sceneFile,
                 const std::filesystem::path& assets = gameAssets());

}  // namespace testing_support
