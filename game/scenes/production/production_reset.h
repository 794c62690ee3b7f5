#pragma once
// The production reset: the main menu's version also clears the bottling
// scene's bottle number (and the selection screen's counter); the checkout's
// does not.
namespace game {

enum class ResetVersion { MainMenu, Checkout };
void productionReset(ResetVersion version);

}  // namespace game
