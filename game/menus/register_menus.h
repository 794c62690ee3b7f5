#pragma once
// Registers the menu components (logo, main menu, selection, dialogs) so the
// scene files can create them.
void registerMenus();
