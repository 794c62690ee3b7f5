#pragma once

namespace game::bottling {
// Joins bottling: its controller, the caps' and bottles' drag, capping and boxing to the shared frame.
void registerScene();
}  // namespace game::bottling
