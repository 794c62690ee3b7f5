/*
 * Adds each menu component type to the engine's one component registry, from which scene files
 * create them by type name. A new menu component needs its include and its own add here before
 * scene data can use it.
 */
#include "game/menus/register_menus.h"

#include "engine/core/registry.h"
#include "game/menus/ads_test_panel_switch.h"
#include "game/menus/consent_and_policy.h"
#include "game/menus/exit_dialog.h"
#include "game/menus/home_button.h"
#include "game/menus/language_chooser.h"
#include "game/menus/leave_question.h"
#include "game/menus/logo.h"
#include "game/menus/main_menu.h"
#include "game/menus/parent_corner.h"
#include "game/menus/parent_panel.h"
#include "game/menus/privacy_text.h"
#include "game/menus/rate_us.h"
#include "game/menus/selection.h"
#include "game/menus/text_pager.h"

void registerMenus() {
  auto& r = eng::ComponentRegistry::get();
  r.add<Logo>();
  r.add<MainMenu>();
  // Goes by the type name "Sel" in scene data, not by its class name.
  r.add<ProductSelection>();
  r.add<ExitDialog>();
  r.add<RateUs>();
  r.add<ConsentAndPolicy>();
  r.add<AdsTestPanelSwitch>();
  r.add<HomeButton>();
  r.add<LeaveQuestion>();
  r.add<ParentCorner>();
  r.add<ParentPanel>();
  r.add<PrivacyText>();
  r.add<LanguageChooser>();
  r.add<TextPager>();
}
