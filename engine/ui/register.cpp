/*
 * Puts the canvas, text and button component types into the shared component registry.
 */
#include "engine/ui/register.h"

#include "engine/core/registry.h"
#include "engine/ui/ui.h"

namespace eng {

void registerUiComponents() {
  auto& r = ComponentRegistry::get();
  r.add<Canvas>();
  r.add<UIText>();
  r.add<UIButton>();
}

}  // namespace eng
