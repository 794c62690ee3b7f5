/*
 * Pages a long text by changing the page of its LocalText and applying it again, then shows only
 * the arrows that lead somewhere. A missing text counts as a single page, so both arrows hide.
 */
#include "game/menus/text_pager.h"

#include "engine/core/engine.h"
#include "engine/platform/texts.h"

namespace {
eng::LocalText* textOf(const eng::ObjectRef& body) {
  eng::GameObject* o = body.get();
  return o ? o->getComponent<eng::LocalText>() : nullptr;
}
}  // namespace

void TextPager::describe(eng::ClassBuilder<TextPager>& b) {
  b.field("body", &TextPager::body)
      .field("next", &TextPager::next)
      .field("previous", &TextPager::previous)
      .message("nextPage", &TextPager::nextPage)
      .message("previousPage", &TextPager::previousPage);
}

void TextPager::onEnable() {
  if (eng::LocalText* t = textOf(body)) {
    t->page = 0;
    t->apply();
  }
  showArrows();
}

// Checked every frame, so the arrows follow when the number of pages changes.
void TextPager::update() { showArrows(); }

void TextPager::turn(int by) {
  eng::LocalText* t = textOf(body);
  if (!t) return;
  t->page += by;
  t->apply();  // keeps the page within the pages there are
  showArrows();
}

void TextPager::showArrows() {
  const eng::LocalText* t = textOf(body);
  const int page = t ? t->page : 0, pages = t ? t->pages() : 1;
  // Pages count from 0: of two pages, page 0 shows only next and page 1 only previous.
  if (eng::GameObject* o = next.get()) o->setActive(page + 1 < pages);
  if (eng::GameObject* o = previous.get()) o->setActive(page > 0);
}
