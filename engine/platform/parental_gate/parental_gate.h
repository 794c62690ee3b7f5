#pragma once
// The parental gate: a small card that stands before everything that leaves
// the game or asks the parent (store page, ad clicks, web pages, the rate
// popup, the parent corner). It names three digits in words ("seven, two,
// five") and shows a keypad of the digits 1 to 9 as pictures; the three keys
// pressed in that order pass it. A parent reads three words and taps three
// times; a child who cannot read number words can only guess (1 in 729 for
// three taps that all land on keys), and the first wrong key fails the gate.
// It works the same with one finger or a mouse, which a two-finger hold does
// not.
//
// Closed (its cross, or a press beside the card) or failed, the
// gate runs nothing and the game goes on where it was. While it is up the
// game stands still as under a full-screen ad: no game time passes, the back
// key is kept from the game and the gate's cover takes every press. After a
// failure the gate rests for a few seconds (asking meanwhile runs nothing),
// so tapping around cannot try again and again.
//
// Objects (built in code, surviving scene loads, in front of everything,
// the full-screen ad too):
//   "parentalGate"  the cover and the card
//     "gateClose"   the close cross
//     "gateWords"   the three digits in words, "seven, two, five", in the
//                   language of the texts ("sieben, zwei, fünf")
//     "gate one" .. "gate nine"   the keys, named by their digit's English
//                   word; each has a child named by the word shown when that
//                   differs ("gate sieben"), so a play script reads
//                   "gateWords" and presses what it names in any language
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {

class Engine;

class ParentalGate {
 public:
  static ParentalGate& get();

  // Puts the gate up for `what` (a word for the log: "store page", "ad click").
  // onPass runs once the right keys are pressed; nothing runs on close or
  // failure. False when it is not put up (already up, or resting).
  bool ask(std::string what, std::function<void()> onPass);
  bool showing() const;
  // The close cross, or a press beside the card.
  void close();
  // A key of the keypad.
  void press(int digit);

  // The digits asked for now (tests read them; the player reads the words).
  const std::array<int, 3>& code() const { return code_; }
  int passed() const { return passed_; }
  int failed() const { return failed_; }
  int opened() const { return opened_; }

  // Back to the start for a new engine; `seed` picks the digits.
  void reset(std::uint64_t seed);
  // The frame's work while it is up: it stays on the camera's view.
  void step();

  static constexpr double kRestAfterFailure = 3.0;

 private:
  void build();
  void end();
  double now() const;

  std::mt19937_64 rng_;
  std::array<int, 3> code_{};
  int entered_ = 0;
  std::string what_;
  std::function<void()> onPass_;
  ObjectRef gate_;
  bool pausedBefore_ = false;
  bool keysBefore_ = false;
  bool holding_ = false;  // the keys are held back by us
  double restUntil_ = -1.0;
  int passed_ = 0;
  int failed_ = 0;
  int opened_ = 0;
};

// The English word of a digit 1..9 ("one" .. "nine"), as the keys are named.
std::string_view digitWord(int digit);
// The word shown for a digit, in the language of the texts.
std::string shownDigitWord(int digit);
// The card's words for a code: "seven, two, five".
std::string gateWords(const std::array<int, 3>& code);
// The size the words are drawn at, and their room on the card.
inline constexpr float kWordsSize = 0.36f;
inline constexpr float kWordsWidth = 6.0f;

// Resets the gate for this engine and adds its frame hook.
void installParentalGate(Engine& engine, std::uint64_t seed);

// A key of the gate's keypad.
class GateKey : public Behaviour<GateKey> {
 public:
  static constexpr std::string_view kTypeName = "GateKey";
  int digit = 0;
  void onPointerDown(const PointerEvent&) override { ParentalGate::get().press(digit); }
};

// The close cross, and the cover beside the card.
class GateCloser : public Behaviour<GateCloser> {
 public:
  static constexpr std::string_view kTypeName = "GateCloser";
  void onPointerDown(const PointerEvent&) override { ParentalGate::get().close(); }
};

}  // namespace eng
