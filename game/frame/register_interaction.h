#pragma once
// Registers the drag and drop-target components with the component registry,
// so scene files can create them by type name.

namespace game {

void registerFrameInteraction();

}  // namespace game
