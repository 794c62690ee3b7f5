#pragma once
namespace eng {
// Registers the render module's components (Camera, and the drawing parts).
void registerRenderComponents();
}  // namespace eng
