#pragma once
// Turns the pages of a text too long for its card (a LocalText cut into
// pages): `next` and `previous` are the arrow buttons, each shown only while
// there is a page that way, and the card opens on the first page. The arrows
// are checked every frame, so a switch of language that changes the pages
// never leaves one pointing nowhere.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class TextPager : public eng::Behaviour<TextPager> {
 public:
  static constexpr std::string_view kTypeName = "TextPager";
  static void describe(eng::ClassBuilder<TextPager>& b);

  eng::ObjectRef body;  // the text with the LocalText
  eng::ObjectRef next;
  eng::ObjectRef previous;

  void onEnable() override;
  void update() override;
  void nextPage() { turn(1); }
  void previousPage() { turn(-1); }

 private:
  void turn(int by);
  void showArrows();
};
