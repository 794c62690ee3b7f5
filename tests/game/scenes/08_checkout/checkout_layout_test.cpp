// What a child sees of the payment in scene file 8: the notes spread in the
// wallet, each whole, none over another.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "game/scenes/08_checkout/checkout_counter.h"
#include "tests/support/components.h"
#include "tests/support/scene_test.h"
#include "tests/support/world_rect.h"

namespace {

using testing_support::component;
using testing_support::spriteRect;
using testing_support::WorldRect;

class CheckoutLayout : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    usePrefsFolder("cw_checkout_layout");
    startWorld(sceneFiles());
    loadFile("8_checkout.json");
  }
  void TearDown() override {
    stopWorld();
    dropPrefsFolder();
  }
};

// Notes meet edge to edge, row under row. Totals of five prices of 1 to 15 that give the most notes, and sums typed
// far past them, which wrap beside the wallet.
TEST_F(CheckoutLayout, EveryNoteLiesApartInTheWallet) {
  const int totals[] = {49, 48, 69, 39, 70, 621, 999};
  for (int total : totals) {
    SCOPED_TRACE(total);
    TearDown();
    SetUp();
    for (const char* o : {"wallet", "popup"}) obj(o).transform().setLocalScale({1, 1, 1});
    auto& counter = component<CheckoutCounter>(obj("s7_Final"));
    counter.totalCash = total;
    counter.generateNotes();
    run(1.05);
    const WorldRect wallet = spriteRect(component<eng::SpriteRenderer>(obj("wallet")));
    std::vector<WorldRect> laid;
    for (auto& ref : counter.arrayOfGeneratedNotes) {
      SCOPED_TRACE(ref->name() + " #" + std::to_string(laid.size()));
      const WorldRect r = spriteRect(component<eng::SpriteRenderer>(*ref));
      if (total <= 75) {
        EXPECT_TRUE(r.inside(wallet)) << r << " outside " << wallet;
      }
      EXPECT_TRUE(r.inside({{-4.8f, -3.2f}, {4.8f, 2.4f}})) << r << " out of view or under the banner";
      for (const WorldRect& other : laid) EXPECT_FALSE(r.overlaps(other, 1e-4f)) << r << " over " << other;
      laid.push_back(r);
    }
    EXPECT_GE(laid.size(), 2u);
  }
}

}  // namespace
