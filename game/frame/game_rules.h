#pragma once
// The rules every scene shares: the scene indices, the products, the
// persisted keys and the unlock rule.
#include <cstdint>
#include <string_view>

namespace game {

// Scene indices of the build list.
enum SceneIndex : int {
  kSceneMainMenu = 0,
  kSceneSelection = 1,
  kSceneMixingLab = 2,
  kSceneMoldColoring = 3,
  kScenePacking = 4,
  kSceneFridge = 5,
  kSceneNailPolish = 6,
  kSceneShop = 7,
  kSceneCheckout = 8,
  kSceneShelf = 9,  // the child's shelf, opened from the selection
};

// Products as kept in Order::product.
enum Product : int { kProductNone = 0, kLipstick = 1, kBlushOn = 2, kEyeshadow = 3, kNailPolish = 4 };

struct AppConstants {
  static constexpr std::string_view CHECK_LEVEL_1_LOCKED = "LEVEL_1_LOCKED";
  static constexpr std::string_view CHECK_LEVEL_2_LOCKED = "LEVEL_2_LOCKED";
  static constexpr std::string_view CHECK_LEVEL_3_LOCKED = "LEVEL_3_LOCKED";
  static constexpr std::string_view CHECK_LEVEL_4_LOCKED = "LEVEL_4_LOCKED";
  static constexpr std::string_view IS_FIRST_TIME = "IS_FIRST_TIME";
};

// Persisted keys (integers in the prefs store).
namespace keys {
inline constexpr std::string_view Privacy = "Privacy";
inline constexpr std::string_view ConsentSet = "ConsentSet";
inline constexpr std::string_view rated = "rated";
inline constexpr std::string_view rateUsCheck = "rateUsCheck";
}  // namespace keys

// Where mold colouring's "next" leads: nail polish goes to bottling, every
// other value (0 included) to the fridge.
int sceneAfterMoldColoring(int selBtn);

// The packing scene's "next": writes the unlock key the count of packed
// products earns (1: eyeshadow; 2 or 3: nail polish), then loads selection.
void packingNextUnlockAndLoad();

// Whether the selection screen offers a product, from the persisted keys:
// lipstick always; blush-on while its key is 0; eyeshadow and nail polish once
// their key is 1.
bool productAvailable(int product);

}  // namespace game
