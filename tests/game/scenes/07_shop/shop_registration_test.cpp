// What the shop's scene file may name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/register_game.h"

namespace {

// Scene files name types, fields and messages as text, so a name changed in the code would still
// compile and fail only on loading. Looking the names up in the registry catches that here,
// without a scene.
TEST(ShopRegistration, SceneFilesCanCreateTheControllerAndDragWithTheirFieldsAndOperations) {
  game::registerGame();
  struct Case {
    std::string type;
    std::vector<std::string> fields, messages;
  };
  const Case cases[] = {
      {"s6_Shop",
       {"walkAnimFwd", "walkAnimback", "character", "speed", "cartItems", "rateUsBox", "nextButton", "isOk", "Obj",
        "adCalled"},
       {"showBtns", "Btns", "NextBtn", "BackBtn", "BtnUp", "nextbtn", "next", "nextUp", "showRateUs"}},
      {"s6_drag", {"screenPoint", "offset", "pos", "sort_ord"}, {}},
  };
  auto& r = eng::ComponentRegistry::get();
  for (const Case& c : cases) {
    const auto* entry = r.find(c.type);
    // An ASSERT, because the loops below read through entry.
    ASSERT_NE(entry, nullptr) << c.type;
    for (auto& f : c.fields) EXPECT_NE(entry->info->findField(f), nullptr) << c.type << "." << f;
    for (auto& m : c.messages) EXPECT_NE(entry->info->findMessage(m), nullptr) << c.type << "." << m;
  }
}

}  // namespace
