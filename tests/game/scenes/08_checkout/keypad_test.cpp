/*
 * Tests the calculator: which keys the controller takes in each state, what the display, hints,
 * log and sounds show, and how the total is added up. Most cases build the scene, put the
 * controller at a chosen product and price, then send keys as messages and compare the state.
 * Others press the real keys, where a switched-off key does nothing. The state that must agree is
 * the product count, the accepted entries, the display text and the price.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/08_checkout/checkout_counter.h"
#include "game/scenes/08_checkout/checkout_drag.h"
#include "tests/game/scenes/08_checkout/checkout_scene.h"

namespace {

using checkout_test::CheckoutScene;

class Keypad : public CheckoutScene {
 protected:
  // Sets both the controller's number and the label, which must agree, so that a case does not
  // depend on the random draw.
  void setPrice(int p) {
    checkout().rand = p;
    obj("price").getComponent<eng::TextMesh>()->text = std::to_string(p);
  }
  // Sends the keys as messages, as the canvas does, switched off or not: the
  // controller itself must ignore what its state does not take.
  void send(const std::string& keys) {
    for (char ch : keys) {
      // 'C' and '=' stand for the two keys without an argument; any other character, '+' included,
      // is sent as one-character text. "5C5" therefore sends a digit, a clear and a digit.
      if (ch == 'C')
        eng::sendMessage(obj("s7_Final"), "removeAllTypedTextOnCalculator");
      else if (ch == '=')
        eng::sendMessage(obj("s7_Final"), "EqualButtonOnCalculator");
      else
        eng::sendMessage(obj("s7_Final"), "typeCharacterOnCalculator", std::string(1, ch));
    }
  }
};

TEST_F(Keypad, StartShowsTheFirstProductWithItsPriceAndOpensAfterTheCover) {
  begin({9, 2, 4, 6, 8});
  CheckoutCounter& c = checkout();
  EXPECT_FLOAT_EQ(eng::Camera::main()->aspect, 1.5f);
  EXPECT_EQ(game::spriteOf(obj("item")).sprite, "8 Cosmetics Shop/AllItems/item9");
  EXPECT_EQ(price(), std::to_string(c.rand));
  // The mask cannot be found while the cover is up and can be once it has gone, the reverse of the
  // cover itself. isOk stays true for just as long.
  EXPECT_EQ(eng::findObject("mask"), nullptr);
  EXPECT_TRUE(c.isOk);
  EXPECT_TRUE(c.keypadOpen);
  EXPECT_TRUE(c.valuematch);
  EXPECT_EQ(display(), "");
  // Longer than the slide, so the product rests on the counter and the running lines have stopped.
  run(1.1);
  EXPECT_EQ(obj("item").transform().localPosition(), glm::vec3(-2.24f, -2.41f, 1));
  EXPECT_FALSE(obj("lines").getComponent<eng::Animator>()->enabled());
  ASSERT_TRUE(runUntil([&] { return !c.isOk; }, 6));
  EXPECT_TRUE(log.contains("in else"));
  EXPECT_NE(eng::findObject("mask"), nullptr);
  EXPECT_EQ(eng::findObject("loadingCover"), nullptr);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Keypad, ACheckoutEnteredWithAShortCartShowsTheFirstItemForTheMissingOnes) {
  begin({});
  EXPECT_EQ(game::spriteOf(obj("item")).sprite, "8 Cosmetics Shop/AllItems/item1");
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// Each Start1 call draws a new price and rewrites the label. The seed set by begin is fixed, so
// the 400 draws are the same on each run and are enough to bring up all 14 values.
TEST_F(Keypad, PricesAreDrawnFromOneToFourteen) {
  begin();
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    checkout().Start1();
    const int p = checkout().rand;
    ASSERT_GE(p, 1);
    ASSERT_LE(p, 14);
    ASSERT_EQ(price(), std::to_string(p));
    seen.insert(p);
  }
  EXPECT_EQ(seen.size(), 14u);
}

TEST_F(Keypad, TheStateTable) {
  struct Case {
    const char* what;
    int product;         // 0..4
    const char* before;  // accepted entries on the display
    int price;
    const char* keys;  // digits, '+', 'C' clear, '=' equal
    const char* display;
    const char* typed;
    bool keypadOpen, valuematch, plus, clear, equal;
    float pointer1, pointer2;
    const char* logs;  // lines written, a letter each time: p "indicator on plus", e "indicator on equal", m "Values
                       // are matched"
  };
  // The typed text is compared whole with the price. For price 12, "312" does not match although
  // it ends in 12, and for price 11 the first "1" leaves plus off while the second lights it. On
  // the fifth product a match lights equal instead and leaves the keypad taking digits, so 6 then
  // 7 shows 67.
  const Case cases[] = {
      {"11: the first 1 does not match", 0, "", 11, "1", "1", "1", true, true, false, true, false, 0, 0, ""},
      {"11: the second does", 0, "", 11, "11", "11", "11", true, false, true, true, false, 1, 0, "p"},
      {"3 then 12 never matches", 1, "7+", 12, "312", "7+312", "312", true, true, false, true, false, 0, 0, ""},
      {"clear brings back the entries", 2, "7+12+", 12, "312C", "7+12+", "", true, true, false, true, false, 0, 0, ""},
      {"digits ignored after a match", 0, "", 5, "599", "5", "5", true, false, true, true, false, 1, 0, "p"},
      {"plus accepts and stays on", 1, "7+", 5, "5+", "7+5+", "", false, true, true, false, false, 0, 0, "pm"},
      {"keys after plus ignored", 0, "", 5, "5+3+C", "5+", "", false, true, true, false, false, 0, 0, "pm"},
      {"plus while typing does nothing", 0, "", 12, "+1+", "1", "1", true, true, false, true, false, 0, 0, ""},
      {"clear after a match returns to typing", 0, "", 5, "5C", "", "", true, true, false, true, false, 0, 0, "p"},
      {"and the price matches again", 0, "", 5, "5C5", "5", "5", true, false, true, true, false, 1, 0, "pp"},
      {"the first product's clear empties", 0, "", 9, "4C", "", "", true, true, false, true, false, 0, 0, ""},
      {"the fifth lights equal", 4, "1+2+3+4+", 6, "6", "1+2+3+4+6", "6", true, true, false, false, true, 0, 1, "e"},
      {"digits still appended after the fifth", 4, "1+2+3+4+", 6, "67", "1+2+3+4+67", "67", true, true, false, false,
       true, 0, 1, "e"},
      {"plus does nothing on the fifth", 4, "1+2+3+4+", 6, "6+", "1+2+3+4+6", "6", true, true, false, false, true, 0, 1,
       "e"},
      {"equal before the fifth does nothing", 3, "1+2+3+", 4, "4=", "1+2+3+4", "4", true, false, true, true, false, 1,
       0, "p"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture has already set up a world, so it is torn down first. A fresh one also restarts
    // the log and sound counts, which the checks below compare exactly.
    TearDown();
    SetUp();
    begin();
    // The product must have arrived, or an accepted price would not make it draggable at once and
    // the drag check below would fail.
    run(1.1);  // on the counter
    CheckoutCounter& k = checkout();
    // The count, the accepted text and the display are set together, as if earlier prices had been
    // rung up. A clear puts the accepted text back: "7+12+312" returns to "7+12+".
    k.arrayIndexCount = c.product;
    k.typedDataValues = c.before;
    obj("UserArea").getComponent<eng::UIText>()->text = c.before;
    setPrice(c.price);
    send(c.keys);
    EXPECT_EQ(display(), c.display);
    EXPECT_EQ(k.typedPrice, c.typed);
    EXPECT_EQ(k.keypadOpen, c.keypadOpen);
    EXPECT_EQ(k.valuematch, c.valuematch);
    EXPECT_EQ(keyOn("plus"), c.plus);
    EXPECT_EQ(keyOn("clear"), c.clear);
    EXPECT_EQ(keyOn("equal"), c.equal);
    EXPECT_EQ(alpha("pointer_1"), c.pointer1);
    EXPECT_EQ(alpha("pointer_2"), c.pointer2);
    const std::string logs = c.logs;
    const std::pair<char, const char*> lines[] = {
        {'p', "indicator on plus"}, {'e', "indicator on equal"}, {'m', "Values are matched"}};
    for (const auto& [letter, line] : lines)
      EXPECT_EQ(log.count(line), static_cast<std::size_t>(std::count(logs.begin(), logs.end(), letter))) << line;
    // An 'm' means plus accepted the price, and only then may the product carry a drag. The
    // accepted text must then equal the display, ready for the next price.
    const bool accepted = logs.find('m') != std::string::npos;
    EXPECT_EQ(obj("item").getComponent<CheckoutDrag>() != nullptr, accepted);
    if (accepted) {
      EXPECT_EQ(k.typedDataValues, c.display);
    }
    // For "5+3+C" this counts 4: two pluses and two digits, three of them sounding although only
    // the first plus and digit before it had an effect.
    int clicks = 0;
    for (const char* ch = c.keys; *ch; ++ch) clicks += (*ch != 'C' && *ch != '=');
    EXPECT_EQ(started("click"), clicks);  // every digit and plus, ignored or not; clear and equal never
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

TEST_F(Keypad, EqualAddsUpTheDisplayAndShowsTheTotal) {
  struct Case {
    const char* typed;  // after "1+2+3+4+", the fifth price being 6
    const char* total;
  };
  // The total comes from the display, not from the prices: 1+2+3+4 is 10, so 6 gives 16, and 67
  // gives 77 although the price is 6.
  const Case cases[] = {{"6", "Total = 16"}, {"67", "Total = 77"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TearDown();
    SetUp();
    begin();
    run(1.1);
    CheckoutCounter& k = checkout();
    k.arrayIndexCount = 4;
    obj("UserArea").getComponent<eng::UIText>()->text = "1+2+3+4+";
    setPrice(6);
    send(std::string(c.typed) + "=");
    EXPECT_EQ(display(), "");
    EXPECT_EQ(total(), c.total);
    // "Total = " is 8 characters long, so the number starts at index 8.
    EXPECT_EQ(k.totalCash, std::stoi(std::string(c.total).substr(8)));
    EXPECT_FALSE(k.keypadOpen);
    EXPECT_FALSE(k.valuematch);
    EXPECT_EQ(alpha("pointer_2"), 0.0f);
    EXPECT_TRUE(log.contains("press equal button"));
    EXPECT_TRUE(obj("task").getComponent<eng::ParticleSystem>()->isPlaying());
    EXPECT_EQ(started("other"), 1);
    EXPECT_EQ(started("cheer_great"), 1);
    EXPECT_NE(obj("item").getComponent<CheckoutDrag>(), nullptr);
    EXPECT_TRUE(keyOn("equal")) << "it stays lit, as every key of the keypad does once on";
    send("5=");  // closed now
    EXPECT_EQ(total(), c.total);
    EXPECT_EQ(log.count("press equal button"), 1u);
  }
}

// The count must be 4, or equal would be ignored altogether. With nothing typed the keypad stays
// open and the product cannot be dragged, so the last price can still be entered.
TEST_F(Keypad, EqualOnAnEmptyDisplayCheersButAddsNothing) {
  begin();
  checkout().arrayIndexCount = 4;
  send("=");
  EXPECT_TRUE(log.contains("press equal button"));
  EXPECT_EQ(total(), "");
  EXPECT_TRUE(checkout().keypadOpen);
  EXPECT_EQ(obj("item").getComponent<CheckoutDrag>(), nullptr);
}

TEST_F(Keypad, APriceAcceptedWhileTheProductSlidesInIsDraggableOnceItArrives) {
  begin();
  // Part of the way through the slide. The 0.8 further on completes the 1.1 that other tests allow
  // for arrival.
  run(0.3);
  type(price() + "+");
  EXPECT_TRUE(log.contains("Values are matched"));
  EXPECT_EQ(obj("item").getComponent<CheckoutDrag>(), nullptr);
  run(0.8);
  auto* drag = obj("item").getComponent<CheckoutDrag>();
  ASSERT_NE(drag, nullptr);
  // The drag needs a frame before its home position can be read; being added only on arrival, it
  // records the counter and not a point along the slide.
  frame();
  EXPECT_EQ(drag->pos, glm::vec3(-2.24f, -2.41f, 1));  // home is the counter
}

// The second argument of addUp is the sum to fall back on. 999 is still accepted, while 998+2
// makes 1000 and gives 40. Text too large for an integer also gives 40 rather than an error or a
// wrapped sum.
TEST(CheckoutTotal, TheDisplayIsAddedUpAndATotalBeyondAWalletFallsBackToThePrices) {
  struct Case {
    const char* display;
    int expected;  // the prices rung up are 40
  };
  const Case cases[] = {
      {"7+12+3+5+9", 36},
      {"1+2++3", 6},  // an empty piece counts 0
      {"14+14+14+14+14", 70},
      {"0+999", 999},
      {"998+2", 40},
      {"1000", 40},
      {"2147483647+1", 40},                      // would wrap a 32-bit sum
      {"7+12+3+5+99999999999999999999999", 40},  // no 32-bit integer holds it
      {"4294967296", 40},                        // wraps to 0 in 32 bits
  };
  for (const Case& c : cases) EXPECT_EQ(CheckoutCounter::addUp(c.display, 40), c.expected) << c.display;
}

}  // namespace

// Through the keys themselves, as a child presses them: once "+" has accepted
// a price it stays on, so a press of it while the next price is typed still
// clicks (and does nothing); "clear" switches it off again.
TEST_F(Keypad, PlusStaysOnAfterItAcceptsAndClicksWhenIgnored) {
  begin();
  ASSERT_TRUE(runUntil([&] { return !checkout().isOk; }, 6));
  EXPECT_FALSE(keyOn("plus")) << "off at the start";
  ringUp();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(keyOn("plus"));
  const int before = started("click");
  const std::string p = price();
  // Picks a digit that differs from the price's first one, so the entry cannot match and the plus
  // that follows has nothing to accept.
  type(p.substr(0, 1) == "9" ? "8" : "9");
  EXPECT_TRUE(key("plus")) << "a lit key must be one a child can press";
  EXPECT_EQ(started("click"), before + 2) << "the digit and the ignored plus both click";
  EXPECT_EQ(log.count("Values are matched"), 1u);
  ASSERT_TRUE(key("clear"));
  EXPECT_FALSE(keyOn("plus")) << "clear switches it off";
  EXPECT_TRUE(errors().empty()) << errors().front();
}
