#pragma once
// The rate-the-game popup. It decides by itself whether to show: only after
// enough counted events over enough runs, and never again once the player has
// answered rate or never ("later" asks again after as many new events). Its
// counters live in the prefs store under their own prefix, which no game key
// uses, so the game's keys and these never meet.
//
// The dialog is a panel over the game (its collider takes presses meant for
// the scene below) with three picture buttons: a star (rate), a clock (later)
// and a cross (never). It survives scene loads until answered. It is shown
// only behind the parental gate (parental_gate.h), at most once per run.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {

inline constexpr std::string_view kRatePopupKeyPrefix = "ratePopup.";

class RatePopup {
 public:
  struct Conditions {
    int minEvents = 3;
    int minRuns = 2;
  };
  enum class Answer { Rate = 1, Later = 2, Never = 3 };

  static RatePopup& get();

  void setConditions(Conditions c) { conditions_ = c; }
  const Conditions& conditions() const { return conditions_; }
  // Where "rate" takes the player; nothing is opened while it is empty.
  void setStoreUrl(std::string url) { storeUrl_ = std::move(url); }
  const std::string& storeUrl() const { return storeUrl_; }

  // Counts one start of the game; the app calls it once per run. Forgets any
  // dialog of an earlier engine.
  void startRun();
  // One custom event (a finished step of play).
  void countEvent();

  int runs() const;
  int events() const;
  bool answered() const;
  bool conditionsMet() const;

  // When the conditions are met, puts the parental gate up, and the dialog
  // once the gate is passed; at most once per run. True when the gate or the
  // dialog is up.
  bool showIfReady();
  // The parent asked for it from behind the gate (the parent corner): the
  // dialog at once, whatever the conditions; the counters and answers are
  // the same. False without a running engine.
  bool showForParent();
  bool showing() const;
  // What the dialog's buttons call.
  void answer(Answer a);

 private:
  Conditions conditions_;
  std::string storeUrl_;
  ObjectRef dialog_;
  bool askedThisRun_ = false;
};

// A button of the dialog.
class RatePopupButton : public Behaviour<RatePopupButton> {
 public:
  static constexpr std::string_view kTypeName = "RatePopupButton";
  RatePopup::Answer answer = RatePopup::Answer::Later;
  void onPointerDown(const PointerEvent&) override { RatePopup::get().answer(answer); }
};

}  // namespace eng
