#pragma once
// The answers of the rate box that blocks a next button until it is answered.
// Neither answer opens the store.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class RateUs : public eng::Behaviour<RateUs> {
 public:
  static constexpr std::string_view kTypeName = "RateUs";
  static void describe(eng::ClassBuilder<RateUs>& b);

  eng::ObjectRef rateUsBox;
  eng::ObjectRef nextBtn;

  void BtnYes();
  void BtnNo();
};
