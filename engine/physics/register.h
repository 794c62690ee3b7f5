#pragma once
namespace eng {
// Registers the physics module's components for scene files.
void registerPhysicsComponents();
}  // namespace eng
