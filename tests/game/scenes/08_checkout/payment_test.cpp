/*
 * Tests the payment after the fifth product: splitting the total into notes, tapping them over to
 * the panel, the receipt, and leaving by the end buttons. notesOf skips the calculator by setting
 * the total directly and generating the notes, payAll taps each one, and toTheEnd waits until the
 * end buttons are up. Time matters throughout, because notes, wallet and receipt move by tweens
 * and the checks fall between their steps. The order singleton is shared with the other scenes and
 * outlives each world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/tap_button.h"
#include "game/scenes/02_mixing/mixing_lab.h"
#include "game/scenes/06_bottling/bottling_line.h"
#include "game/scenes/07_shop/shop_floor.h"
#include "game/scenes/08_checkout/checkout_counter.h"
#include "tests/game/scenes/08_checkout/checkout_scene.h"

namespace {

using checkout_test::CheckoutScene;
using eng::GameObject;

class Payment : public CheckoutScene {
 protected:
  // The wallet open with the notes of `total`, spread and tappable.
  void notesOf(int total) {
    begin();
    // Both start at scale zero and are opened by hand here, since no product is rung up to open
    // them.
    for (const char* o : {"wallet", "popup"}) obj(o).transform().setLocalScale({1, 1, 1});
    // Must be set before generateNotes, which uses the total up and leaves it at 0.
    checkout().totalCash = total;
    checkout().generateNotes();
    // Long enough for the notes to finish spreading and get their tap buttons; a shorter run would
    // leave payAll without buttons to tap.
    run(1.05);
  }
  std::vector<GameObject*> notes() {
    std::vector<GameObject*> out;
    for (auto& ref : checkout().arrayOfGeneratedNotes) out.push_back(ref.get());
    return out;
  }
  void payAll() {
    for (GameObject* n : notes()) {
      tap(*n);
      ASSERT_FALSE(HasFatalFailure());
      frame();
    }
  }
  // Paid, shrunk, the receipt in and the end buttons effected.
  void toTheEnd() {
    // Stops waiting after 5 and fails with the message if the end is not reached.
    payAll();
    ASSERT_TRUE(runUntil([&] { return logged("ok"); }, 5)) << "never reached the end buttons";
  }
};

// One note a row, largest first: a hundred's row starts 0.5 higher, and
// five rows fill a column.
TEST_F(Payment, TheTotalIsSplitIntoTheFewestNotesOneARow) {
  struct Case {
    int total;
    std::vector<std::string> names;
    std::vector<glm::vec2> at;
  };
  // Largest notes go first: 49 is 20+20+5+2+2, each row 0.5 below the last. 621 makes eight notes,
  // so the first five fill the column at x 0 from -1.2 down, and the other three start again at
  // -1.2 in the column at x 1.2.
  const Case cases[] = {
      {5, {"5"}, {{0, -1.7f}}},
      {36, {"20", "10", "5", "1"}, {{0, -1.7f}, {0, -2.2f}, {0, -2.7f}, {0, -3.2f}}},
      {49, {"20", "20", "5", "2", "2"}, {{0, -1.7f}, {0, -2.2f}, {0, -2.7f}, {0, -3.2f}, {0, -3.7f}}},
      {70, {"50", "20"}, {{0, -1.7f}, {0, -2.2f}}},
      {123, {"100", "20", "2", "1"}, {{0, -1.2f}, {0, -1.7f}, {0, -2.2f}, {0, -2.7f}}},  // only past five prices of 14
      {621,
       {"100", "100", "100", "100", "100", "100", "20", "1"},  // a sum typed far past the prices
       {{0, -1.2f}, {0, -1.7f}, {0, -2.2f}, {0, -2.7f}, {0, -3.2f}, {1.2f, -1.2f}, {1.2f, -1.7f}, {1.2f, -2.2f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    TearDown();
    SetUp();
    notesOf(c.total);
    EXPECT_EQ(checkout().totalCash, 0);
    EXPECT_TRUE(checkout().PriceAlert);
    std::vector<std::string> names;
    for (GameObject* n : notes()) names.push_back(n->name());
    // A mismatch must stop the test, because the loop below indexes the expected positions by
    // note.
    ASSERT_EQ(names, c.names);
    const std::vector<int> sprites = {0, 1, 2, 3, 4, 5, 6};
    for (std::size_t i = 0; i < names.size(); ++i) {
      GameObject& n = *notes()[i];
      EXPECT_EQ(n.parent(), &obj("NoteParent"));
      EXPECT_NEAR(n.transform().localPosition().x, c.at[i].x, 1e-4f) << i;
      EXPECT_NEAR(n.transform().localPosition().y, c.at[i].y, 1e-4f) << i;
      const int value = std::stoi(names[i]);
      // Maps a note's value to its texture, smallest first, in the order the scene fills the list.
      const int index = value == 100  ? 6
                        : value == 50 ? 5
                        : value == 20 ? 4
                        : value == 10 ? 3
                        : value == 5  ? 2
                        : value == 2  ? 1
                                      : 0;
      EXPECT_EQ(game::spriteOf(n).sprite, "notes/note" + std::to_string(index));
      EXPECT_EQ(game::spriteOf(n).sortingOrder, 11);
    }
  }
}

// Returns how many whole notes fit and leaves the remainder in totalCash, so calls from large to
// small split a sum: 49 by 20 gives 2 and leaves 9. A note value of 0 gives 0 and leaves the total
// alone instead of dividing by it.
TEST_F(Payment, GetNotesOfTakesTheWholeNotesOutOfTheTotal) {
  struct Case {
    int total, money, count, left;
  };
  const Case cases[] = {{49, 20, 2, 9}, {49, 50, 0, 49}, {70, 50, 1, 20}, {9, 2, 4, 1}, {0, 5, 0, 0}, {7, 0, 0, 7}};
  begin();
  for (const Case& c : cases) {
    checkout().totalCash = c.total;
    EXPECT_EQ(checkout().GetNotesOf(c.money), c.count) << c.total << " / " << c.money;
    EXPECT_EQ(checkout().totalCash, c.left) << c.total << " / " << c.money;
  }
}

TEST_F(Payment, TheButtonsAreAddedOnceNumberedInCreationOrder) {
  notesOf(49);
  EXPECT_FALSE(checkout().btnsCheck);
  checkout().addBtns();  // every later completion sends it again
  const auto ns = notes();
  for (std::size_t k = 0; k < ns.size(); ++k) {
    auto* b = ns[k]->getComponent<TapButton>();
    ASSERT_NE(b, nullptr);
    // Numbers start at 1, one above the index, since tap sends a 0 as no number.
    EXPECT_EQ(b->ObjectNumber, static_cast<int>(k) + 1);
    EXPECT_EQ(b->targetObject.get(), &obj("s7_Final"));
    EXPECT_EQ(b->TouchUp, "tapNotes");
    int buttons = 0;
    // Counts the components one by one, since getComponent returns a single button and would hide
    // a duplicate.
    for (const auto& comp : ns[k]->components()) buttons += dynamic_cast<TapButton*>(comp.get()) != nullptr;
    EXPECT_EQ(buttons, 1);
  }
}

TEST_F(Payment, ATappedNoteFliesToItsSpotOnceAndTheLastShrinksTheWallet) {
  // 36 gives the notes 20, 10, 5 and 1 in that order, so index 1 is the ten and its number is 2.
  notesOf(36);
  const auto ns = notes();
  GameObject& ten = *ns[1];
  tap(ten);
  EXPECT_EQ(ten.parent(), &obj("popup"));
  EXPECT_FALSE(tapEnabled(ten));
  EXPECT_EQ(started("click"), 1);
  // The panel then holds its seven spots and the ten, 8 children, so the line is "11".
  EXPECT_TRUE(logged(std::to_string(obj("popup").childCount() + 3)));  // the panel and the wallet
  run(0.75);
  EXPECT_NEAR(ten.transform().localPosition().x, obj("pbill10").transform().localPosition().x, 1e-4f);
  EXPECT_NEAR(ten.transform().localPosition().y, obj("pbill10").transform().localPosition().y, 1e-4f);
  EXPECT_NEAR(ten.transform().localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(started("whistle"), 1);
  EXPECT_TRUE(obj("task").getComponent<eng::ParticleSystem>()->isPlaying());

  // Paid already: a second message changes nothing.
  eng::sendMessage(obj("s7_Final"), "tapNotes", 2);
  // As long as the first flight, so a second whistle would have been heard by now.
  run(0.75);
  EXPECT_EQ(started("whistle"), 1);
  EXPECT_EQ(obj("wallet").transform().localScale(), glm::vec3(1));
  eng::sendMessage(obj("s7_Final"), "tapNotes", 9);  // no such note
  EXPECT_TRUE(logged("tapNotes: no note 9 in the wallet"));

  tap(*ns[0]);
  tap(*ns[2]);
  // Three of the four notes have landed, which must not close the wallet.
  run(1.5);
  EXPECT_EQ(obj("wallet").transform().localScale(), glm::vec3(1));  // one still in the wallet
  tap(*ns[3]);
  run(0.9);
  EXPECT_EQ(obj("wallet").transform().localScale(), glm::vec3(1));  // waits 1 s: the last note lands
  EXPECT_EQ(obj("popup").transform().localScale(), glm::vec3(1));
  // With the 0.9 before it this makes 1.75: the wait of 1 is over and the shrinking is finished,
  // for the panel too, and the calculator's canvas is gone.
  run(0.85);
  EXPECT_EQ(eng::findObject("wallet")->transform().localScale(), glm::vec3(0));
  EXPECT_EQ(obj("popup").transform().localScale(), glm::vec3(0));
  EXPECT_EQ(eng::findObject("Canvas"), nullptr);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Payment, TheReceiptSlidesInAndTheEndButtonsPopUp) {
  notesOf(5);
  toTheEnd();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(eng::findObject("Canvas"), nullptr);
  // The receipt has come down from y 9, keeping its x and z.
  EXPECT_EQ(obj("slip").transform().localPosition(), glm::vec3(-0.42f, 0.5f, 1));
  EXPECT_TRUE(log.contains("scene ends here"));
  EXPECT_TRUE(obj("endtask").getComponent<eng::ParticleSystem>()->isPlaying());
  EXPECT_EQ(started("chime"), 1);
  for (const char* b : {"home", "replay"}) {
    EXPECT_EQ(obj(b).transform().localScale(), glm::vec3(1)) << b;
    EXPECT_TRUE(obj(b).getComponent<ButtonEffect>()->enabled()) << b;
  }
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Payment, HomeAndReplayResetTheProductionShowTheBannerAndLeaveOnce) {
  struct Case {
    const char* button;
    int scene;
  };
  const Case cases[] = {{"home", game::kSceneMainMenu}, {"replay", game::kSceneSelection}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    TearDown();
    SetUp();
    notesOf(5);
    toTheEnd();
    ASSERT_FALSE(HasFatalFailure());
    auto& gm = game::Order::get();
    // Values other than zero are planted so that the zeros checked later prove the reset ran.
    gm.kitInBox = 4;
    gm.fridgeSlot = 4;
    gm.productsPacked = 1;
    game::Order::get().molds = {1, 2, 3};
    game::Order::get().bottle = 2;
    // The banner is set to hidden on a ready network, so finding it shown afterwards is the work
    // of the end button.
    MobAdsNetwork::instance->initialized = true;
    MobAdsNetwork::instance->statusOfBanner = BannerStatus::Hide;
    tap(obj(c.button));
    // Sent in the same frame as the first tap; the single scene in loaded shows that the second
    // request is dropped.
    eng::sendMessage(obj("s7_Final"), c.button == std::string("home") ? "replay" : "home");  // a second finger
    frame();
    EXPECT_EQ(loaded, std::vector<int>{c.scene});
    EXPECT_EQ(gm.product, 0);
    EXPECT_EQ(gm.kitInBox, 0);
    EXPECT_EQ(gm.fridgeSlot, 0);
    EXPECT_EQ(gm.productsPacked, 0);
    EXPECT_TRUE(game::Order::get().molds.empty());
    EXPECT_TRUE(game::Order::get().cart.empty());
    EXPECT_EQ(game::Order::get().bottle, 2);  // the checkout's reset leaves it
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Show);
    // Put back by hand, because neither the checkout's reset nor TearDown clears it and it would
    // carry over into later tests.
    game::Order::get().bottle = 0;
  }
}

}  // namespace
