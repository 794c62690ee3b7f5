#pragma once
namespace game {
// Registers the ad manager and the ads test panel's script for scene files.
void registerAds();
}  // namespace game
