#pragma once
// Fills the checkout's receipt: one line per product (its picture and the
// price its tag showed) and the total the notes paid. It watches the
// checkout controller: the price on the tag is noted while each product is
// on the counter, and the lines are written once all five are bagged, before
// the receipt slides in. Scene file: on "slip", with controller = the
// CheckoutCounter object, pictures = five sprites and prices = five text meshes (the
// lines, top to bottom) and total = a text mesh.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class ReceiptLines : public eng::Behaviour<ReceiptLines> {
 public:
  static constexpr std::string_view kTypeName = "ReceiptLines";
  static void describe(eng::ClassBuilder<ReceiptLines>& b);

  eng::ObjectRef controller;
  std::vector<eng::ObjectRef> pictures;
  std::vector<eng::ObjectRef> prices;
  eng::ObjectRef total;

  void update() override;

  // The number a display text ends in ("Total = 36" -> "36"); empty if none.
  static std::string trailingNumber(const std::string& text);

 private:
  void write();

  std::vector<std::string> seen_;  // the price shown for each product so far
  bool written_ = false;
};
