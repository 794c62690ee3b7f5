/*
 * Collects the price texts while the products pass the counter and writes the receipt once. Each
 * update reads the controller's product index: below 5 it stores the tag's text under that index,
 * and from 5 on it calls write, which sets written_ and so ends the work. Pictures come from the
 * order's cart, prices from the collected texts and the total from the controller's total display.
 */
#include "game/scenes/08_checkout/receipt_lines.h"

#include <cctype>

#include "engine/core/engine.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/scenes/08_checkout/checkout_counter.h"

void ReceiptLines::describe(eng::ClassBuilder<ReceiptLines>& b) {
  b.field("controller", &ReceiptLines::controller)
      .field("pictures", &ReceiptLines::pictures)
      .field("prices", &ReceiptLines::prices)
      .field("total", &ReceiptLines::total);
}

// Walks back from the end while it meets digits, so "Total = 36" stops at the space and gives
// "36". A sign or decimal point stops it too. The cast is needed because isdigit is undefined for
// negative char values.
std::string ReceiptLines::trailingNumber(const std::string& text) {
  std::size_t from = text.size();
  while (from > 0 && std::isdigit(static_cast<unsigned char>(text[from - 1]))) --from;
  return text.substr(from);
}

void ReceiptLines::update() {
  if (written_) return;
  auto* checkout = controller ? controller->getComponent<CheckoutCounter>() : nullptr;
  if (!checkout) return;
  const int index = checkout->arrayIndexCount;
  if (index < 5) {
    // The tag shows the current product's price from its presentation on.
    if (static_cast<int>(seen_.size()) <= index) seen_.resize(index + 1);
    // Overwritten on each update, so the last text shown while the product was current is the one
    // that stays.
    if (auto* tag = checkout->priceTag ? checkout->priceTag->getComponent<eng::TextMesh>() : nullptr)
      seen_[index] = tag->text;
    return;
  }
  write();
}

void ReceiptLines::write() {
  written_ = true;
  // Relies on update having just checked the controller and its component; call write only from
  // there.
  auto& checkout = *controller->getComponent<CheckoutCounter>();
  const auto& items = game::Order::get().cart;
  for (std::size_t i = 0; i < pictures.size() && i < prices.size(); ++i) {
    if (i < items.size() && pictures[i])
      game::setResourceSprite(*pictures[i], "8 Cosmetics Shop/AllItems/item", items[i]);
    auto* price = prices[i] ? prices[i]->getComponent<eng::TextMesh>() : nullptr;
    // A line with no recorded price is blanked, so no placeholder from the scene stays on the
    // receipt.
    if (price) price->setText(i < seen_.size() ? seen_[i] : "");
  }
  auto* shown = checkout.totalAreaText ? checkout.totalAreaText->getComponent<eng::UIText>() : nullptr;
  auto* line = total ? total->getComponent<eng::TextMesh>() : nullptr;
  if (shown && line) line->setText(trailingNumber(shown->text));
}
